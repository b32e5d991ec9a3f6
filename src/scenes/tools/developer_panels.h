#pragma once

#include "scenes/theme/kit.h"

namespace hm {

struct HomeScene;

/// The hidden console and panels. They attach to the settings board and the crown counter, so they are built last.
void BuildDeveloperTools(HomeScene& home);

// Its parts.
void BuildDebugConsole(HomeScene& home, Node layer);
void BuildCommandPanel(Node layer);
/// Returns the panel, hidden.
Node BuildTuningPanel(Node layer);

}  // namespace hm
