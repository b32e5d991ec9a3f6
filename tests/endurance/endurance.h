#pragma once

#include <functional>

#include "gameplay/played_game.h"

namespace hm {

/// Whether `run.sh` has asked for the long forms of these tests.
bool IsLongForm();

/// Stores the progress of somebody who has played for a while: some songs and cars, miles, and diamonds to spend.
void WriteAdvancedSave(const std::filesystem::path& dataFolder, std::uint32_t seed, int diamonds);

/// Taps whatever looks like a way out, and now and then anything else, until the home board shows uncovered. Throws,
/// naming what could be tapped, when that does not come about.
void TapTheWayHome(Player& player);

/// Runs `session` in a process of its own, which it is to end by killing itself with SIGKILL, as a device dies; tells
/// whether it did. What the session throws before is printed.
bool KilledInItsSession(const std::function<void()>& session);

}  // namespace hm
