/*
 * Builds one set of typed wrappers on demand and hands out references to its members. Get compares
 * the generation the set was built for with the store's current one on every call, and replaces
 * the whole set when they differ. The first-start check stands apart from the set and asks the
 * store directly.
 */
#include "core/saves/Saves.h"

#include <memory>

#include "platform/store/SettingsStore.h"

namespace MyUtilites::Saves {
namespace {

// The strings are the store keys: after changing one, values already saved under the old key are
// no longer found and the entry reads as zero or empty. Constructing the set also writes, since
// each non-zero number and the version string are assigned back.
struct Registry {
    PrefsInt currentLevel{"CurrentLevel"};
    PrefsInt currentStreet{"CurrentStreet"};
    // Changes made through one of the two wrappers on this key do not reach the other's cache. If
    // both read 3 and currentLevel is set to 4, this one still returns 3, and assigning 3 to it
    // writes nothing.
    PrefsInt nextStageToBuild{"CurrentLevel"};
    PrefsInt currentLevelRunPath{"CurrentLevelRunPath"};
    PrefsString applicationVersion{"CurrentApplicationVersion"};
    PrefsInt soundSetting{"SoundSetting"};
    PrefsInt soundPanel{"SoundPanel"};
    PrefsInt vibrationSetting{"VibrationSetting"};
    PrefsInt didFirstInitVibro{"DidFirstInitVibro"};
    PrefsInt selectPalitraTexture{"SelectPalitraTexture"};
    PrefsInt skinPuttyKnife{"SkinPuttyKnife"};
    PrefsInt skinScrewDriver{"SkinScrewDriver"};
    PrefsInt countShowedInterstitial{"CountShowedInterstitial"};
    PrefsInt attOfferPanel{"ATTOfferPanel"};
    PrefsInt setAdvertiserTrackingEnabled{"SetAdvertiserTrackingEnabled"};
    PrefsInt setAdvertiserIDCollectionEnabled{"SetAdvertiserIDCollectionEnabled"};
    PrefsInt privacyPolicy{"PrivacyPolicy"};
    PrefsInt attWindowViewed{"AttWindowViewed"};
    PrefsInt softCurrency{"SoftCurrency"};
    PrefsInt hardCurrency{"HardCurrency"};
    PrefsInt chestKeys{"ChestKeys"};
    PrefsInt tutorComplete{"TutorComplete"};
};

Registry& Get() {
    static std::unique_ptr<Registry> registry;
    static uint64_t generation = 0;
    if (!registry || generation != platform::SettingsGeneration()) {
        // The old wrappers are destroyed here, so a reference obtained from an accessor must not
        // be kept across a change of store.
        registry.reset();
        // Recorded before the wrappers are built, so a store installed in the meantime is noticed
        // by the next call.
        generation = platform::SettingsGeneration();
        registry = std::make_unique<Registry>();
    }
    return *registry;
}

}  // namespace

PrefsInt& Saves::CurrentLevel() {
    return Get().currentLevel;
}
PrefsInt& Saves::CurrentStreet() {
    return Get().currentStreet;
}
PrefsInt& Saves::NextStageToBuild() {
    return Get().nextStageToBuild;
}
PrefsInt& Saves::CurrentLevelRunPath() {
    return Get().currentLevelRunPath;
}
PrefsString& Saves::ApplicationVersion() {
    return Get().applicationVersion;
}
PrefsInt& Saves::SoundSetting() {
    return Get().soundSetting;
}
PrefsInt& Saves::SoundPanel() {
    return Get().soundPanel;
}
PrefsInt& Saves::VibrationSetting() {
    return Get().vibrationSetting;
}
PrefsInt& Saves::DidFirstInitVibro() {
    return Get().didFirstInitVibro;
}
PrefsInt& Saves::SelectPalitraTexture() {
    return Get().selectPalitraTexture;
}
PrefsInt& Saves::SkinPuttyKnife() {
    return Get().skinPuttyKnife;
}
PrefsInt& Saves::SkinScrewDriver() {
    return Get().skinScrewDriver;
}
PrefsInt& Saves::CountShowedInterstitial() {
    return Get().countShowedInterstitial;
}
PrefsInt& Saves::ATTOfferPanel() {
    return Get().attOfferPanel;
}
PrefsInt& Saves::SetAdvertiserTrackingEnabled() {
    return Get().setAdvertiserTrackingEnabled;
}
PrefsInt& Saves::SetAdvertiserIDCollectionEnabled() {
    return Get().setAdvertiserIDCollectionEnabled;
}
PrefsInt& Saves::PrivacyPolicy() {
    return Get().privacyPolicy;
}
PrefsInt& Saves::ATTWindowViewed() {
    return Get().attWindowViewed;
}
PrefsInt& Saves::SoftCurrency() {
    return Get().softCurrency;
}
PrefsInt& Saves::HardCurrency() {
    return Get().hardCurrency;
}
PrefsInt& Saves::ChestKeys() {
    return Get().chestKeys;
}
PrefsInt& Saves::TutorComplete() {
    return Get().tutorComplete;
}

// Tests that the key exists, not its value, so the first call on a store answers true and later
// ones false for as long as the key remains.
bool Saves::IsFirstApplicationStart() {
    auto& store = platform::Settings();
    if (store.HasKey("FirstApplicationStart")) return false;
    store.SetInt("FirstApplicationStart", 1);
    return true;
}

}  // namespace MyUtilites::Saves
