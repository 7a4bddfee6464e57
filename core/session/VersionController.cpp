/*
 * Compares the stored version with the running one on waking. An empty record means a first
 * session: the version is stored, then the session reported, so later launches skip the report.
 */
#include "core/session/VersionController.h"

#include "analytics/EventsAnalytics.h"
#include "core/saves/Saves.h"
#include "platform/device/Application.h"

using MyUtilites::Saves::Saves;

void VersionController::Awake() {
    auto& stored = Saves::ApplicationVersion();
    const std::string running(platform::Application::Version());
    if (stored.Value().empty()) {
        stored.SetValue(running);
        if (EventsAnalytics* analytics = EventsAnalytics::Instance()) analytics->SessionFirst();
    } else if (stored.Value() != running) {
        stored.SetValue(running);
    }
}
