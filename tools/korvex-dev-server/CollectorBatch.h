#pragma once

#include <string>
#include <vector>

#include "tools/korvex-dev-server/ReceivedStore.h"

namespace KorvexDevServer {

// The content of one collector request, read from its body. Throw std::invalid_argument
// saying what is wrong when the body is not the documented shape.
//   /collector/event:          {..., "events": [{"event_name": string,
//                               "event_params": object or null, "event_time_ms": integer}]}
//   /collector/user-property:  {..., "user_properties": {name: value, ...}}
std::vector<ReceivedEvent> ReadEventsBatch(const std::string& body);
std::vector<ReceivedUserProperty> ReadUserPropertiesBatch(const std::string& body);

}  // namespace KorvexDevServer
