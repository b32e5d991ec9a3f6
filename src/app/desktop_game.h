#pragma once

#include "app/game.h"

namespace hm {

/// Plays the game in a window, with sound, links, notifications and rumble, until the player quits.
/// `size` is the window's; without one it suits the desktop. Throws `std::runtime_error` when it cannot start.
void PlayOnDesktop(GameSetup setup, std::optional<glm::ivec2> size);

}  // namespace hm
