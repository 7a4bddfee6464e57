/*
 * Chooses between the style's two windows by _isSmallWindow and hands the choice to TakeSkin.
 */
#include "construction/interior/Window.h"

#include "ui/popups/ItemSelectWindows.h"

void Window::OnSelectWindow(const ItemSelectWindows& furniture) {
    TakeSkin(_isSmallWindow ? furniture.PrefSmallWindow() : furniture.PrefWindow());
}
