#pragma once

#include <string>
#include <string_view>

namespace app {

// Text from a stored document made safe to print to a terminal: control characters (ESC,
// BEL, CR, LF and the others below space, and DEL) are written as escapes such as "\x1b",
// so a name cannot move the cursor, clear the screen or forge a line. Other bytes pass.
std::string TerminalText(std::string_view text);

}  // namespace app
