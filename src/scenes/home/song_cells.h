#pragma once

#include <string>

#include "scenes/theme/kit.h"
#include "screens/home/lists/ui_main_list.h"

namespace hm {

class UIMainList;
struct At;

/// A list of songs with the templates of all its cells. The list's sides keep the theme's margin.
Ref<UIMainList> BuildSongList(Node parent, std::string name, const At& at, Pos pos);

/// Three rising bars, of which `level` are lit.
Node BuildDifficulty(Node parent, int level);

}  // namespace hm
