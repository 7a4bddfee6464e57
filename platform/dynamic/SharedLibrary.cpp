/*
 * Opens a library with its symbols bound at once and kept local to it, then looks functions up by
 * name; either failure throws with the label in the message.
 */
#include "platform/dynamic/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

SharedLibrary::SharedLibrary(const char* file, std::string label)
    : _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)), _label(std::move(label)) {
    if (_handle == nullptr) {
        // Reading dlerror also clears it, so it is read once and kept.
        const char* reason = dlerror();
        throw std::runtime_error("cannot load " + _label + ": " +
                                 (reason != nullptr ? reason : file));
    }
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(_handle, name);
    if (address == nullptr) throw std::runtime_error(_label + " has no " + name);
    return address;
}

}  // namespace platform
