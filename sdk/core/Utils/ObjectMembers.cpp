/*
 * Turns the JSON parser's SAX events into finished top-level members. Scalars go straight to
 * Value, while a nested container is opened on a stack, filled, and passed to Value when it
 * closes, so the reader holds only the member being built. Text whose top level is not an object
 * is refused at its first value or bracket.
 */
#include "sdk/core/Utils/ObjectMembers.h"

#include <stdexcept>
#include <vector>

namespace KorvexSdk::Core::Utils {
namespace {

// Builds the value of each top-level member with a stack of containers, and hands it on
// when it is complete.
class MemberReader {
public:
    explicit MemberReader(const std::function<void(std::string&&, Json&&)>& member)
        : _member(member) {}

    bool null() { return Value(Json()); }
    bool boolean(bool value) { return Value(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Value(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Value(Json(value)); }
    bool string(std::string& value) { return Value(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Value(Json::binary(std::move(value))); }

    // The first object is the document itself: it is only noted, not stacked, so an empty stack
    // later means the top level.
    bool start_object(std::size_t) {
        if (!_sawTop) {
            _sawTop = true;
            return true;
        }
        return Open(Json::object());
    }
    bool key(std::string& key) {
        if (_stack.empty()) {
            _topKey = std::move(key);
        } else {
            _keys.back() = std::move(key);
        }
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        if (!_sawTop) {
            throw std::runtime_error("not a JSON object but an array");
        }
        return Open(Json::array());
    }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw error;
    }

private:
    bool Open(Json container) {
        // A new container sits at level size + 2, counting the top object and itself: with a limit
        // of 3, one stacked container allows another and two do not.
        if (_stack.size() + 2 >
            static_cast<std::size_t>(kMaxJsonDepth)) {  // the top is not stacked
            throw std::runtime_error("JSON nested deeper than " + std::to_string(kMaxJsonDepth) +
                                     " levels");
        }
        _stack.push_back(std::move(container));
        _keys.emplace_back();
        return true;
    }
    bool Close() {
        if (_stack.empty()) {
            return true;  // the end of the top-level object
        }
        // Popping comes first, so that Value sees the parent: for {"a":{"b":[1]}} the array goes
        // under b, then the object goes to the callback as a.
        Json done = std::move(_stack.back());
        _stack.pop_back();
        _keys.pop_back();
        return Value(std::move(done));
    }
    bool Value(Json value) {
        if (!_sawTop) {
            throw std::runtime_error(std::string("not a JSON object but ") + value.type_name());
        }
        // Repeated top-level keys each reach the callback, while in a nested object the last value
        // replaces the earlier one.
        if (_stack.empty()) {
            _member(std::move(_topKey), std::move(value));
        } else if (_stack.back().is_array()) {
            _stack.back().push_back(std::move(value));
        } else {
            _stack.back()[_keys.back()] = std::move(value);
        }
        return true;
    }

    const std::function<void(std::string&&, Json&&)>& _member;
    bool _sawTop = false;
    std::string _topKey;
    std::vector<Json> _stack;
    // Same length as _stack; the entry beside an array stays empty and unused.
    std::vector<std::string> _keys;
};

}  // namespace

void ReadObjectMembers(std::string_view text,
                       const std::function<void(std::string&& key, Json&& value)>& member) {
    MemberReader reader(member);
    // Members are delivered as they complete, so those before an error have already reached the
    // callback when the exception leaves.
    Json::sax_parse(text, &reader);
}

}  // namespace KorvexSdk::Core::Utils
