#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/cars/car_data.h"
#include "data/table/table_manager.h"

namespace hm {

/// The table of cars.
class CarDataManager final : public TableManager<CarData, CarDataManager> {
public:
    CarDataManager();

    /// Depends on the channel and, overseas, on the platform.
    static std::string TableName();

    /// The first car with that model.
    CarPtr GetItemByCarmodel(std::string_view carmodel) const;
    const std::map<int, std::vector<CarPtr>>& GetCarGroups() const { return mCarGroups; }

    /// By `IsUnLock` as it was when the table was read.
    std::map<int, std::vector<CarPtr>> mCarType;
    std::map<int, std::vector<CarPtr>> mCarGroups;
};

}  // namespace hm
