#pragma once

#include "core/saves/PrefsDouble.h"
#include "core/saves/PrefsIntArray.h"
#include "core/saves/PrefsScalar.h"
#include "core/saves/PrefsString.h"

namespace MyUtilites::Saves {

// The game-wide persistent values. All of them are created together the first time any
// is touched, over the settings store installed at that moment (a newly installed store
// gets a fresh set), and are shared by every caller.
class Saves {
public:
    static PrefsInt& CurrentLevel();
    // How many times the whole street has been built: each time it is built anew.
    static PrefsInt& CurrentStreet();
    // Same entry as CurrentLevel, with its own cache: it keeps the value read when the
    // set was created.
    static PrefsInt& NextStageToBuild();
    static PrefsInt& CurrentLevelRunPath();
    static PrefsString& ApplicationVersion();
    static PrefsInt& SoundSetting();
    static PrefsInt& SoundPanel();
    static PrefsInt& VibrationSetting();
    static PrefsInt& DidFirstInitVibro();
    static PrefsInt& SelectPalitraTexture();
    static PrefsInt& SkinPuttyKnife();
    static PrefsInt& SkinScrewDriver();
    static PrefsInt& CountShowedInterstitial();
    static PrefsInt& ATTOfferPanel();
    static PrefsInt& SetAdvertiserTrackingEnabled();
    static PrefsInt& SetAdvertiserIDCollectionEnabled();
    static PrefsInt& PrivacyPolicy();
    static PrefsInt& ATTWindowViewed();
    static PrefsInt& SoftCurrency();
    static PrefsInt& HardCurrency();
    static PrefsInt& ChestKeys();
    static PrefsInt& TutorComplete();

    // True, and records it, the first time it is asked on an install.
    static bool IsFirstApplicationStart();
};

}  // namespace MyUtilites::Saves
