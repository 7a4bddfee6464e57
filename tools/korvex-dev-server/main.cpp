// korvex-dev-server --port P --token T --db FILE [--config-doc FILE]
// A loopback stand-in for the publisher's services; see README.md.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/korvex-dev-server/DevServer.h"

namespace {

int Usage(const std::string& problem) {
    std::cerr << "korvex-dev-server: " << problem << "\n"
              << "usage: korvex-dev-server --port P --token T --db FILE [--config-doc FILE]\n"
              << "       (--port 0 picks a free port; the port is printed on start)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    KorvexDevServer::Options options;
    bool havePort = false;
    // Arguments are read in pairs, a flag and then its value, so a flag at the end is reported as
    // missing its value even when its name is unknown. When a flag is repeated, the last value
    // wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return Usage("missing value after " + std::string(flag));
        }
        const std::string value = argv[++i];
        if (flag == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            // strtol leaves end at the start when it finds no digits and at the first character it
            // could not use otherwise: "80a" stops at the a and is refused.
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) {
                return Usage("--port must be a number from 0 to 65535");
            }
            options.port = static_cast<int>(port);
            // Port 0 is a valid request, so the value alone cannot show whether the option was
            // given.
            havePort = true;
        } else if (flag == "--token") {
            options.token = value;
        } else if (flag == "--db") {
            options.database = value;
        } else if (flag == "--config-doc") {
            options.configDocument = value;
        } else {
            return Usage("unknown option " + std::string(flag));
        }
    }
    if (!havePort || options.token.empty() || options.database.empty()) {
        return Usage("--port, --token and --db are required");
    }

    // Signals are taken by sigwait below, not by the server's threads.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // This must come before the server is built: a new thread inherits the signal mask of its
    // creator, and a thread with these signals unblocked could let one end the process before
    // Stop() runs.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        KorvexDevServer::DevServer server(options);
        // std::endl flushes, so a program reading this output through a pipe sees the address at
        // once.
        std::cout << "korvex-dev-server: listening on " << server.BaseUrl() << std::endl;
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "korvex-dev-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
