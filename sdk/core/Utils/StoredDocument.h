#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/Json.h"

namespace KorvexSdk::Core::Utils {

// Where a stored document that could not be read is kept: its key under "DAMAGED/".
std::string DamagedDocumentKey(std::string_view key);

// Hands the JSON text stored under key (through Storage) to read, which fills the caller's
// map and throws on text or a shape it does not expect. An empty or missing document reads
// nothing. A document that read rejects is damaged: one error line is logged, the text is
// kept under DamagedDocumentKey(key), the caller's map is cleared by clear, and false is
// returned, so one damaged document never keeps the SDK from starting.
bool LoadStoredDocument(std::string_view key, const std::function<void(const std::string&)>& read,
                        const std::function<void()>& clear);
// The same for the text already read from under key.
bool LoadStoredDocument(std::string_view key, const std::string& text,
                        const std::function<void(const std::string&)>& read,
                        const std::function<void()>& clear);

// The text as a JSON object; throws when it is not JSON or not an object.
Json ParseObjectText(const std::string& text);

}  // namespace KorvexSdk::Core::Utils
