#pragma once

namespace hm {

struct HomeScene;

/// The objects without a picture: the game flow, the saved state, the currency and the sound.
void BuildManagers(HomeScene& home);

}  // namespace hm
