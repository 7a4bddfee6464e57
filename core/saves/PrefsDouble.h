#pragma once

#include "core/saves/PrefsBase.h"

namespace MyUtilites::Saves {

// A double kept as the shortest decimal text that reads back as the same number. Every
// assignment writes, flushes and notifies, even of an unchanged value.
class PrefsDouble : public PrefsBase<double> {
public:
    // Assigns the stored number; assigns nothing when the text does not parse.
    explicit PrefsDouble(std::string_view key);
    // Assigns the stored number, or the given one when the key is absent; a key whose
    // text does not parse leaves 0.0 without writing.
    PrefsDouble(std::string_view key, double valueIfAbsent);

    void SetValue(double value);
    void Add(double x) { SetValue(Value() + x); }
};

}  // namespace MyUtilites::Saves
