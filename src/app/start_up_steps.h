#pragma once

#include <optional>
#include <string>

namespace hm {

/// From 1 to 6; none for a size between two classes.
std::optional<int> MemoryClassOf(int megabytes);

/// Notes the device's memory class and returns its name, such as "4g", or "0" when it has none.
std::string ClassifyMemory();
/// Smaller textures for smaller screens.
void ChooseTextureQuality();
/// The frame rate, the antialiasing and the size of the showroom's picture, by the memory class.
void ChooseRenderQuality();
void StoreCountryOfLocale();
/// Notes the day of a new player's start, and reports a return on the day after it.
void RecordFirstPlayDates();

}  // namespace hm
