#pragma once

namespace hm {

struct HomeScene;

/// The board that lists the player's music, and the one that confirms a file from a host's own picker.
void BuildCustomSongBoards(HomeScene& home);

}  // namespace hm
