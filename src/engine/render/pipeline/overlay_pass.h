#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/gl/geometry_stream.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"

namespace hm {

/// Draws the overlays in their sorting order.
class OverlayPass {
public:
    OverlayPass(TextureCache& textures, FrameStats& stats);

    /// `drawCamera` draws the picture of a camera that an overlay puts in its order.
    void Draw(Surface& frame, const std::function<void(const Camera&)>& drawCamera);

private:
    void Gather(PixelSize screen);

    TextureCache& textures_;
    FrameStats& stats_;
    ProgramFamily programs_{"overlay"};
    GeometryStream stream_;
    DrawList list_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace hm
