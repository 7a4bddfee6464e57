#pragma once

#include <string>

namespace testing_http {

// A TCP socket on 127.0.0.1 that takes connections (the kernel completes the handshake)
// but never reads or answers: the peer that never replies.
class SilentPeer {
public:
    SilentPeer();
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace testing_http
