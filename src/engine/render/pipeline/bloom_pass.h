#pragma once

#include "engine/render/effects/bloom.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/surface.h"
#include "engine/render/renderer.h"

namespace hm {

/// Adds the glow of its bright parts to an area of a surface.
class BloomPass {
public:
    explicit BloomPass(FrameStats& stats);

    void Apply(const Bloom& bloom, Surface& picture, const PixelArea& area);

private:
    /// Covers `area` of `to` through the program in use, which reads `from`.
    void Cover(const Surface& from, Surface& to, const PixelArea& area);

    FrameStats& stats_;
    ProgramFamily programs_{"bloom"};
    GlVertexArray noVertices_;
    /// The glow blends neighbouring pixels, whatever sampling the picture has of its own.
    GlSampler smooth_;
    std::optional<Surface> glow_;
    std::optional<Surface> halfBlurred_;
};

}  // namespace hm
