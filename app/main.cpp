#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputError.h"
#include "app/NotificationsList.h"
#include "app/OutputPaths.h"
#include "app/RemoteConfigView.h"
#include "app/SettingsFile.h"
#include "app/StoreDump.h"
#include "app/WindowRun.h"
#include "platform/files/RegularFile.h"

namespace {

// Joins several lambdas into one callable, from which std::visit picks by the command's type. A
// command type that no lambda accepts fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Clang 14 does not deduce an aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

int Run(const app::Command& command) {
    return std::visit(
        Overloaded{
            [](const app::HelpRequest&) {
                std::cout << app::UsageText();
                return 0;
            },
            [](const app::StoreDumpOptions& options) { return app::DumpStore(options, std::cout); },
            [](const app::RemoteConfigOptions& options) {
                return app::ShowRemoteConfig(options.dataDir, std::cout);
            },
            [](const app::NotificationsOptions& options) {
                return app::ListNotifications(options.dataDir, std::cout);
            },
            [](const app::PlayOptions& options) {
                app::CheckOutputPaths(options);
                return options.headless ? app::RunHeadless(options) : app::RunWindow(options);
            },
        },
        command);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    app::Command command;
    try {
        command = app::ParseCommandLine(args);
    } catch (const app::UsageError& error) {
        std::cerr << "domvale: " << error.what() << '\n' << app::UsageText();
        return 2;
    }
    try {
        return Run(command);
    } catch (const app::UsageError& error) {
        std::cerr << "domvale: " << error.what() << '\n';
        return 2;
    } catch (const app::InputError& error) {
        std::cerr << "domvale: " << error.what() << '\n';
        return 2;
    } catch (const platform::NotARegularFile& error) {
        // A pipe, a directory or a device where the game keeps a file: the caller's to mend.
        std::cerr << "domvale: " << error.what() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "domvale: " << error.what() << '\n';
        return 1;
    }
}
