#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

// One building plot. Its id begins every key the plot keeps in the store; each time the
// street is built anew the plot is a new one, with an id of its own.
class Land : public engine::Component {
public:
    static constexpr std::string_view COLOR_ROOF = "COLOR_ROOF";

    std::string ID() const;
    std::string KeyColor() const { return ID() + std::string(COLOR_ROOF); }
    // Which building of the street this plot is (0: the first); set before the plot wakes.
    void BuildOnStreet(int street) { _street = street; }
    // Deletes the keys of this plot's buildings on streets finished before the previous one:
    // nothing shows or reads them again, and a store that kept them would grow by every
    // street. The first street's keys (the plain id, which older installs share) and the
    // previous street's stay.
    void ForgetLongFinishedStreets() const;

    void SetState(bool active);

    // The roof colour, stored as {"r":…,"g":…,"b":…,"a":…}; opaque white when none is.
    void SaveColorRoof(const glm::vec4& color);
    glm::vec4 LoadColorRoof() const;

    // Remembers a template by name under the plot's id + idSave, and finds it again in
    // the game's object catalogue.
    void SavePref(std::string_view idSave, const engine::Prefab& pref);
    const engine::Prefab* TryLoadPref(std::string_view idSave) const;

    std::string _id;

private:
    int _street = 0;
};
