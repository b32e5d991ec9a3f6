/*
 * Binds the mileage table's two column names to the fields of `MileData`.
 */
#include "data/mileage/mile_data.h"

namespace hm {

Columns<MileData> MileData::TableColumns() {
    return {
        {"LevelMile", &MileData::LevelMile},
        {"LevelMileNum", &MileData::LevelMileNum},
    };
}

}  // namespace hm
