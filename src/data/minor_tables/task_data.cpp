/*
 * Binds the task table's seven column names to the fields of `TaskData`; a new column needs a
 * field and an entry here.
 */
#include "data/minor_tables/task_data.h"

namespace hm {

Columns<TaskData> TaskData::TableColumns() {
    return {
        {"Id", &TaskData::Id},
        {"Name", &TaskData::Name},
        {"Info", &TaskData::Info},
        {"Type", &TaskData::Type},
        {"TargetCount", &TaskData::TargetCount},
        {"RewardType", &TaskData::RewardType},
        {"RewardNum", &TaskData::RewardNum},
    };
}

}  // namespace hm
