#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A drop-down list: its button shows the chosen option's caption; a click opens the list of
// every option, one row each, under _list; a row's click chooses it, closes the list and
// tells OnValueChanged. The rows are copies of _row (a button with a text among its objects),
// made when the options are given and stacked down _rowStep canvas units apart. While the
// list is open, a press anywhere else lands on _closer (a catcher beneath the rows, over
// everything else), which closes the list and chooses nothing.
class Dropdown : public engine::Component {
public:
    void Awake() override;

    void AddOptions(const std::vector<std::string>& options);
    int Value() const { return _value; }
    void SetValueWithoutNotify(int value);
    bool IsOpen() const { return _list != nullptr && _list->ActiveSelf(); }

    std::function<void(int)> OnValueChanged;

    engine::Button* _button = nullptr;
    engine::Button* _closer = nullptr;
    engine::Text* _caption = nullptr;
    engine::GameObject* _list = nullptr;
    engine::Prefab _row;
    float _rowStep = 100.0f;

private:
    void Choose(int value);
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
};
