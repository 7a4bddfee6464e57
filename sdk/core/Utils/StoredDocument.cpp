#include "sdk/core/Utils/StoredDocument.h"

#include <exception>
#include <stdexcept>

#include "platform/files/JsonErrorText.h"
#include "platform/log/Log.h"
#include "sdk/core/Utils/Storage.h"

namespace KorvexSdk::Core::Utils {

std::string DamagedDocumentKey(std::string_view key) {
    return "DAMAGED/" + std::string(key);
}

Json ParseObjectText(const std::string& text) {
    Json document = ParseJsonText(text);
    if (!document.is_object()) {
        throw std::runtime_error(std::string("not a JSON object but ") + document.type_name());
    }
    return document;
}

bool LoadStoredDocument(std::string_view key, const std::function<void(const std::string&)>& read,
                        const std::function<void()>& clear) {
    return LoadStoredDocument(key, Storage::GetString(key), read, clear);
}

bool LoadStoredDocument(std::string_view key, const std::string& text,
                        const std::function<void(const std::string&)>& read,
                        const std::function<void()>& clear) {
    if (text.empty()) {
        return true;
    }
    try {
        read(text);
        return true;
    } catch (const std::exception& error) {
        clear();
        Storage::SetString(DamagedDocumentKey(key), text);
        platform::Log::Error("Stored document \"" + std::string(key) +
                             "\" is damaged and was set aside under \"" + DamagedDocumentKey(key) +
                             "\"; starting it empty: " + platform::JsonErrorText(error));
        return false;
    }
}

}  // namespace KorvexSdk::Core::Utils
