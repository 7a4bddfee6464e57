/*
 * Gives the door the door model of the selected style.
 */
#include "construction/interior/Door.h"

#include "ui/popups/ItemSelectWindows.h"

void Door::OnSelectDoor(const ItemSelectWindows& itemSelect) {
    TakeSkin(itemSelect.PrefDoor());
}
