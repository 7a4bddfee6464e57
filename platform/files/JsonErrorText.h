#pragma once

#include <exception>
#include <string>

namespace platform {

// What went wrong reading a JSON text, in words that never quote the text: the JSON
// library's own messages show the bytes it last read, and a stored document or a settings
// file may hold a token or whatever garbage replaced it. Any other error gives its own
// message.
std::string JsonErrorText(const std::exception& error);

}  // namespace platform
