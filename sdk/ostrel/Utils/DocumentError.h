#pragma once

#include "sdk/core/KorvexError.h"

namespace KorvexSdk::Ostrel::Utils {

// A configuration document that cannot be used: a member missing or of the wrong type, a
// duplicate key or id, a value that cannot be evaluated. It fails the activation as a whole,
// so no half-applied configuration is ever handed to the game.
class DocumentError : public Core::KorvexError {
public:
    using Core::KorvexError::KorvexError;
};

}  // namespace KorvexSdk::Ostrel::Utils
