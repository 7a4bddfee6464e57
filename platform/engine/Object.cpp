/*
 * Supplies class names and instance numbers for logs. TypeName passes the dynamic type of the
 * object to ReadableTypeName, which demangles and shortens it.
 */
#include "platform/engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // Falls back to the raw name if demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keep the last name segment: "MyUtilites::EventManager" reads as "EventManager".
    if (const auto pos = name.rfind("::"); pos != std::string::npos) name.erase(0, pos + 2);
    return name;
}

int Object::NextInstanceId() {
    static int next = 0;
    return ++next;
}

std::string Object::TypeName() const {
    return ReadableTypeName(typeid(*this));
}

}  // namespace engine
