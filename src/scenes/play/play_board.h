#pragma once

#include "scenes/theme/kit.h"

namespace hm {

class CarSwitcher;
struct HomeScene;

/// The play board, with its guides, offers, car switcher and settings panel.
void BuildPlayBoard(HomeScene& home);

// Its panels. Each covers the tap-to-play area while it is open.
Ref<CarSwitcher> BuildCarSwitcher(Node board);
void BuildPlaySettings(Node board);

}  // namespace hm
