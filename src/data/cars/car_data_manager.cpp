/*
 * Chooses the car table for the build and groups its cars once by their unlock state.
 */
#include "data/cars/car_data_manager.h"

#include "data/constants/const.h"
#include "engine/host/device.h"

namespace hm {

CarDataManager::CarDataManager() {
    // Relies on the base class having filled mItemArray before this body runs. A later unlock does
    // not move a car to another list.
    for (const CarPtr& car : mItemArray) mCarType[car->IsUnLock()].push_back(car);
}

std::string CarDataManager::TableName() {
    // Tested first, so the platform does not matter on this channel.
    if (Const::CHANNEL() == Const::ChannelEnum::ZNCN) return "Tables/CarData_cn";
    return Global<Device>().platform == Platform::Android ? "Tables/CarData" : "Tables/CarData_ios";
}

CarPtr CarDataManager::GetItemByCarmodel(std::string_view carmodel) const {
    return FindFirst([&](const CarData& car) { return car.Model == carmodel; });
}

}  // namespace hm
