#pragma once

#include "engine/core/ref.h"
#include "services/ads/ad_type.h"

namespace hm {

/// Stores the context of the next advertisement and reports that one is wanted.
void AnnounceAd(AdAnalticData context);

// How the screens ask: each announces the advertisement and then shows it.
void RequestRewardAd(std::string page, int situation, AdType type, const Ref<IAdRewarded>& receiver);
void RequestInterstitial(std::string page, int situation, AdType type);

namespace GlobalFunc {
/// With `wait`, an advertisement that is not loaded yet gets three seconds to arrive.
void ShowRewardAd(AdType type, const Ref<IAdRewarded>& src, bool wait);
void ShowIntersAd(AdType type);
}  // namespace GlobalFunc

}  // namespace hm
