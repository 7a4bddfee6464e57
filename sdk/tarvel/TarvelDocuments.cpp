/*
 * Turns the queues into their stored JSON and back, checking each entry's shape on the way in.
 * Whole documents and single member texts are built from the same Entry overloads, so both forms
 * agree on member names and order. The readers fill a local queue and return it only once every
 * entry has passed, so one bad entry gives an exception and no partial queue. They use no shared
 * state, which lets TarvelStorage read a long text on another thread.
 */
#include "sdk/tarvel/TarvelDocuments.h"

#include <stdexcept>

#include "sdk/core/Utils/ObjectMembers.h"

namespace KorvexSdk::Tarvel {

using Core::Json;

namespace {

// The result points into entry, so it must not be used after entry is gone.
const Json& Member(const Json& entry, const std::string& key, const char* name) {
    if (!entry.is_object()) {
        throw std::runtime_error("entry \"" + key + "\" is not an object");
    }
    const auto found = entry.find(name);
    if (found == entry.end()) {
        throw std::runtime_error("entry \"" + key + "\" has no \"" + name + "\"");
    }
    return *found;
}

void Require(bool ok, const std::string& key, const char* what) {
    if (!ok) {
        throw std::runtime_error("entry \"" + key + "\": " + what);
    }
}

Json Entry(const Data::EventData& event) {
    Json entry = Json::object();
    entry["Name"] = event.Name;
    entry["Params"] = event.Params;
    entry["Timestamp"] = event.Timestamp;
    return entry;
}

Json Entry(const Data::UserPropData& prop) {
    Json entry = Json::object();
    entry["Name"] = prop.Name;
    entry["Value"] = prop.Value;
    return entry;
}

template <typename Queue>
Json Document(const Queue& queue) {
    Json document = Json::object();
    for (const auto& [key, record] : queue.Entries()) {
        Core::Utils::AppendUniqueMember(document, key, Entry(record));
    }
    return document;
}

template <typename Record>
std::string MemberText(const std::string& key, const Record& record) {
    // Going through Json quotes and escapes the key: key 7 with Name "a" and Value 1 gives
    // "7":{"Name":"a","Value":1}.
    std::string text = Core::CompactText(Json(key));
    text += ':';
    text += Core::CompactText(Entry(record));
    return text;
}

}  // namespace

Json EventsDocument(const EventsQueue& events) {
    return Document(events);
}

Json UserPropsDocument(const UserPropsQueue& userProps) {
    return Document(userProps);
}

std::string EventMemberText(const std::string& key, const Data::EventData& event) {
    return MemberText(key, event);
}

std::string UserPropMemberText(const std::string& key, const Data::UserPropData& prop) {
    return MemberText(key, prop);
}

EventsQueue EventsFromDocument(const std::string& text) {
    EventsQueue events;
    Core::Utils::ReadObjectMembers(text, [&](std::string&& key, Json&& entry) {
        const Json& name = Member(entry, key, "Name");
        const Json& params = Member(entry, key, "Params");
        const Json& timestamp = Member(entry, key, "Timestamp");
        Require(name.is_string(), key, "\"Name\" is not a string");
        Require(params.is_object() || params.is_null(), key, "\"Params\" is not an object or null");
        // A fraction such as 1.5 is refused here; get<int64_t> would cut it to 1.
        Require(timestamp.is_number_integer(), key, "\"Timestamp\" is not an integer");
        // key is moved only now, because the checks above need it for their messages.
        events.Push(std::move(key), {name.get<std::string>(), params, timestamp.get<int64_t>()});
    });
    return events;
}

UserPropsQueue UserPropsFromDocument(const std::string& text) {
    UserPropsQueue userProps;
    Core::Utils::ReadObjectMembers(text, [&](std::string&& key, Json&& entry) {
        const Json& name = Member(entry, key, "Name");
        // Any type passes, null included, but the member must be present or Member throws.
        const Json& value = Member(entry, key, "Value");
        Require(name.is_string(), key, "\"Name\" is not a string");
        userProps.Push(std::move(key), {name.get<std::string>(), value});
    });
    return userProps;
}

}  // namespace KorvexSdk::Tarvel
