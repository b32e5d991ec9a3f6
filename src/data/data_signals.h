#pragma once

#include <string>

#include "engine/core/signal.h"

namespace hm {

/// All that the game's data has to tell the floors above it.
struct DataSignals {
    static DataSignals& Instance();

    // For the analytics.

    /// A song or a mileage reward is about to be stored as unlocked for the first time.
    Signal<> SongUnlocked;
    /// The same for a car.
    Signal<> CarUnlocked;
    /// The new balance, also when it equals the old one.
    Signal<int> DiamondsSet;
    Signal<int> CrownsSet;
    /// Item name, amount and price of a payment that was made.
    Signal<std::string, int, int> CostReported;
    /// The event's name and today's revenue. The event goes to all three services, with its own name as its one
    /// property and the revenue as that property's value.
    Signal<std::string, std::string> RevenueMilestoneReached;

    // For the cameras and the panel that chooses among them.

    /// The index of the play camera that has just been stored.
    Signal<int> CameraIndexSet;

    // For the sound.

    /// The button that buys diamonds for a video was pressed.
    Signal<> BuyForVideoPressed;
};

}  // namespace hm
