#pragma once

#include <string>
#include <vector>

#include "data/table/table_manager.h"

namespace hm {

/// The daily songs and the hot songs of one region.
struct SongConfig {
    static Columns<SongConfig> TableColumns();
    int Key() const { return 0; }

    std::vector<int> GetHotList() const;
    std::vector<int> GetDailyList() const;
    /// 0 for a day outside the list.
    int GetDailySong(int day) const;

    std::string Region;
    std::string DailyList;
    std::string HotList;
};

/// The regions' song lists.
class SongConfigManager final : public TableManager<SongConfig, SongConfigManager> {
public:
    static std::string TableName() { return "Tables/SongConfig"; }

    /// The last record of that region, or else the table's first.
    Item GetItem(std::string_view region) const;
};

}  // namespace hm
