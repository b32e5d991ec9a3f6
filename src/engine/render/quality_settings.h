#pragma once

namespace hm {

/// How much work a picture may take; reached through `Global<QualitySettings>()`.
struct QualitySettings {
    /// Samples per pixel for perspective cameras that clear to a colour; 1 or less is none.
    /// Ignored without a graphics card, where it would make a frame half as long again.
    int antiAliasing = 2;
    /// How many times large trilinear textures are halved when they are first drawn.
    int masterTextureLimit = 0;
};

}  // namespace hm
