/*
 * Captures the global renderer's frame and reads colours from the picture, so that tests can
 * compare what was drawn.
 */
#include "support/snapshot.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/renderer.h"

namespace hm {

Picture Snapshot(const std::string& name) {
    Picture picture = Global<Renderer>().Capture();
    if (const char* folder = std::getenv("HARROWMEDE_SNAPSHOTS")) {
        EXPECT_TRUE(picture.SavePng(std::filesystem::path(folder) / (name + ".png")));
    }
    return picture;
}

Color PixelAt(const Picture& picture, Vec2 screenPoint) {
    // Points outside the picture read its nearest edge pixel.
    const int x = std::clamp(static_cast<int>(screenPoint.x), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(screenPoint.y), 0, picture.height - 1);
    // Rows count from the top, screen points from the bottom: in a picture 960 high, y = 0 reads
    // row 959.
    return picture.At(x, picture.height - 1 - y).ToColor();
}

bool LooksLike(Color seen, Color expected, float tolerance) {
    const Color difference = seen - expected;
    return std::max({std::abs(difference.r), std::abs(difference.g), std::abs(difference.b)}) <= tolerance;
}

}  // namespace hm
