#pragma once

#include <string>
#include <vector>

#include "ui/popups/ItemSelect.h"

// A choice request: the options offered at once, the award reported when one of them is
// taken (none when empty), and a line saying what taking one does (none when empty). It travels
// with "SHOW_SELECT_MENU" and "SHOW_SELECT_POPUP" as Payload::Record(data); the options are not
// owned (see ItemSelectAssets).
class DataSelect {
public:
    const std::string& RewardKeyEvent() const { return _reward_key_event; }
    const std::vector<ItemSelect*>& Items() const { return _items; }
    const std::string& Caption() const { return _caption; }

    std::string _reward_key_event;
    std::vector<ItemSelect*> _items;
    std::string _caption;
};
