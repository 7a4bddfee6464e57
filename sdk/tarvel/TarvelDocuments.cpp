#include "sdk/tarvel/TarvelDocuments.h"

#include <stdexcept>

#include "sdk/core/Utils/ObjectMembers.h"

namespace KorvexSdk::Tarvel {

using Core::Json;

namespace {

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

}  // namespace

Json EventsDocument(const EventsQueue& events) {
    Json document = Json::object();
    for (const auto& [key, event] : events.Entries()) {
        Json entry = Json::object();
        entry["Name"] = event.Name;
        entry["Params"] = event.Params;
        entry["Timestamp"] = event.Timestamp;
        Core::Utils::AppendUniqueMember(document, key, std::move(entry));
    }
    return document;
}

Json UserPropsDocument(const UserPropsQueue& userProps) {
    Json document = Json::object();
    for (const auto& [key, prop] : userProps.Entries()) {
        Json entry = Json::object();
        entry["Name"] = prop.Name;
        entry["Value"] = prop.Value;
        Core::Utils::AppendUniqueMember(document, key, std::move(entry));
    }
    return document;
}

EventsQueue EventsFromDocument(const std::string& text) {
    EventsQueue events;
    Core::Utils::ReadObjectMembers(text, [&](std::string&& key, Json&& entry) {
        const Json& name = Member(entry, key, "Name");
        const Json& params = Member(entry, key, "Params");
        const Json& timestamp = Member(entry, key, "Timestamp");
        Require(name.is_string(), key, "\"Name\" is not a string");
        Require(params.is_object() || params.is_null(), key, "\"Params\" is not an object or null");
        Require(timestamp.is_number_integer(), key, "\"Timestamp\" is not an integer");
        events.Push(std::move(key), {name.get<std::string>(), params, timestamp.get<int64_t>()});
    });
    return events;
}

UserPropsQueue UserPropsFromDocument(const std::string& text) {
    UserPropsQueue userProps;
    Core::Utils::ReadObjectMembers(text, [&](std::string&& key, Json&& entry) {
        const Json& name = Member(entry, key, "Name");
        const Json& value = Member(entry, key, "Value");
        Require(name.is_string(), key, "\"Name\" is not a string");
        userProps.Push(std::move(key), {name.get<std::string>(), value});
    });
    return userProps;
}

}  // namespace KorvexSdk::Tarvel
