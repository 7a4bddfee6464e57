#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// The name libcurl 4's runtime library is installed under.
constexpr const char* kLibraryFile = "libcurl.so.4";

template <class Function>
void Find(void* library, const char* name, Function& function) {
    void* address = dlsym(library, name);
    if (address == nullptr) throw std::runtime_error(std::string("libcurl has no ") + name);
    function = reinterpret_cast<Function>(address);
}

CurlLibrary Load() {
    void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(std::string("cannot load libcurl: ") +
                                 (reason != nullptr ? reason : kLibraryFile));
    }
    CurlLibrary curl;
    Find(library, "curl_global_init", curl.GlobalInit);
    Find(library, "curl_easy_init", curl.EasyInit);
    Find(library, "curl_easy_cleanup", curl.EasyCleanup);
    Find(library, "curl_easy_setopt", curl.EasySetopt);
    Find(library, "curl_easy_getinfo", curl.EasyGetinfo);
    Find(library, "curl_easy_strerror", curl.EasyStrerror);
    Find(library, "curl_multi_init", curl.MultiInit);
    Find(library, "curl_multi_cleanup", curl.MultiCleanup);
    Find(library, "curl_multi_add_handle", curl.MultiAddHandle);
    Find(library, "curl_multi_remove_handle", curl.MultiRemoveHandle);
    Find(library, "curl_multi_perform", curl.MultiPerform);
    Find(library, "curl_multi_info_read", curl.MultiInfoRead);
    Find(library, "curl_multi_poll", curl.MultiPoll);
    Find(library, "curl_slist_append", curl.SlistAppend);
    Find(library, "curl_slist_free_all", curl.SlistFreeAll);
    // Once per process, before any other call, as libcurl asks; a static's initialisation
    // is thread-safe, so two clients starting at once on two threads do it once.
    if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl could not be initialised");
    }
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace platform
