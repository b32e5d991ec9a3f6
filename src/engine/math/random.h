#pragma once

#include <random>

/// The game's random numbers, which follow from the application's seed.
namespace hm::Random {

std::mt19937& Generator();

/// From `min` up to but not including `max`; `min` when there is nothing between them.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace hm::Random
