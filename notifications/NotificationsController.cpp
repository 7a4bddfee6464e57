#include "notifications/NotificationsController.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "analytics/LocalTime.h"
#include "analytics/RemoteValue.h"
#include "core/events/EventManager.h"
#include "core/events/EventNames.h"
#include "notifications/EmojiCodes.h"
#include "platform/device/InstalledDeviceFacts.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/vendors/LocalNotifications.h"

using MyUtilites::EventManager;

namespace {

// Beyond these a remote value is a mistake: a month of reminders, a time within a week.
constexpr int64_t kMostDays = 31;
// An hour past 23 moves the reminder to a later day: 30 on day 0 means 06:00 tomorrow.
constexpr int64_t kLatestHour = 24 * 7;
constexpr int64_t kLatestMinute = 60 * 24;

const platform::vendors::NotificationChannel kChannel{NotificationsController::kChannelId,
                                                      "Domvale", "Game notifications", 3};

// The remote dictionary: a JSON object of title to body texts, in its order; none when the
// text is anything else.
std::optional<NotificationsController::Texts> ParseDictionary(const std::string& text) {
    // With exceptions off, malformed text comes back as a discarded value. The ordered type keeps
    // the titles as written, where plain json would sort them.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    NotificationsController::Texts texts;
    for (const auto& [title, body] : json.items()) {
        // One body that is not a string rejects the whole dictionary, so a partly read list is
        // never used.
        if (!body.is_string()) return std::nullopt;
        texts.emplace_back(ReplaceEmojiCodes(title), ReplaceEmojiCodes(body.get<std::string>()));
    }
    return texts;
}

void LogLanguage() {
    // This runs inside the catch block of SetupNotifications, so an exception from reading the
    // locale must not leave it.
    try {
        const auto language = platform::InstalledDeviceFacts().Locale().language;
        platform::Log::Error(language ? *language : "not find language");
    } catch (const std::exception&) {
        platform::Log::Error("not find language");
    }
}

}  // namespace

void NotificationsController::OnEnable() {
    _onFetchedConfig.Enable();
}

void NotificationsController::OnDisable() {
    _onFetchedConfig.Disable();
}

void NotificationsController::Start() {
    SetupNotifications();
}

void NotificationsController::SetupNotifications() {
    try {
        platform::vendors::LocalNotifications service(_dataDir);
        service.CancelAllNotifications();
        service.RegisterNotificationChannel(kChannel);
        if (_repeatListTimes < 1) return;
        const std::time_t now = _now();
        for (int day = 0; day < _repeatListTimes; ++day) {
            auto [title, body] = GetTextNotification();
            // Counted on the calendar, not in hours: a day with a clock change is 23 or 25
            // hours long, and the reminder still comes at the time of day asked.
            const std::time_t fireTime = LocalTime::WallClockTime(now, day, _hour, _minute);
            if (fireTime < now) continue;
            service.SendNotification({std::move(title), std::move(body), kSmallIcon, _androidColor,
                                      fireTime, kChannel.id},
                                     kChannel.id);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("notifications: ") + error.what());
        platform::Log::Error(LocalTime::NowText());
        LogLanguage();
    }
}

std::pair<std::string, std::string> NotificationsController::GetTextNotification() {
    if (!_dicOstrelConfig.empty()) return Draw(_dicOstrelConfig);
    // The pair is used only whole: if either text is empty, both give way to the scene's list.
    if (!_titleOstrelConfig.empty() && !_bodyOstrelConfig.empty()) {
        return {_titleOstrelConfig, _bodyOstrelConfig};
    }
    return GetRandomDictionary();
}

std::pair<std::string, std::string> NotificationsController::GetRandomDictionary() {
    return Draw(_dic);
}

std::pair<std::string, std::string> NotificationsController::Draw(const Texts& texts) {
    // Without texts the result is an empty pair, and no index is drawn from an empty range.
    if (texts.empty()) return {};
    const int k = GetEngine().GetRandom().Range(0, static_cast<int>(texts.size()));
    return texts[static_cast<size_t>(k)];
}

void NotificationsController::InitNewConfig(const MyUtilites::Payload& payload) {
    const auto* config = payload.As<KorvexSdk::Ostrel::OstrelConfig>();
    if (config != nullptr) {
        constexpr std::string_view kKeptTime = "the reminders keep their days and time";
        const auto count =
            RemoteValue::Integer(*config, NOTIFICATION_COUNT_REPEAT, 0, kMostDays, kKeptTime);
        const auto hour =
            RemoteValue::Integer(*config, NOTIFICATION_HOUR_SEND, 0, kLatestHour, kKeptTime);
        const auto minute =
            RemoteValue::Integer(*config, NOTIFICATION_MINUTE_SEND, 0, kLatestMinute, kKeptTime);
        // All three are taken or none, so a new hour is never combined with an old minute. The
        // upper bounds passed above, 31, 168 and 1440, fit an int.
        if (count && hour && minute) {
            _repeatListTimes = static_cast<int>(*count);
            _hour = static_cast<int>(*hour);
            _minute = static_cast<int>(*minute);
        }
        constexpr std::string_view kKeptText = "the reminders keep their texts";
        const auto title = RemoteValue::Text(*config, NOTIFICATION_TITLE_TEXT, kKeptText);
        const auto body = RemoteValue::Text(*config, NOTIFICATION_BODY_TEXT, kKeptText);
        if (title && body) {
            _titleOstrelConfig = ReplaceEmojiCodes(*title);
            _bodyOstrelConfig = ReplaceEmojiCodes(*body);
        }
        const auto dictionary = RemoteValue::Text(*config, NOTIFICATION_DICTIONARY_TEXT, kKeptText);
        // An empty value keeps the dictionary in use. An empty JSON object parses to an empty list
        // and replaces it, so GetTextNotification moves on to the next source.
        if (dictionary && !dictionary->empty()) {
            if (auto texts = ParseDictionary(*dictionary)) {
                _dicOstrelConfig = std::move(*texts);
            } else {
                platform::Log::Error(
                    "remote value \"notification_dictionary_text\" is not a JSON object of "
                    "titles to body texts: the reminders keep their texts");
            }
        }
    }
    // Runs even when the payload held no config or its values were rejected, and then plans again
    // with the fields as they stand.
    SetupNotifications();
}
