/*
 * Listens on a loopback port for as long as the object lives and never calls accept, so a client
 * connects but waits in vain.
 */
#include "tests/platform/http/SilentPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_http {

SilentPeer::SilentPeer() {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one, for
    // Url().
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(_socket, 16) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("silent peer cannot listen");
    }
    _port = ntohs(address.sin_port);
}

SilentPeer::~SilentPeer() {
    close(_socket);
}

}  // namespace testing_http
