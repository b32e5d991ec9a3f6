/*
 * Opens the window, builds the game around its size and runs the frame loop until quitting is
 * requested. Each turn waits for the pacer, pumps window events, advances the game and, unless it
 * is paused, draws and presents. Desktop services are added through the setup's `prepareHost`
 * hook, so they exist before the first scene loads.
 */
#include "app/desktop_game.h"

#include <random>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/host/desktop/desktop_links.h"
#include "engine/host/desktop/rumble_vibrator.h"
#include "engine/host/notification_center.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/host_window.h"
#include "engine/render/renderer.h"

namespace hm {
namespace {

constexpr int backgroundPollsPerSecond = 10;

void ProvideDesktopServices() {
    if (!Global<AudioSystem>().OpenDevice()) Log::Info("[Audio] There is no sound device");
    App().Provide<Links>(std::make_shared<DesktopLinks>());
    App().Provide<Vibrator>(std::make_shared<RumbleVibrator>());
    Global<NotificationCenter>().received.ConnectForever(
        [](const ScheduledNotification& due) { NotifyDesktop(due.notification.title, due.notification.text); });
}

HostWindow OpenWindow(std::optional<glm::ivec2> size) {
    try {
        return {"Harrowmede", size};
    } catch (const NoDisplayError& error) {
        throw std::runtime_error(
            fmt::format("there is no display ({}); harrowmede-drive plays the game without one", error.what()));
    }
}

void ShowFrame(HostWindow& window) {
    auto& renderer = Global<Renderer>();
    renderer.DrawFrame();
    renderer.Present(window.Size().x, window.Size().y);
    window.Present();
}

}  // namespace

void PlayOnDesktop(GameSetup setup, std::optional<glm::ivec2> size) {
    HostWindow window = OpenWindow(size);
    setup.screenSize = window.Size();
    setup.environment.seed = std::random_device()();
    // The caller's hook is moved into the new one and runs after the desktop services, so it can
    // build on them.
    setup.prepareHost = [prepareMore = std::move(setup.prepareHost)] {
        ProvideDesktopServices();
        if (prepareMore) prepareMore();
    };

    // The window is declared first and so outlives the game, as locals are destroyed in reverse
    // order.
    Game game(setup);
    FramePacer pacer;
    while (!App().QuitRequested()) {
        // A paused game still turns about ten times a second, so events are read and due
        // notifications delivered.
        const double seconds =
            pacer.WaitForFrame(App().IsPaused() ? backgroundPollsPerSecond : Time::TargetFrameRate());
        window.PumpEvents();
        game.Advance(seconds);
        if (!App().IsPaused()) ShowFrame(window);
    }
}

}  // namespace hm
