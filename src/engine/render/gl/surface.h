#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/picture.h"

namespace hm {

using PixelSize = glm::ivec2;

/// Whole pixels of a surface, counted from its first row.
struct PixelArea {
    /// The pixels of a rectangle that is measured from the bottom left of a surface that high.
    static PixelArea Of(const Rect& rect, int surfaceHeight);

    PixelSize corner{0};
    PixelSize size{0};
};

/// Something to draw into. Everything is drawn upside down, so that the first row is the top one as in any texture.
class Surface {
public:
    /// With more than one sample it cannot be read, only resolved.
    explicit Surface(PixelSize size, int samples = 1);

    PixelSize Size() const { return size_; }
    PixelArea Whole() const { return {{0, 0}, size_}; }

    /// Directs drawing to that area and confines it there.
    void Target(const PixelArea& area);
    /// The same with a depth buffer, which is made at the first call.
    void TargetWithDepth(const PixelArea& area);
    void BindTexture() const { glBindTexture(GL_TEXTURE_2D, texture_); }
    /// Binds it, blending neighbouring pixels or not when it is sampled.
    void BindTexture(bool smooth);

    /// Copies an area to the same place on a surface of the same size.
    void ResolveTo(Surface& other, const PixelArea& area) const;
    void CopyToWindow(PixelSize windowSize) const;
    /// As an opaque picture.
    Picture Read() const;

private:
    GlRenderbuffer Attach(GLenum attachment, GLenum format) const;

    PixelSize size_;
    int samples_;
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    std::optional<GlRenderbuffer> sampledColor_;
    std::optional<GlRenderbuffer> depth_;
    bool smooth_ = true;
};

/// Sets how the bound texture is filtered, and what lies beyond its edges.
void SetSampling(GLenum shrinking, GLenum wrap);

}  // namespace hm
