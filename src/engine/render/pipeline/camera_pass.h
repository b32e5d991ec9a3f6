#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/geometry_stream.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/pipeline/draw_queue.h"

namespace hm {

/// Draws what one camera sees.
class CameraPass {
public:
    CameraPass(TextureCache& textures, FrameStats& stats);

    void Draw(const Camera& camera, Surface& target, const PixelArea& area);

private:
    void Gather(const Camera& camera);
    /// The surface on which to draw with smooth edges; null when the camera draws straight to its target.
    Surface* MultisampledFor(const Camera& camera, PixelSize size);
    void UseMaterial(const Material& material, float depth, const Camera& camera, int viewportHeight);

    TextureCache& textures_;
    FrameStats& stats_;
    bool software_;
    ProgramFamily programs_{"world"};
    GeometryStream stream_;
    DrawQueue queue_;
    std::vector<std::pair<int, Surface>> multisampled_;  // With their sample counts; the oldest first.
};

}  // namespace hm
