#pragma once

#include <array>

#include "gameplay/road/road_plan.h"

namespace hm {

/// The lanes that a car at that lateral position is in. Their windows overlap between two lane centres.
std::array<bool, 5> LanesAt(float x);

/// What a note adds to its base score, given the combo before it.
int ComboBonus(int combo);

/// The time scale that brings the run's clock back to the music, given how many seconds it is ahead.
float SyncTimeScale(float secondsAhead);

}  // namespace hm
