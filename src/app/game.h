#pragma once

#include <functional>

#include "app/command_line.h"
#include "engine/core/application.h"
#include "engine/host/device.h"
#include "engine/host/host_settings.h"

namespace hm {

class FileNotificationCenter;

/// All that a `Game` starts from.
struct GameSetup {
    /// Reads the settings file and makes the data folder. Throws `std::runtime_error` when either fails.
    static GameSetup From(const GameOptions& options);

    Environment environment;
    Device device;
    HostSettings settings;
    std::filesystem::path musicFolder;
    glm::ivec2 screenSize{540, 960};
    /// Empty for none.
    std::string firstScene = "Splash";
    /// Called before the first scene loads, to add what only this host has: a sound device, a browser, more scenes.
    std::function<void()> prepareHost;
};

/// The whole game, put together: the application with its host services, its floors wired and its first scene loaded.
/// On its own it reaches nothing outside the data folder and the music folder.
class Game {
public:
    /// Throws `std::runtime_error` when the data folder is in use or the scene is unknown.
    explicit Game(const GameSetup& setup);
    /// Goes to the background first, as an app on a phone does.
    ~Game();

    /// Lets that much real time pass: one frame, or none while the game is in the background.
    void Advance(double seconds);

private:
    void ProvideHostServices(const GameSetup& setup);

    Application application_;
    FileNotificationCenter* notifications_ = nullptr;
};

}  // namespace hm
