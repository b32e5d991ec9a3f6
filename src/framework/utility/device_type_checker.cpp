#include "framework/utility/device_type_checker.h"

#include "engine/core/screen.h"
#include "engine/host/device.h"

namespace hm::DeviceTypeChecker {

float DeviceDiagonalSizeInInches() {
    return glm::length(Screen::Size()) / Global<Device>().dpi;
}

ENUM_Device_Type GetDeviceType() {
    constexpr float largestPhoneInches = 6.5f;
    const bool narrow = std::max(Screen::Width(), Screen::Height()) >= 2 * std::min(Screen::Width(), Screen::Height());
    return narrow || DeviceDiagonalSizeInInches() <= largestPhoneInches ? ENUM_Device_Type::Phone
                                                                        : ENUM_Device_Type::Pad;
}

}  // namespace hm::DeviceTypeChecker
