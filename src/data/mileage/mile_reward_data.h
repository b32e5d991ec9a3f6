#pragma once

#include <string>

#include "data/table/table_manager.h"

namespace hm {

/// What one mileage level pays.
struct MileRewardData {
    // The values of `RewardType`.
    static constexpr int carReward = 1;
    static constexpr int songReward = 2;
    static constexpr int diamondReward = 3;

    static Columns<MileRewardData> TableColumns();
    int Key() const { return ID; }

    /// 1 once it has been paid.
    int IsUnLock() const;
    void SetIsUnLock(int value) const;

    int ID = 0;  ///< The mileage level.
    int Reward_num = 0;
    int RewardID = 0;  ///< A car's id, or `ItemConstData::HotSong` or `ItemConstData::DiamondSong`.
    int RewardType = 0;
};

/// The table of mileage rewards.
class MileRewardDataManager final : public TableManager<MileRewardData, MileRewardDataManager> {
public:
    static std::string TableName() { return "Tables/MileRewardData"; }

    Item GetLastMileData() const { return GetLastItem(); }

    /// The first reward that is not paid yet, or the last when all are. A car that the player already owns is marked
    /// as paid on the way.
    Item GetNextMileReward() const;
};

}  // namespace hm
