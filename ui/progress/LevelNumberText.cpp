/*
 * Draws the saved level once at start and again from each change notice, until the label is
 * destroyed.
 */
#include "ui/progress/LevelNumberText.h"

#include <string>

#include "core/saves/Saves.h"
#include "platform/engine/ui/Text.h"

using MyUtilites::Saves::Saves;

namespace {

using LevelCallback = MyUtilites::Callback<int32_t>;

}  // namespace

void LevelNumberText::Start() {
    Saves::CurrentLevel().OnChanged.Add(
        LevelCallback::Bind(this, &LevelNumberText::OnLevelChanged));
    _subscribed = true;
    // Drawn here as well, so the label is right before the first change arrives.
    Draw(Saves::CurrentLevel().Value());
}

void LevelNumberText::OnDestroy() {
    // The object may be destroyed before Start ever ran, and then there is no subscription to
    // remove.
    if (!_subscribed) return;
    Saves::CurrentLevel().OnChanged.Remove(
        LevelCallback::Bind(this, &LevelNumberText::OnLevelChanged));
}

void LevelNumberText::OnLevelChanged(int32_t level) {
    Draw(level);
}

void LevelNumberText::Draw(int32_t level) {
    // The saved level counts from 0, so 0 reads "LEVEL: 1".
    if (_text != nullptr) _text->SetText(std::string(LEVEL) + std::to_string(level + 1));
}
