// Events tracked by a process that is killed after their debounced write reach the
// service, once, from the next process on the same store file.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tools/korvex-dev-server/DevServer.h"

extern char** environ;

namespace {

constexpr const char* kToken = "durability-token";
constexpr int kEvents = 25;

// A child process whose standard output the test reads; killed with SIGKILL at the end.
class Child {
public:
    explicit Child(std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + args[0]);
        }
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        _output = fdopen(fds[0], "r");
    }
    ~Child() {
        Kill();
        if (_output != nullptr) {
            fclose(_output);
        }
    }

    // Blocks until the child prints the line (false when it ends first).
    bool WaitForLine(const std::string& expected) {
        char buffer[256];
        while (fgets(buffer, sizeof(buffer), _output) != nullptr) {
            if (std::string(buffer) == expected + "\n") {
                return true;
            }
        }
        return false;
    }

    void Kill() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            int status = 0;
            waitpid(_pid, &status, 0);
            _pid = -1;
        }
    }

private:
    pid_t _pid = -1;
    FILE* _output = nullptr;
};

template <typename Predicate>
bool WaitFor(Predicate done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

TEST(TarvelDurability, EventsOfAKilledProcessAreDeliveredOnceByTheNext) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("domvale-durability-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    KorvexDevServer::DevServer server({kToken, folder / "server.db", 0});
    const std::vector<std::string> common = {KORVEX_TRACKER_CHILD,
                                             "--store",
                                             (folder / "settings.db").string(),
                                             "--server",
                                             server.BaseUrl(),
                                             "--token",
                                             kToken};

    // First run: the service refuses everything, so the events stay queued.
    KorvexDevServer::Failure refuse;
    refuse.status = 503;
    server.SetFailure(refuse);
    {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--track", std::to_string(kEvents)});
        Child first(args);
        ASSERT_TRUE(first.WaitForLine("TRACKED"));
        // Past the 500 ms debounced write and the store's own persistence (within ~1 s).
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        first.Kill();
    }
    EXPECT_TRUE(server.Events().empty());

    // Second run on the same store file, with the service accepting.
    server.SetFailure(std::nullopt);
    Child second(common);
    ASSERT_TRUE(
        WaitFor([&] { return server.Events().size() >= kEvents; }, std::chrono::seconds(60)))
        << "delivered " << server.Events().size() << " of " << kEvents;
    // A few more cycles, in which nothing may be sent twice.
    std::this_thread::sleep_for(std::chrono::milliseconds(9000));
    second.Kill();

    std::map<std::string, int> seen;
    for (const auto& event : server.Events()) {
        ++seen[event.eventName];
        EXPECT_EQ(event.eventParams["index"],
                  std::stoi(event.eventName.substr(std::string("durable-").size())));
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kEvents));
    for (const auto& [name, count] : seen) {
        EXPECT_EQ(count, 1) << name;
    }
    std::filesystem::remove_all(folder);
}

// Killed soon after the debounced save ran (500 ms after tracking), well before the store
// would have persisted on its own: the save itself must have reached the disk.
TEST(TarvelDurability, ADebouncedSaveReachesTheDiskWhenItRuns) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("domvale-durability-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    KorvexDevServer::DevServer server({kToken, folder / "server.db", 0});
    const std::vector<std::string> common = {KORVEX_TRACKER_CHILD,
                                             "--store",
                                             (folder / "settings.db").string(),
                                             "--server",
                                             server.BaseUrl(),
                                             "--token",
                                             kToken};
    KorvexDevServer::Failure refuse;
    refuse.status = 503;
    server.SetFailure(refuse);
    {
        std::vector<std::string> args = common;
        args.insert(args.end(), {"--track", std::to_string(kEvents)});
        Child first(args);
        ASSERT_TRUE(first.WaitForLine("TRACKED"));
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        first.Kill();
    }

    server.SetFailure(std::nullopt);
    Child second(common);
    EXPECT_TRUE(
        WaitFor([&] { return server.Events().size() >= kEvents; }, std::chrono::seconds(30)))
        << "delivered " << server.Events().size() << " of " << kEvents;
    second.Kill();
    std::filesystem::remove_all(folder);
}

}  // namespace
