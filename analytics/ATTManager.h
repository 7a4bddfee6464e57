#pragma once

#include <string>

#include "platform/engine/Component.h"

class AppTrackingTransparencyManager;

// Answers the tracking-consent decision: reports "show_att" and hands the decision to the
// social network's SDK as its advertiser flags.
class ATTManager : public engine::Component {
public:
    static constexpr int kStatusDenied = 2;
    static constexpr int kStatusAuthorised = 3;

    // True unless the consent offer panel was already dealt with.
    bool CheckIFAvailable() const;

    // (The first letters of two of these names are Cyrillic, as the platform's callbacks
    // they answer were once named.)
    void СonsentViewDidEvent(int status, const std::string& place);
    void ConsentViewDidAcceptEvent();
    void СonsentViewDidDismissEvent();
    void OnInitComplete();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    AppTrackingTransparencyManager* _appTrackingTransparencyManager = nullptr;

private:
    void ReportShowAtt(bool permission);

    int _subscription = 0;
};
