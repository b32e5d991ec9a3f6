#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hm {

struct CarData;

/// The colours of one car, with their stored state. A colour is addressed by its index in the three parallel lists.
struct ColorData {
    static constexpr char freeLock[] = "0";
    static constexpr char diamondLock[] = "1";
    static constexpr char adLock[] = "2";

    /// Also stores the free colours as unlocked.
    static ColorData Of(const CarData& car);

    int Count() const { return static_cast<int>(Color.size()); }
    int IdAt(int index) const;
    std::optional<int> IndexOf(int colorId) const;
    /// In diamonds or in advertisements.
    int PriceOf(int index) const;
    /// The car's id and the colour's, as analytics name the pair.
    std::string ItemOf(int index) const;

    bool IsUnlocked(int index) const;
    int WatchedAds(int index) const;
    /// The stored choice, or else the last free colour, or else 0.
    int ChosenId() const;
    void Choose(int colorId) const;
    void Unlock(int index) const;

    /// The one unlock rule for colours, after a payment or a watched advertisement: a diamond colour unlocks, and an
    /// advertisement colour counts and unlocks once it has enough. True when it has unlocked, and so been chosen.
    bool AdvanceUnlock(int index) const;

    int carId = 0;
    std::vector<std::string> Color;  ///< Colour ids, which also name the swatches and the paints.
    std::vector<std::string> ColorLockType;
    std::vector<std::string> ColorLockNum;
};

}  // namespace hm
