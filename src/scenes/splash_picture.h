#pragma once

#include "scenes/theme/kit.h"

namespace hm {

struct SplashPicture {
    Node root;
    Ref<Slider> slider;
    Ref<Text> text;
};

/// The sunset with the game's name and a progress bar, on a canvas behind that of the boards.
SplashPicture BuildSplashPicture(Scene& scene);

}  // namespace hm
