/*
 * Binds the scene table's columns to `SceneData` and turns the obstacle column into a list on
 * request. The numbers are taken over as they stand, with no check that, say, a minimum lies below
 * its maximum.
 */
#include "data/minor_tables/scene_data.h"

#include "data/table/table_util.h"

namespace hm {

Columns<SceneData> SceneData::TableColumns() {
    return {
        {"Id", &SceneData::Id},
        {"Name", &SceneData::Name},
        {"ObstacleNames", &SceneData::ObstacleNames},
        {"MinFireworkTime", &SceneData::MinFireworkTime},
        {"MaxFireworkTime", &SceneData::MaxFireworkTime},
        {"RoadWidth", &SceneData::RoadWidth},
        {"PerfectAreaX", &SceneData::PerfectAreaX},
        {"PerfectAreaRate", &SceneData::PerfectAreaRate},
        {"PerfectAreaRateView", &SceneData::PerfectAreaRateView},
        {"FrontDistance", &SceneData::FrontDistance},
        {"BehindDistance", &SceneData::BehindDistance},
        {"SceneDelay", &SceneData::SceneDelay},
    };
}

// Parses the text anew at each call, so a loop should keep the result.
std::vector<std::string> SceneData::Obstacles() const {
    return TableUtil::StringArray(ObstacleNames);
}

}  // namespace hm
