#pragma once

#include <string>

#include "scenes/art/cars/coachwork.h"

namespace hm::Art {

/// The shape of a model of the car table; throws for any other name.
const CarShape& ShapeOf(const std::string& model);

}  // namespace hm::Art
