#pragma once

#include <curl/curl.h>

namespace platform {

// The functions of libcurl that the HTTP client uses, found in the library when the first
// transfer starts: a run that talks to no server, as headless soak and replay runs without
// service addresses do, never loads libcurl nor the thirty-odd TLS, name-lookup and
// compression libraries it brings, whose loading and binding took most of such a run's
// start.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;

    // The library, loaded and initialised on first use and kept for the process; throws
    // std::runtime_error when it is missing, lacks a function or fails to initialise.
    static const CurlLibrary& Get();
};

inline const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

}  // namespace platform
