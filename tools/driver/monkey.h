#pragma once

#include <cstdint>
#include <random>

#include "driver/player.h"

namespace hm {

/// Plays at random. It has its own random numbers, so that its choices do not change the game's.
class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    /// One tap, drag, key, wait or trip to the background.
    void Act();

private:
    void TapSomething();
    void UseKeyboard();
    void LeaveAndReturn();
    Vec2 AnyPoint();
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }

    template <class Items>
    const auto& OneOf(const Items& items) {
        return items[random_() % items.size()];
    }

    Player& player_;
    std::mt19937 random_;
};

}  // namespace hm
