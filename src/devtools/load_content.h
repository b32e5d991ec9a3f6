#pragma once

#include "engine/scene/task.h"

namespace hm {

/// Starts the content services and reads the tables, for a scene that is opened without the splash.
Task LoadContent();

}  // namespace hm
