/*
 * Checks that nested JSON text is accepted at exactly kMaxJsonDepth levels and refused one level
 * deeper, both by ParseJsonText and by ReadObjectMembers, which hands members to a callback.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/core/Json.h"
#include "sdk/core/Utils/ObjectMembers.h"

namespace {

using KorvexSdk::Core::kMaxJsonDepth;
using KorvexSdk::Core::ParseJsonText;

// {"a": [[[ ... ]]]} with `depth` levels in all.
std::string Nested(int depth) {
    // The object is itself one level, so depth - 1 arrays go inside it: Nested(3) gives
    // {"a":[[]]}.
    return "{\"a\":" + std::string(static_cast<size_t>(depth - 1), '[') +
           std::string(static_cast<size_t>(depth - 1), ']') + "}";
}

TEST(JsonDepth, TextNestedBeyondTheLimitIsRefusedByBothReaders) {
    EXPECT_NO_THROW(ParseJsonText(Nested(kMaxJsonDepth)));
    EXPECT_THROW(ParseJsonText(Nested(kMaxJsonDepth + 1)), std::runtime_error);
    // Deep enough to exhaust the stack of a recursive copy, were it accepted.
    EXPECT_THROW(ParseJsonText(Nested(200000)), std::runtime_error);

    int members = 0;
    const auto count = [&](std::string&&, KorvexSdk::Core::Json&&) { ++members; };
    EXPECT_NO_THROW(KorvexSdk::Core::Utils::ReadObjectMembers(Nested(kMaxJsonDepth), count));
    EXPECT_THROW(KorvexSdk::Core::Utils::ReadObjectMembers(Nested(kMaxJsonDepth + 1), count),
                 std::runtime_error);
    EXPECT_THROW(KorvexSdk::Core::Utils::ReadObjectMembers(Nested(200000), count),
                 std::runtime_error);
    // One accepted text has one member; the two refused texts must not reach the callback at all.
    EXPECT_EQ(members, 1);
}

}  // namespace
