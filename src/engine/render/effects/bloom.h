#pragma once

#include "engine/scene/component.h"

namespace hm {

/// Makes the bright parts of the picture glow, for the camera on the same object, while it is enabled.
class Bloom final : public Component {
public:
    float resolutionScale = 0.25f;  ///< The size at which the glow is worked out, relative to the picture's.
    float threshold = 0.8f;         ///< The brightness, in gamma space, from which a colour glows.
    float intensity = 0.8f;
    float softKnee = 0.2f;     ///< 0 to 1: how gradually the glow sets in around the threshold.
    float radius = 1.5f;       ///< The spread of each blur, in pixels of the glow.
    int qualityScale = 1;      ///< How many times the glow is blurred, 1 to 4.
    bool highQuality = false;  ///< Blurs with nine samples in place of five.
    bool antiFlicker = true;   ///< Looks at all the pixels behind a pixel of the glow, so that thin lines glow evenly.
};

}  // namespace hm
