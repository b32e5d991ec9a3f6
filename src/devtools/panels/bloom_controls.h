#pragma once

#include "engine/core/ref.h"

namespace hm {

class Bloom;
class Slider;
class Text;
class Toggle;

/// Sliders and toggles that tune a bloom effect. The sliders' values are stored.
struct BloomControls {
    struct Row {
        Ref<Slider> slider;
        Ref<Text> text;
    };

    Row scaleView, thredhold, intensity, softknee, radius, quality;
    Ref<Toggle> highQuality, antiFlicker;

    /// Lets go of any earlier effect, and gives this one the stored values. The controls act while it lives.
    void Bind(Bloom& bloom) const;
};

}  // namespace hm
