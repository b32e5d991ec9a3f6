#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace hm {

class Camera;
class Drawable;
class Overlay;

/// The live cameras, drawables and overlays of all scenes.
class RenderWorld {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    const std::vector<Ref<Drawable>>& Drawables() const { return drawables_; }

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Overlay>> overlays;
    std::uint32_t effectsStarted = 0;  ///< Seeds the particle systems.

private:
    std::vector<Ref<Drawable>> drawables_;
};

}  // namespace hm
