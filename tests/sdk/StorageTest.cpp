/*
 * Writes values through Storage and reads them back both through it and directly from the settings
 * store, to pin the stored form. Earlier installs depend on that form, so the prefix and the value
 * types must not change.
 */
#include "sdk/core/Utils/Storage.h"

#include <gtest/gtest.h>

#include "tests/sdk/SdkEnvironment.h"

namespace {

using KorvexSdk::Core::Utils::Storage;

TEST(Storage, KeysLiveUnderThePrefixAndBoolsAreIntegers) {
    sdk_test::SdkEnvironment env;
    Storage::SetBoot("FLAG", true);
    Storage::SetBoot("OFF", false);
    Storage::SetInt("COUNT", -42);
    Storage::SetFloat("RATIO", 0.25f);
    Storage::SetString("TEXT", "h\xc3\xa9llo");

    // A bool is stored as the 32-bit integer 1 or 0.
    EXPECT_EQ(env.Store().Get("@KORVEX_SDK/FLAG"), platform::StoreValue(int32_t{1}));
    EXPECT_EQ(env.Store().Get("@KORVEX_SDK/OFF"), platform::StoreValue(int32_t{0}));
    EXPECT_EQ(env.Store().GetInt("@KORVEX_SDK/COUNT"), -42);
    EXPECT_EQ(env.Store().GetFloat("@KORVEX_SDK/RATIO"), 0.25f);
    EXPECT_EQ(env.Store().GetString("@KORVEX_SDK/TEXT"), "h\xc3\xa9llo");
    EXPECT_TRUE(Storage::GetBool("FLAG"));
    EXPECT_FALSE(Storage::GetBool("OFF"));
    EXPECT_EQ(Storage::GetInt("COUNT"), -42);
    EXPECT_EQ(Storage::GetFloat("RATIO"), 0.25f);
    EXPECT_EQ(Storage::GetString("TEXT"), "h\xc3\xa9llo");
    // The bare name must stay unused, which shows that the prefix is part of each stored key.
    EXPECT_FALSE(env.Store().HasKey("FLAG"));
}

TEST(Storage, MissingKeysReadAsDefaults) {
    sdk_test::SdkEnvironment env;
    EXPECT_FALSE(Storage::GetBool("NEVER"));
    EXPECT_EQ(Storage::GetInt("NEVER"), 0);
    EXPECT_EQ(Storage::GetFloat("NEVER"), 0.0f);
    EXPECT_EQ(Storage::GetString("NEVER"), "");
}

}  // namespace
