#include "sdk/ostrel/Conditions/Checkers/SegmentChecker.h"

#include <charconv>
#include <optional>

#include "sdk/ostrel/Utils/DocumentError.h"
#include "sdk/ostrel/Utils/DocumentReader.h"
#include "sdk/ostrel/Utils/PlainText.h"

namespace KorvexSdk::Ostrel::Conditions::Checkers {

using Core::Json;
using Utils::DocumentReader;

namespace {

constexpr std::string_view kWhat = "segment";

// A number, or a text that is wholly a decimal number; device properties are all text, so
// "numeric" segments on them read the text. Anything else has no number.
std::optional<float> NumberOf(const Json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    float number = 0.0f;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// The listed values as texts. Each must be a plain value; a null or a nested value makes
// the document unusable.
std::vector<std::string> ListedTexts(const Json& values) {
    std::vector<std::string> texts;
    for (const Json& value : values) {
        std::optional<std::string> text = Utils::PlainText(value);
        if (!text) {
            DocumentReader::Fail(kWhat, "value", "holds a value that is not a plain value");
        }
        texts.push_back(std::move(*text));
    }
    return texts;
}

}  // namespace

SegmentChecker::SegmentChecker(const Json& data)
    : _id(DocumentReader::Int32(data, "id", kWhat)),
      _valueType(DocumentReader::String(data, "type", kWhat)),
      _values(DocumentReader::NullableArray(data, "value", kWhat)),
      _option(DocumentReader::String(data, "option", kWhat)),
      _condition(DocumentReader::String(data, "condition", kWhat)) {}

bool SegmentChecker::IsFit(const TestedUser& user) const {
    const auto property = user.Properties.find(_option);
    const bool isSet = property != user.Properties.end();
    if (_condition == "set") {
        return isSet;
    }
    if (_condition == "not_set") {
        return !isSet;
    }
    if (_condition.empty() || _values.is_null() || _values.empty() || !isSet ||
        property->is_null()) {
        return false;
    }
    return TestValue(*property);
}

bool SegmentChecker::TestValue(const Json& propValue) const {
    // Read first whatever the type, so a null among the values is an error in every case.
    const std::vector<std::string> texts = ListedTexts(_values);
    if (_valueType == "numeric") {
        const std::optional<float> prop = NumberOf(propValue);
        std::vector<float> numbers;
        for (const Json& value : _values) {
            const std::optional<float> number = NumberOf(value);
            if (!number) {
                return false;
            }
            numbers.push_back(*number);
        }
        return prop && TestNumeric(*prop, _condition, numbers);
    }
    const std::optional<std::string> prop = Utils::PlainText(propValue);
    if (!prop) {
        return false;
    }
    if (_valueType == "string") {
        return TestString(*prop, _condition, texts);
    }
    if (_valueType == "version") {
        return TestVersion(*prop, _condition, texts);
    }
    return false;
}

}  // namespace KorvexSdk::Ostrel::Conditions::Checkers
