#include "platform/vendors/LocalNotifications.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/files/RegularFile.h"
#include "platform/log/Log.h"
#include "platform/vendors/ReplaceFile.h"
#include "platform/vendors/VendorRecord.h"

namespace platform::vendors {
namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view kVendor = "local_notifications";

Json ToJson(const NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance}};
}

Json ToJson(const LocalNotification& notification) {
    const engine::Color& c = notification.color;
    return {{"title", notification.title},
            {"text", notification.text},
            {"small_icon", notification.smallIcon},
            {"color", Json::array({c.r, c.g, c.b, c.a})},
            {"fire_time", static_cast<int64_t>(notification.fireTime)},
            {"channel", notification.channelId}};
}

// Each member is required: at() and get() throw a Json exception for a missing key or a wrong
// type, and ReadList turns that into the damaged-schedule error.
LocalNotification NotificationFrom(const Json& json) {
    LocalNotification notification;
    notification.title = json.at("title").get<std::string>();
    notification.text = json.at("text").get<std::string>();
    notification.smallIcon = json.at("small_icon").get<std::string>();
    const Json& color = json.at("color");
    notification.color = {color.at(0).get<float>(), color.at(1).get<float>(),
                          color.at(2).get<float>(), color.at(3).get<float>()};
    notification.fireTime = static_cast<std::time_t>(json.at("fire_time").get<int64_t>());
    notification.channelId = json.at("channel").get<std::string>();
    return notification;
}

NotificationChannel ChannelFrom(const Json& json) {
    return {json.at("id").get<std::string>(), json.at("name").get<std::string>(),
            json.at("description").get<std::string>(), json.at("importance").get<int>()};
}

// A schedule of a few weeks of reminders takes a few kilobytes.
constexpr size_t kMaxScheduleBytes = 1 << 20;

// The stored schedule, or none when the file does not exist. Throws
// platform::NotARegularFile when something else than a file is in its place.
std::optional<Json> ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text =
        ReadRegularFile(file, kMaxScheduleBytes, "the notification schedule");
    if (!text) return std::nullopt;
    try {
        Json json = Json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        return json;
    } catch (const std::exception&) {
        throw std::runtime_error("the notification schedule " + file.string() + " is damaged");
    }
}

template <class T, class Read>
std::vector<T> ReadList(const Json& json, const char* member, Read read,
                        const std::filesystem::path& file) {
    std::vector<T> items;
    try {
        // A missing member reads as an empty list, while one bad item rejects the whole list.
        for (const Json& item : json.value(member, Json::array()))
            items.push_back(read(item));
    } catch (const Json::exception&) {
        throw std::runtime_error("the notification schedule " + file.string() + " is damaged");
    }
    return items;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path dataDir)
    : _file(std::move(dataDir) / kFileName) {
    try {
        if (const auto stored = ReadFile(_file)) {
            _channels = ReadList<NotificationChannel>(*stored, "channels", ChannelFrom, _file);
            _scheduled = ReadList<LocalNotification>(*stored, "scheduled", NotificationFrom, _file);
        }
    } catch (const NotARegularFile&) {
        throw;  // nothing can replace a directory or a pipe: the caller's to mend
    } catch (const std::runtime_error& error) {
        // The platform starts a damaged schedule afresh; the file is replaced on the next
        // change.
        Log::Warning(error.what());
    }
}

// Unlike the constructor, this lets the errors of ReadFile and ReadList reach the caller, who can
// so tell a damaged schedule from an empty one.
std::vector<LocalNotification> LocalNotifications::ReadScheduled(
    const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kFileName;
    const auto stored = ReadFile(file);
    if (!stored) return {};
    return ReadList<LocalNotification>(*stored, "scheduled", NotificationFrom, file);
}

void LocalNotifications::CancelAllNotifications() {
    // Recorded before the clear, while the size still tells how many are cancelled. Channels stay
    // registered.
    VendorRecord::Write(kVendor, "cancel_all", Json::object({{"cancelled", _scheduled.size()}}));
    _scheduled.clear();
    Save();
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    VendorRecord::Write(kVendor, "register_channel", ToJson(channel));
    // An id is held once: registering it again drops the earlier entry and puts the new one at the
    // end, so a changed name or importance takes over.
    std::erase_if(_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    _channels.push_back(channel);
    Save();
}

void LocalNotifications::SendNotification(const LocalNotification& notification,
                                          const std::string& channelId) {
    // Checked before anything is recorded or changed, so a refused send leaves no trace in the
    // record, the list or the file.
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) throw std::invalid_argument("no notification channel " + channelId);
    // The channelId argument wins over the one inside the notification, so the copy is corrected
    // before it is recorded and stored.
    LocalNotification scheduled = notification;
    scheduled.channelId = channelId;
    VendorRecord::Write(kVendor, "send", ToJson(scheduled));
    _scheduled.push_back(std::move(scheduled));
    Save();
}

// Writes both lists each time, as the file is replaced whole. ReplaceFile throws on failure, and
// by then the caller has already changed the lists in memory.
void LocalNotifications::Save() const {
    Json json;
    // Set explicitly so that an empty list is written as [] instead of its key being absent.
    json["channels"] = Json::array();
    for (const NotificationChannel& channel : _channels)
        json["channels"].push_back(ToJson(channel));
    json["scheduled"] = Json::array();
    for (const LocalNotification& notification : _scheduled)
        json["scheduled"].push_back(ToJson(notification));
    ReplaceFile(_file, json.dump(2) + '\n', "notification schedule");
}

}  // namespace platform::vendors
