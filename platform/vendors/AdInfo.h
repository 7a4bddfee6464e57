#pragma once

#include <cstdint>
#include <string>

namespace platform::vendors {

// What the ad-mediation SDK tells about one ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;  // in dollars, for this impression
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

// What a rewarded ad grants once it has been watched.
struct Reward {
    std::string Label;
    int64_t Amount = 0;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

}  // namespace platform::vendors
