#pragma once

#include <string>

#include "data/table/table_manager.h"

namespace hm {

/// One mileage level.
struct MileData {
    static Columns<MileData> TableColumns();
    int Key() const { return LevelMile; }

    int LevelMile = 0;     ///< From 1.
    int LevelMileNum = 0;  ///< The total kilometres at which the level is complete.
};

/// The table of mileage levels.
class MileDataManager final : public TableManager<MileData, MileDataManager> {
public:
    static std::string TableName() { return "Tables/MileData"; }

    Item GetLastMileData() const { return GetLastItem(); }
};

}  // namespace hm
