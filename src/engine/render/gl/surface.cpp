/*
 * Wraps a framebuffer that is drawn to, sampled, resolved, read back or shown in the window. A
 * surface with one sample per pixel draws into a texture; a multisampled one uses a renderbuffer
 * and has to be resolved into another surface before it can be sampled. Rows are stored from the
 * picture's top down, while rectangles count y upwards, hence the flips in PixelArea::Of and
 * CopyToWindow.
 */
#include "engine/render/gl/surface.h"

namespace hm {

PixelArea PixelArea::Of(const Rect& rect, int surfaceHeight) {
    // Edges are rounded, not sizes, so adjoining rectangles stay adjoining. On a surface 100 high,
    // (10, 20) to (30, 50) gives the corner (10, 50) and the size (20, 30).
    const PixelSize low(glm::round(rect.min));
    const PixelSize high(glm::round(rect.max));
    return {{low.x, surfaceHeight - high.y}, glm::max(high - low, 0)};
}

void SetSampling(GLenum shrinking, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(shrinking));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

Surface::Surface(PixelSize size, int samples) : size_(size), samples_(samples > 1 ? samples : 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples_ > 0) {
        sampledColor_ = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        return;
    }
    BindTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Clearing obeys the scissor, so the whole surface is targeted first.
    Target(Whole());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Surface::BindTexture(bool smooth) {
    BindTexture();
    if (smooth == smooth_) return;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    smooth_ = smooth;
}

// Works on the bound framebuffer, which must be this surface's own. Colour and depth are capped
// alike, as their sample counts have to match.
GlRenderbuffer Surface::Attach(GLenum attachment, GLenum format) const {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    GlRenderbuffer buffer;
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples_, mostSamples), format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Surface::Target(const PixelArea& area) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(area.corner.x, area.corner.y, area.size.x, area.size.y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.corner.x, area.corner.y, area.size.x, area.size.y);
}

void Surface::TargetWithDepth(const PixelArea& area) {
    Target(area);
    if (depth_) return;
    depth_ = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    // With depth writes off, the clear would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Surface::ResolveTo(Surface& other, const PixelArea& area) const {
    other.Target(area);
    glDisable(GL_SCISSOR_TEST);
    // Target binds for both reading and drawing, so the read binding has to follow it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    const PixelSize from = area.corner;
    const PixelSize to = area.corner + area.size;
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Surface::CopyToWindow(PixelSize windowSize) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The target's y runs from the window's height to 0, which puts the first row at the top.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT,
                      windowSize == size_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture Surface::Read() const {
    Picture picture(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows arrive top first and need no flip. This needs a surface without multisampling, which
    // glReadPixels cannot read.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace hm
