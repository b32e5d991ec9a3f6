#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/render/picture.h"

namespace hm {

/// Thrown when OpenGL ES 3.0 is not to be had, or a shader does not load.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the last drawn frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the live cameras and overlays; reached through `Global<Renderer>()`. Nothing draws by itself: the host calls
/// `DrawFrame` and `Present` for a window, and `Capture` for a picture.
///
/// The first frame adopts the OpenGL ES 3.0 context that is current, which must then outlive the renderer. With none
/// current, the renderer makes one of its own that needs no display.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws everything into an offscreen frame of the screen's size.
    void DrawFrame();
    /// Copies the frame to the window's surface, of that size in pixels; the host then swaps.
    void Present(int surfaceWidth, int surfaceHeight);
    /// Waits until the frame is really drawn, for measurements.
    void Finish();

    /// Draws a frame and reads it back.
    Picture Capture();
    /// The same into a file; false when it cannot be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) { return Capture().SavePng(file); }

    FrameStats Stats() const;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace hm
