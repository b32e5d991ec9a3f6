/*
 * Opens the desktop window with its OpenGL ES context and turns SDL's events into calls on the
 * application and the shared `Input`. `PumpEvents` drains the queue and then passes on the size in
 * pixels; pointer events take their own path, where mouse and finger positions become pixels from
 * the bottom left. The members are declared in the order video, window, context, so that they are
 * destroyed in reverse and SDL is shut down last.
 */
#include "engine/platform/host_window.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace hm {
namespace {

constexpr glm::ivec2 smallestSize{180, 320};

glm::ivec2 DefaultSize() {
    constexpr int tallest = 960;
    SDL_Rect desktop{};
    // Leaves a sixteenth of the desktop's height free: 768 usable rows give a window of 405 by
    // 720, while 1080 would give 1012 and are held to 960. If the desktop cannot be measured, 960
    // is used.
    const int height = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(tallest, desktop.h * 15 / 16) : tallest;
    return {height * 9 / 16, height};
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // The keypad's Enter is looked up as Return, so both count as one key. A key without a match
    // is ignored by `HandleKey`.
    return KeyFromName(SDL_GetKeyName(code == SDLK_KP_ENTER ? SDLK_RETURN : code));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym.sym);
    // Holding the back key must not go back through every board.
    if (!key || (event.repeat && key == Key::Escape)) return;
    // Repeats of the other keys go on as further presses.
    Global<Input>().QueueKey(*key, event.state == SDL_PRESSED);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    // A change of size needs no case here, since `PumpEvents` reads the size after each drain.
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return App().SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return App().SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return App().SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            App().SetPaused(false);  // Not every desktop reports that a window was restored.
            return App().SetFocused(true);
    }
}

}  // namespace

// The hints come before the video system starts, because SDL picks its driver then. The driver
// hint has the lowest priority, so an environment variable that names a driver still wins.
HostWindow::Video::Video() {
    // Keeps SDL from asking the X11 window manager to switch off compositing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a touch would arrive a second time as a mouse event, and one tap would queue two
    // presses.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself, SDL falls back on a driver whose windows nobody can see.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
}

HostWindow::Video::~Video() {
    // This ends every SDL subsystem, not just video, so nothing else may still need SDL when the
    // window goes.
    SDL_Quit();
}

HostWindow::HostWindow(const std::string& title, std::optional<glm::ivec2> size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // These attributes must be set before the window is created, since its pixel format is chosen
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 wanted = size.value_or(DefaultSize());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // `context_` stays null when either the window or the context fails, so one test covers both.
    // The members built so far are released by the throw.
    if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));

    SDL_SetWindowMinimumSize(window_.get(), smallestSize.x, smallestSize.y);
    // The driver may refuse this; the window then works without waiting for vertical sync.
    SDL_GL_SetSwapInterval(1);
}

glm::ivec2 HostWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // At least one pixel each way, so that code dividing by the size never meets a zero.
    return glm::max(size, 1);
}

void HostWindow::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: App().RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event.key); break;
            case SDL_TEXTINPUT: Global<Input>().QueueText(event.text.text); break;
            default: HandlePointer(event);
        }
    }
    const glm::ivec2 size = Size();
    Screen::Resize(size.x, size.y);
}

void HostWindow::HandlePointer(const SDL_Event& event) const {
    // The mouse counts in the desktop's points, which need not be pixels, and a finger in shares of the window.
    const auto atShare = [this](float x, float y) { return Vec2(x, 1 - y) * Vec2(Size()); };
    // Goes through shares because points and pixels can differ: x 100 in a window 400 points and
    // 800 pixels wide is a share of 0.25, so pixel 200.
    const auto atPoint = [&](int x, int y) {
        glm::ivec2 points;
        SDL_GetWindowSize(window_.get(), &points.x, &points.y);
        const Vec2 share = Vec2(x, y) / Vec2(points);
        return atShare(share.x, share.y);
    };
    // This member of the union is valid for finger events only. Binding a reference reads nothing,
    // and the id is worked out in a lambda so that only the finger cases read it.
    const auto& finger = event.tfinger;
    // Sixteen bits plus one give ids from 1 to 65536, which fit an `int` and stay clear of the
    // mouse.
    const auto fingerId = [&] { return static_cast<int>(finger.fingerId & 0xffff) + 1; };  // The mouse is 0.

    Input& input = Global<Input>();
    switch (event.type) {
        case SDL_MOUSEMOTION: return input.QueueMove(atPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueuePress(atPoint(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease(atPoint(event.button.x, event.button.y));
            return;
        case SDL_FINGERDOWN: return input.QueuePress(atShare(finger.x, finger.y), fingerId());
        case SDL_FINGERMOTION: return input.QueueMove(atShare(finger.x, finger.y), fingerId());
        case SDL_FINGERUP: return input.QueueRelease(atShare(finger.x, finger.y), fingerId());
    }
}

void HostWindow::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace hm
