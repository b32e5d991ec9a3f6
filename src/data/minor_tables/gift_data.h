#pragma once

#include <string>

#include "data/table/table_manager.h"
#include "engine/format/date_time.h"

namespace hm {

/// A gift, and whether the player has received it.
struct GiftData {
    static Columns<GiftData> TableColumns();
    int Key() const { return Id; }

    /// The earliest date until one is stored.
    DateTime ReceivedTime() const;
    void SetReceivedTime(DateTime value) const;
    int IsReceived() const;
    void SetIsReceived(int value) const;

    int Id = 0;
    int Type = 0;
    int WeaponId = 0;
    int Num = 0;
    int IsLimit = 0;
    int TargetCount = 0;
    int IsDailyRefresh = 0;
    int ImgSize = 0;
};

/// The table of gifts.
class GiftDataManager final : public TableManager<GiftData, GiftDataManager> {
public:
    static std::string TableName() { return "GiftData"; }
};

}  // namespace hm
