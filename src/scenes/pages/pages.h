#pragma once

namespace hm {

struct HomeScene;

// The boards that are reached from the home board. The bars must have been built.
void BuildGarage(HomeScene& home);
/// With the boards for the language, the timing and the credits.
void BuildSettingsBoards(HomeScene& home);
/// The diamond shop, the daily bonus, and the boards that ask or tell one thing.
void BuildSmallBoards(HomeScene& home);

}  // namespace hm
