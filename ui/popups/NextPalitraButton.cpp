/*
 * A click adds one to the saved palette value; no wrap-around is done here.
 */
#include "ui/popups/NextPalitraButton.h"

#include "core/saves/Saves.h"

void NextPalitraButton::OnClick() {
    MyUtilites::Saves::Saves::SelectPalitraTexture().Add(1);
}
