#pragma once

#include <stdexcept>

namespace MyUtilites {

// Raised when the event bus is used before the loading scene has created it.
class MissingEventManagerExeption : public std::logic_error {
public:
    MissingEventManagerExeption()
        : std::logic_error(
              "EventManager should be added to the LoadingScene before to start using it") {}
};

}  // namespace MyUtilites
