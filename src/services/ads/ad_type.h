#pragma once

#include <string>

#include "engine/host/analytics.h"

namespace hm {

/// The purpose of an advertisement.
enum class AdType {
    FreeRevive,
    FreeDiamonds,
    FreeEnergy,
    UnlockSong,
    UnlockColor,
    DoubleDiamond,
    DailyDoubleDiamond,
    Continue,
    Shield,
    RecommendCar,
    UnlockCar,
    InterGameover,
    InterSetting,
    dailySwitchTabOrBottom,
    diySound
};

/// Takes the outcome of a rewarded advertisement: once, after it has closed and the game has resumed.
class IAdRewarded {
public:
    virtual void OnAdRewarded(bool rewarded) = 0;

protected:
    ~IAdRewarded() = default;
};

/// Where and why an advertisement was asked for; its analytics events carry this.
struct AdAnalticData {
    static constexpr int fullScreen = 1;
    static constexpr int rewarded = 2;
    static constexpr int appOpen = 4;

    AnalyticsProperties GetPostData(const std::string& errorCode = {}) const {
        AnalyticsProperties data{{"page", page}, {"event_situation", event_situation}, {"ads_type", ads_type}};
        if (!errorCode.empty()) data["fail_reason"] = errorCode;
        return data;
    }

    std::string page;
    int event_situation = 0;
    int ads_type = 0;
};

}  // namespace hm
