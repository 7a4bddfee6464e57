#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/events/EventNames.h"
#include "core/events/Subscription.h"
#include "platform/engine/Component.h"
#include "platform/engine/render/Color.h"

// Keeps a short run of daily reminders scheduled with the platform's local notifications:
// each planning cancels what was scheduled before and schedules one reminder a day for a
// number of days from today, at a time of day, each with a title and body drawn from a
// list. Hour, minute, number of days and texts may come from remote configuration.
class NotificationsController : public engine::Component {
public:
    // (title, body) pairs, in their order.
    using Texts = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view NOTIFICATION_COUNT_REPEAT = "notification_count_repeat";
    static constexpr std::string_view NOTIFICATION_HOUR_SEND = "notification_hour_send";
    static constexpr std::string_view NOTIFICATION_MINUTE_SEND = "notification_minute_send";
    static constexpr std::string_view NOTIFICATION_TITLE_TEXT = "notification_title_text";
    static constexpr std::string_view NOTIFICATION_BODY_TEXT = "notification_body_text";
    static constexpr std::string_view NOTIFICATION_DICTIONARY_TEXT = "notification_dictionary_text";
    static constexpr const char* kChannelId = "domvale_channel";
    static constexpr const char* kSmallIcon = "icon_1";

    void SetupNotifications();
    std::pair<std::string, std::string> GetTextNotification();
    std::pair<std::string, std::string> GetRandomDictionary();
    void InitNewConfig(const MyUtilites::Payload& config);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Scene data.
    int _repeatListTimes = 0;
    engine::Color _androidColor{1.0f};
    int _hour = 0;
    int _minute = 0;
    Texts _dic;
    // Where the platform keeps its schedule, and the clock the reminders are planned by.
    std::string _dataDir;
    std::function<std::time_t()> _now = [] { return std::time(nullptr); };

private:
    // The k-th of `texts`, k drawn uniformly.
    std::pair<std::string, std::string> Draw(const Texts& texts);

    std::string _titleOstrelConfig;
    std::string _bodyOstrelConfig;
    Texts _dicOstrelConfig;
    MyUtilites::Subscription _onFetchedConfig =
        MyUtilites::On<&NotificationsController::InitNewConfig>(this,
                                                                EventNames::OSTREL_FETCHED_CONFIG);
};
