#pragma once

namespace hm {

enum class ENUM_Device_Type { Pad, Phone };

/// Tells phones from tablets by their screens.
namespace DeviceTypeChecker {

float DeviceDiagonalSizeInInches();
/// A tablet's screen is over 6.5 inches, and less than twice as long as it is wide.
ENUM_Device_Type GetDeviceType();

}  // namespace DeviceTypeChecker
}  // namespace hm
