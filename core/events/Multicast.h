#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/events/Callback.h"

namespace MyUtilites {

// An ordered list of callbacks, called in order of registration. The list is replaced as a
// whole when it changes, so a call walks the list as it stood when the call began, and a
// call costs no allocation however its handlers change the list.
template <class Arg>
class Multicast {
public:
    void Add(const Callback<Arg>& callback) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        next->push_back(callback);
        _list = std::move(next);
    }

    // Removes every registration equal to the callback.
    void Remove(const Callback<Arg>& callback) {
        if (!_list || std::find(_list->begin(), _list->end(), callback) == _list->end()) return;
        auto next = std::make_shared<List>(*_list);
        std::erase(*next, callback);
        _list = std::move(next);
    }

    // Calls every callback whose owner still exists.
    void Invoke(Arg arg) const {
        const std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const Callback<Arg>& callback : *snapshot) {
            if (callback.OwnerAlive()) callback(arg);
        }
    }

    void Clear() { _list.reset(); }

    int Count() const { return _list ? static_cast<int>(_list->size()) : 0; }
    bool Empty() const { return Count() == 0; }

private:
    using List = std::vector<Callback<Arg>>;
    std::shared_ptr<const List> _list;
};

}  // namespace MyUtilites
