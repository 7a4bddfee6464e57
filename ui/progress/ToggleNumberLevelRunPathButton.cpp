/*
 * Points the inherited click at CurrentLevelRunPath() by overriding Counter() alone.
 */
#include "ui/progress/ToggleNumberLevelRunPathButton.h"

#include "core/saves/Saves.h"

MyUtilites::Saves::PrefsInt& ToggleNumberLevelRunPathButton::Counter() const {
    return MyUtilites::Saves::Saves::CurrentLevelRunPath();
}
