#pragma once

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

// Throw std::runtime_error naming the entry when the document has another shape.
EventsQueue EventsFromDocument(const Core::Json& document);
UserPropsQueue UserPropsFromDocument(const Core::Json& document);

}  // namespace KorvexSdk::Tarvel
