/*
 * Binds the columns of the car table to the fields of CarData, and reads and writes the player's
 * state of a car. That state is not in the struct: the accessors go through GameDataManager with a
 * kind and the CarId as key, which is why even the setters are const and why two objects with one
 * CarId share their state.
 */
#include "data/cars/car_data.h"

#include "data/data_signals.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"

namespace hm {

Columns<CarData> CarData::TableColumns() {
    return {
        {"CarId", &CarData::CarId},
        {"Decription", &CarData::Decription},
        {"SortId", &CarData::SortId},
        {"Model", &CarData::Model},
        {"CarLockType", &CarData::CarLockType},
        {"CarLockNum", &CarData::CarLockNum},
        {"Name", &CarData::Name},
        {"Level", &CarData::Level},
        {"Color", &CarData::Color},
        {"ColorLockType", &CarData::ColorLockType},
        {"ColorLockNum", &CarData::ColorLockNum},
        {"ChangeColor", &CarData::ChangeColor},
        {"Cover", &CarData::Cover},
        {"Freecolor", &CarData::Freecolor},
        {"SkillType", &CarData::SkillType},
        {"SkillNum", &CarData::SkillNum},
        {"RecPriority", &CarData::RecPriority},
    };
}

CARLOCKTYPE CarData::LockType() const {
    constexpr int alsoOpen = 3;
    // 3 has no enumerator, so it is mapped before the cast; other numbers are cast as they are, 4
    // to Guide for instance.
    return CarLockType == alsoOpen ? CARLOCKTYPE::OPEN : static_cast<CARLOCKTYPE>(CarLockType);
}

int CarData::IsUnLock() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carUnlocked, CarId, 0);
}

void CarData::SetIsUnLock(int value) const {
    // Runs for every value, even 0 or one that is already stored.
    DataManager::SetRecommendCarPlaySongNumber(0);
    // The old state must be read before the write below replaces it. Going from 0 to 1 emits the
    // signal; writing 1 again, or 0, does not.
    if (value > 0 && IsUnLock() == 0) DataSignals::Instance().CarUnlocked.Emit();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carUnlocked, CarId, value);
}

int CarData::IsRecommend() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carRecommend, CarId, 0);
}

void CarData::SetIsRecommend(int value) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carRecommend, CarId, value);
}

int CarData::UnlockNum() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::carUnlockNum, CarId, 0);
}

// Takes the new total, not an amount to add.
void CarData::SetUnlockNum(int value) const {
    GameDataManager::SetIntPerLevelPrefs(PrefsType::carUnlockNum, CarId, value);
}

std::string GlobalFunc::GetCarPropertyKey(int propertyType) {
    switch (propertyType) {
        case 1: return "smashobstacle";
        case 2: return "coin";
        case 3: return "score";
        case 4: return "topspeed";
        default: return "";
    }
}

}  // namespace hm
