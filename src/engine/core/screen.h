#pragma once

#include "engine/core/application.h"
#include "engine/math/vector.h"

namespace hm {

/// The size of the picture in pixels, set by the host. Screen points count from the bottom left.
struct Screen {
    static int Width() { return Global<Screen>().width; }
    static int Height() { return Global<Screen>().height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static void Resize(int width, int height) { Global<Screen>() = {width, height}; }

    int width = 540;
    int height = 960;
};

}  // namespace hm
