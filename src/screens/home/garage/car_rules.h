#pragma once

#include <string>

#include "data/cars/car_data.h"

namespace hm {

inline constexpr int topSpeedSkill = 4;

/// Unlocked, or free for everyone.
bool IsAvailable(const CarData& car);

/// The one unlock rule for cars, after a payment or a watched advertisement: a diamond car unlocks, and an
/// advertisement car counts and unlocks once it has enough. True when the car has unlocked.
bool AdvanceCarUnlock(const CarData& car);

/// "(1/3)".
std::string AdProgressText(int watched, int needed);
/// For the button of an advertisement car: its progress, or the translated "get" when one advertisement will do.
std::string CarAdButtonText(const CarData& car);

/// The size of a car's skill, such as "+20%" or "+2"; empty for a skill that has none.
std::string SkillAmountText(const CarData& car);
/// The translated skill with `separator` and its amount after it, ready to be shown; empty for a car without one.
std::string SkillText(const CarData& car, std::string_view separator = " ");

}  // namespace hm
