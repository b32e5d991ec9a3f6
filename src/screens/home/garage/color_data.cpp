/*
 * Reads a car's colour lists and keeps the player's progress on them in PlainStore, under keys
 * made from car id and index. Copies of a ColorData hold only the fixed lists, so all of them see
 * the same unlocks, counts and choice. That is also why the methods that change state are const.
 */
#include "screens/home/garage/color_data.h"

#include "data/cars/car_data.h"
#include "data/constants/item_const_data.h"
#include "engine/format/number_text.h"
#include "engine/storage/key_value_store.h"

namespace hm {
namespace {

using ItemConstData::IsUnlockOrLockNum;

std::string FlagKey(int carId, int index) {
    return ItemConstData::GetColorLockPath(carId, index, IsUnlockOrLockNum::isUnLock);
}

std::string CountKey(int carId, int index) {
    return ItemConstData::GetColorLockPath(carId, index, IsUnlockOrLockNum::LockNum);
}

std::string ChoiceKey(int carId) {
    return fmt::format("{}CurrentSelectColorId", carId);
}

}  // namespace

ColorData ColorData::Of(const CarData& car) {
    using ItemConstData::StringToArray;
    ColorData colors{car.CarId, StringToArray(car.Color), StringToArray(car.ColorLockType),
                     StringToArray(car.ColorLockNum)};
    // Lists of unequal length are fitted to the ids, so that an index valid in Color is valid in
    // all three.
    colors.ColorLockType.resize(colors.Color.size());
    colors.ColorLockNum.resize(colors.Color.size());
    for (int i = 0; i < colors.Count(); ++i) {
        // Keeps a colour that was unlocked earlier, sets free ones to 1 and writes 0 for the rest.
        // It is therefore harmless to repeat at each launch.
        PlainStore().SetInt(FlagKey(car.CarId, i), colors.ColorLockType[i] == freeLock || colors.IsUnlocked(i) ? 1 : 0);
    }
    return colors;
}

int ColorData::IdAt(int index) const {
    return ParseInt(Color.at(index)).value_or(0);
}

std::optional<int> ColorData::IndexOf(int colorId) const {
    for (int i = 0; i < Count(); ++i) {
        if (IdAt(i) == colorId) return i;
    }
    return std::nullopt;
}

int ColorData::PriceOf(int index) const {
    return ParseInt(ColorLockNum.at(index)).value_or(0);
}

std::string ColorData::ItemOf(int index) const {
    return fmt::format("{}_{}", carId, Color.at(index));
}

bool ColorData::IsUnlocked(int index) const {
    return PlainStore().GetInt(FlagKey(carId, index)) == 1;
}

int ColorData::WatchedAds(int index) const {
    return PlainStore().GetInt(CountKey(carId, index));
}

int ColorData::ChosenId() const {
    // A stored 0 counts as no choice. The search then runs from the end: with the locks "0", "0",
    // "1" it returns the id at index 1.
    if (const int stored = PlainStore().GetInt(ChoiceKey(carId))) return stored;
    for (int i = Count() - 1; i >= 0; --i) {
        if (ColorLockType[i] == freeLock) return IdAt(i);
    }
    return 0;
}

void ColorData::Choose(int colorId) const {
    PlainStore().SetInt(ChoiceKey(carId), colorId);
}

void ColorData::Unlock(int index) const {
    PlainStore().SetInt(FlagKey(carId, index), 1);
}

bool ColorData::AdvanceUnlock(int index) const {
    const std::string& lock = ColorLockType.at(index);
    if (lock != diamondLock && lock != adLock) return false;
    if (lock == adLock && PriceOf(index) != 1) {
        PlainStore().SetInt(CountKey(carId, index), WatchedAds(index) + 1);
        // Reads the count just stored. At a price of 3, the third advertisement gives 3 < 3, which
        // is false, and the colour unlocks.
        if (WatchedAds(index) < PriceOf(index)) return false;
    }
    Unlock(index);
    Choose(IdAt(index));
    return true;
}

}  // namespace hm
