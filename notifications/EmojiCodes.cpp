#include "notifications/EmojiCodes.h"

#include "notifications/EmojiPairs.h"

std::string ReplaceEmojiCodes(std::string text) {
    for (const auto& [code, emoji] : Constants::Emoji::EmojiConvertionPairs) {
        // The search resumes behind the inserted emoji, not inside it.
        for (size_t at = text.find(code); at != std::string::npos;
             at = text.find(code, at + emoji.size())) {
            text.replace(at, code.size(), emoji);
        }
    }
    return text;
}
