#pragma once

#include <string>

#include "sdk/core/Json.h"
#include "sdk/tarvel/Data/EventData.h"
#include "sdk/tarvel/Data/UserPropData.h"
#include "sdk/tarvel/QueueMap.h"

namespace KorvexSdk::Tarvel {

using EventsQueue = QueueMap<Data::EventData>;
using UserPropsQueue = QueueMap<Data::UserPropData>;

// The stored queues: JSON objects keyed by queue key, in queue order.
//   "TARVEL/ED": key → {"Name": string, "Params": object or null, "Timestamp": integer}
//   "TARVEL/UP": key → {"Name": string, "Value": any}
Core::Json EventsDocument(const EventsQueue& events);
Core::Json UserPropsDocument(const UserPropsQueue& userProps);

// One member of a stored document as compact text, "key":{...}: the members joined by commas
// within braces are the text CompactText writes of the whole document.
std::string EventMemberText(const std::string& key, const Data::EventData& event);
std::string UserPropMemberText(const std::string& key, const Data::UserPropData& prop);

// Read a stored document in time linear in its size. Throw when the text is not JSON, or
// std::runtime_error naming the entry when it has another shape.
EventsQueue EventsFromDocument(const std::string& text);
UserPropsQueue UserPropsFromDocument(const std::string& text);

}  // namespace KorvexSdk::Tarvel
