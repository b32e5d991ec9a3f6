/*
 * Keeps the paid mark of each mileage reward in the player's stored data, under the reward's id,
 * and finds the next reward by walking the table in order.
 */
#include "data/mileage/mile_reward_data.h"

#include "data/cars/car_data_manager.h"
#include "data/data_signals.h"
#include "data/state/game_data_manager.h"

namespace hm {

Columns<MileRewardData> MileRewardData::TableColumns() {
    return {
        {"ID", &MileRewardData::ID},
        {"Reward_num", &MileRewardData::Reward_num},
        {"RewardID", &MileRewardData::RewardID},
        {"RewardType", &MileRewardData::RewardType},
    };
}

int MileRewardData::IsUnLock() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::mileUnlocked, ID, 0);
}

void MileRewardData::SetIsUnLock(int value) const {
    // Only the step from 0 to a positive value is reported, so the old value must be read before
    // the write below.
    if (value > 0 && IsUnLock() == 0) DataSignals::Instance().SongUnlocked.Emit();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::mileUnlocked, ID, value);
}

MileRewardDataManager::Item MileRewardDataManager::GetNextMileReward() const {
    for (const Item& reward : mItemArray) {
        if (reward->IsUnLock() != 0) continue;
        if (reward->RewardType != MileRewardData::carReward) return reward;

        // A car can be owned without this reward, so its own unlock state decides. A car missing
        // from the car table counts as not owned.
        const CarPtr car = CarDataManager::Instance().GetItem(reward->RewardID);
        if (!car || car->IsUnLock() == 0) return reward;
        reward->SetIsUnLock(1);
    }
    return GetLastItem();
}

}  // namespace hm
