/*
 * Describes a scene as one table row, looked up by its id, with the obstacle names kept as raw
 * text.
 */
#pragma once

#include <string>
#include <vector>

#include "data/table/table_manager.h"

namespace hm {

/// The settings of one scene.
struct SceneData {
    static Columns<SceneData> TableColumns();
    int Key() const { return Id; }

    // The names in `ObstacleNames`, as a new list that the caller owns.
    std::vector<std::string> Obstacles() const;

    int Id = 0;
    std::string Name;
    // The unsplit column text; read it through `Obstacles()`.
    std::string ObstacleNames;
    int MinFireworkTime = 0;
    int MaxFireworkTime = 0;
    int RoadWidth = 0;
    int PerfectAreaX = 0;
    int PerfectAreaRate = 0;
    int PerfectAreaRateView = 0;
    int FrontDistance = 0;
    int BehindDistance = 0;
    int SceneDelay = 0;
};

/// The table of scenes.
class SceneDataManager final : public TableManager<SceneData, SceneDataManager> {
public:
    static std::string TableName() { return "SceneData"; }
};

}  // namespace hm
