/*
 * Opens the engine's test scene in a desktop window, with the game's own command-line options, and
 * logs size changes and pauses.
 */
#include "app/desktop_game.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "showcase/showcase_scene.h"

namespace hm {
namespace {

void PrepareShowcase() {
    Global<SceneManager>().Register("Showcase", BuildShowcaseScene);
    // The lambda keeps the last size it saw. That starts at zero, so the first check after frame 1
    // logs the initial size, and later ones log only a change.
    App().At(Phase::EndOfFrame).ConnectForever([reported = Vec2(0)]() mutable {
        if (Time::FrameCount() > 1 && std::exchange(reported, Screen::Size()) != Screen::Size()) {
            Log::Info("showing {}x{}", Screen::Width(), Screen::Height());
        }
    });
    App().onPause.ConnectForever([](bool paused) { Log::Info("paused: {}", paused); });
}

}  // namespace
}  // namespace hm

int main(int argc, char** argv) {
    using namespace hm;

    GameOptions options;
    options.scene = "Showcase";
    CommandLine commandLine("showcase", "Shows the engine's test scene in the game's window.");
    options.AddTo(commandLine);
    return commandLine.Main(argc, argv, [&](const std::string&) {
        // Built inside the callback, so that it takes the options as they stand when Main calls
        // it.
        GameSetup setup = GameSetup::From(options);
        setup.prepareHost = PrepareShowcase;
        PlayOnDesktop(setup, options.size);
    });
}
