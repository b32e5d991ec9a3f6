#pragma once

namespace hm {

/// Sees to it that an OpenGL ES 3.0 context is current: the host's, or else one of its own that needs no display.
class GlContext {
public:
    /// Throws `GraphicsError` when none can be made.
    GlContext();
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Whether the current context draws on the processor, for want of a graphics card.
    static bool IsSoftware();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace hm
