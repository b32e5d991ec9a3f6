#pragma once

namespace hm {

class Driver;
class Player;

/// The commands and state fields that know only the engine: time, pointer, keyboard, pictures, texts.
void AddEngineLines(Driver& driver, Player& player);
/// Those that know the game: boards, runs, songs, balances.
void AddGameLines(Driver& driver, Player& player);

}  // namespace hm
