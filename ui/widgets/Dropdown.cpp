#include "ui/widgets/Dropdown.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

void Dropdown::Awake() {
    if (_list != nullptr) _list->SetActive(false);
    if (_closer != nullptr) {
        _closer->OnClick().AddListener(
            [this] {
                if (_list != nullptr) _list->SetActive(false);
            },
            Watch());
    }
    if (_button == nullptr) return;
    _button->OnClick().AddListener(
        [this] {
            if (_list != nullptr) _list->SetActive(!_list->ActiveSelf());
        },
        Watch());
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        // Taken before the push, so a second call continues the numbering: with two options
        // present and _rowStep at 100, the next row gets index 2 and sits at -200.
        const int index = static_cast<int>(_options.size());
        _options.push_back(option);
        // Without a list or a row prefab the option is still stored, so the caption can show it.
        if (_list == nullptr || !_row) continue;
        engine::GameObject& row = GetEngine().Instantiate(_row, &_list->GetTransform());
        if (auto* place = row.GetComponent<engine::RectTransform>())
            place->SetAnchoredPosition({0.0f, -_rowStep * static_cast<float>(index)});
        if (auto* text = row.GetComponentInChildren<engine::Text>(true)) text->SetText(option);
        if (auto* button = row.GetComponentInChildren<engine::Button>(true))
            button->OnClick().AddListener([this, index] { Choose(index); }, Watch());
    }
    ShowCaption();
}

void Dropdown::SetValueWithoutNotify(int value) {
    // Stored without a range check, so a value may be set before its option is added; ShowCaption
    // leaves the text alone until the index fits.
    _value = value;
    ShowCaption();
}

void Dropdown::Choose(int value) {
    SetValueWithoutNotify(value);
    if (_list != nullptr) _list->SetActive(false);
    // Called last, so the callback sees the new value and a closed list; choosing the current
    // option again also calls it.
    if (OnValueChanged) OnValueChanged(value);
}

void Dropdown::ShowCaption() {
    if (_caption == nullptr || _value < 0 || _value >= static_cast<int>(_options.size())) return;
    _caption->SetText(_options[static_cast<std::size_t>(_value)]);
}
