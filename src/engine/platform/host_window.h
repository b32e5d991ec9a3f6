#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;
union SDL_Event;

namespace hm {

/// There is no display to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's resizable window on the desktop. Its OpenGL ES 3.0 context is current for as long as it lives.
class HostWindow {
public:
    /// Without a size, the window is the tallest comfortable one of 9:16. Throws `NoDisplayError`, or
    /// `std::runtime_error` when there is no OpenGL.
    HostWindow(const std::string& title, std::optional<glm::ivec2> size);

    /// In pixels.
    glm::ivec2 Size() const;

    /// Hands what has happened to the application: input, a new size, focus, trips to the background, the wish to quit.
    void PumpEvents();
    /// Shows the frame that has been drawn.
    void Present();

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
    };

    void HandlePointer(const SDL_Event& event) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace hm
