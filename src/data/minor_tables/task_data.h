#pragma once

#include <string>

#include "data/table/table_manager.h"

namespace hm {

/// A task and its reward.
struct TaskData {
    static Columns<TaskData> TableColumns();
    int Key() const { return Id; }

    int Id = 0;
    std::string Name;
    std::string Info;
    int Type = 0;
    int TargetCount = 0;
    int RewardType = 0;
    int RewardNum = 0;
};

/// The table of tasks.
class TaskDataManager final : public TableManager<TaskData, TaskDataManager> {
public:
    static std::string TableName() { return "TaskData"; }
};

}  // namespace hm
