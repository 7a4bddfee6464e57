#include "platform/http/CurlLibrary.h"

#include <stdexcept>

#include "platform/dynamic/SharedLibrary.h"

namespace platform {
namespace {

// The name libcurl 4's runtime library is installed under.
constexpr const char* kLibraryFile = "libcurl.so.4";

CurlLibrary Load() {
    const SharedLibrary library(kLibraryFile, "libcurl");
    CurlLibrary curl;
    library.Find("curl_global_init", curl.GlobalInit);
    library.Find("curl_easy_init", curl.EasyInit);
    library.Find("curl_easy_cleanup", curl.EasyCleanup);
    library.Find("curl_easy_setopt", curl.EasySetopt);
    library.Find("curl_easy_getinfo", curl.EasyGetinfo);
    library.Find("curl_easy_strerror", curl.EasyStrerror);
    library.Find("curl_multi_init", curl.MultiInit);
    library.Find("curl_multi_cleanup", curl.MultiCleanup);
    library.Find("curl_multi_add_handle", curl.MultiAddHandle);
    library.Find("curl_multi_remove_handle", curl.MultiRemoveHandle);
    library.Find("curl_multi_perform", curl.MultiPerform);
    library.Find("curl_multi_info_read", curl.MultiInfoRead);
    library.Find("curl_multi_poll", curl.MultiPoll);
    library.Find("curl_slist_append", curl.SlistAppend);
    library.Find("curl_slist_free_all", curl.SlistFreeAll);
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
