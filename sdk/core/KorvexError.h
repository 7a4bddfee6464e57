#pragma once

#include <stdexcept>

namespace KorvexSdk::Core {

// The error a failed SDK operation completes with; its message says what went wrong.
class KorvexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace KorvexSdk::Core
