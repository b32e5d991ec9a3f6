#pragma once

#include "data/cars/car_data.h"
#include "engine/core/ref.h"
#include "services/ads/ad_type.h"

namespace hm {

class IAdRewarded;
struct ColorData;

// The ways to a locked car or colour that all screens share, with their analytics on the current board's page.

/// Takes the price; true when the caller is to complete the unlock. A player who cannot afford it is offered an
/// advertisement instead, whose outcome goes to `receiver`. Nothing is taken for what is unlocked already.
bool PayForCar(const CarPtr& car, const Ref<IAdRewarded>& receiver);
bool PayForColor(const ColorData& colors, int index, const Ref<IAdRewarded>& receiver);

/// Asks for the advertisement, naming that page as its place.
void WatchAdForCar(const CarData& car, const std::string& page, const Ref<IAdRewarded>& receiver,
                   AdType type = AdType::UnlockSong);
void WatchAdForColor(const ColorData& colors, int index, const std::string& page, const Ref<IAdRewarded>& receiver);
/// For the receiver to call once the advertisement has been watched.
void ReportCarAdWatched(const CarData& car);
void ReportColorAdWatched(const ColorData& colors, int index);

/// Applies the unlock rule and, if the car has unlocked, makes it the car in use. True in that case.
bool CompleteCarPurchase(const CarData& car);

}  // namespace hm
