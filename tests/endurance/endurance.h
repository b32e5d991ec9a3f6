#pragma once

#include "gameplay/played_game.h"

namespace hm {

/// Whether `run.sh` has asked for the long forms of these tests.
bool IsLongForm();

/// Stores the progress of somebody who has played for a while: some songs and cars, miles, and diamonds to spend.
void WriteAdvancedSave(const std::filesystem::path& dataFolder, std::uint32_t seed, int diamonds);

/// Taps whatever looks like a way out, and now and then anything else, until the home board shows uncovered. Throws,
/// naming what could be tapped, when that does not come about.
void TapTheWayHome(Player& player);

}  // namespace hm
