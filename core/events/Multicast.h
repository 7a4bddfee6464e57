#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/events/Callback.h"

namespace MyUtilites {

// An ordered list of callbacks, called in order of registration. The list is replaced as a
// whole when it changes, so a call walks the list as it stood when the call began, and a
// call costs no allocation however its handlers change the list.
//
// The lists are shared between the multicast and the calls walking them by a plain count,
// not an atomic one: like the rest of the game's objects, a multicast belongs to the main
// thread, and an emission then pays no locked instruction.
template <class Arg>
class Multicast {
public:
    Multicast() = default;
    // A copy shares the list until either side changes it.
    Multicast(const Multicast& other) : _list(Hold(other._list)) {}
    Multicast& operator=(const Multicast& other) {
        Replace(Hold(other._list));
        return *this;
    }
    Multicast(Multicast&& other) noexcept : _list(std::exchange(other._list, nullptr)) {}
    Multicast& operator=(Multicast&& other) noexcept {
        if (this != &other) Replace(std::exchange(other._list, nullptr));
        return *this;
    }
    ~Multicast() { Release(_list); }

    void Add(const Callback<Arg>& callback) {
        auto* next = new List{_list ? _list->callbacks : std::vector<Callback<Arg>>{}};
        next->callbacks.push_back(callback);
        Replace(next);
    }

    // Removes every registration equal to the callback.
    void Remove(const Callback<Arg>& callback) {
        if (!_list || std::find(_list->callbacks.begin(), _list->callbacks.end(), callback) ==
                          _list->callbacks.end())
            return;
        auto* next = new List{_list->callbacks};
        std::erase(next->callbacks, callback);
        Replace(next);
    }

    // Calls every callback whose owner still exists.
    void Invoke(Arg arg) const {
        if (_list == nullptr) return;
        const Snapshot snapshot(*_list);
        for (const Callback<Arg>& callback : snapshot.list.callbacks) {
            if (callback.OwnerAlive()) callback(arg);
        }
    }

    void Clear() { Replace(nullptr); }

    int Count() const { return _list ? static_cast<int>(_list->callbacks.size()) : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct List {
        std::vector<Callback<Arg>> callbacks;
        // The multicast holding it as its current list, plus each call walking it.
        int holders = 1;
    };

    // Keeps the list a call walks alive until the call ends, however it ends.
    struct Snapshot {
        explicit Snapshot(List& walked) : list(*Hold(&walked)) {}
        ~Snapshot() { Release(&list); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        List& list;
    };

    static List* Hold(List* list) {
        if (list != nullptr) ++list->holders;
        return list;
    }
    static void Release(List* list) {
        if (list != nullptr && --list->holders == 0) Free(list);
    }
    // Kept out of line: the optimiser cannot follow the count, and takes a delete it sees
    // before a later hold for a use after free.
    [[gnu::noinline]] static void Free(List* list) { delete list; }

    void Replace(List* next) {
        Release(_list);
        _list = next;
    }

    List* _list = nullptr;
};

}  // namespace MyUtilites
