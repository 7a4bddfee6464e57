#pragma once

#include <string>

namespace platform {

// A shared library opened at run time, for the libraries a run may never need (the window's,
// the network's): their loading and binding is paid only by the runs that use them. Opened
// libraries stay loaded for the process, as the functions found in them are kept.
class SharedLibrary {
public:
    // Opens `file` (a runtime library's installed name); `label` names it in errors. Throws
    // std::runtime_error when it cannot be loaded.
    SharedLibrary(const char* file, std::string label);

    // Sets `function` to the library's function `name`; throws std::runtime_error when the
    // library has none.
    template <class Function>
    void Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Address(name));
    }

private:
    void* Address(const char* name) const;

    void* _handle;
    std::string _label;
};

}  // namespace platform
