/*
 * Turns parsed options into a setup, and a setup into a running game. The constructor claims the
 * data folder, provides the host services, registers scenes, lets the host add its own, wires the
 * floors and loads the first scene, in that order. After that `Advance` delivers due notifications
 * and runs frames, until the destructor sends the application to the background.
 */
#include "app/game.h"

#include <cerrno>

#include <unistd.h>

#include "app/splash_scene.h"
#include "app/wiring.h"
#include "engine/core/screen.h"
#include "engine/host/desktop/desktop_device.h"
#include "engine/host/desktop/file_analytics.h"
#include "engine/host/desktop/file_crash_reporter.h"
#include "engine/host/desktop/file_event_analytics.h"
#include "engine/host/desktop/file_notification_center.h"
#include "engine/host/music_library.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/key_value_store.h"
#include "scenes/scene_list.h"

namespace hm {
namespace {

std::filesystem::path MakeDataFolder(const std::filesystem::path& folder) {
    if (folder.empty()) throw std::runtime_error("there is no home folder; name a data folder with --data");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error for `create_directories`, so write access is tested apart;
    // `errno` is read at once, before another call can change it.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    // An absolute path still holds if the working directory changes later.
    return std::filesystem::absolute(folder);
}

}  // namespace

GameSetup GameSetup::From(const GameOptions& options) {
    GameSetup setup;
    if (!options.settingsFile.empty()) setup.settings = HostSettings::Load(options.settingsFile);
    setup.environment.dataFolder = MakeDataFolder(options.dataFolder);
    setup.environment.verbose = options.verbose;
    setup.device = DesktopDevice();
    setup.musicFolder = options.musicFolder;
    setup.screenSize = options.size.value_or(setup.screenSize);
    setup.firstScene = options.scene;
    return setup;
}

Game::Game(const GameSetup& setup) : application_(setup.environment) {
    // Opening the stores claims the data folder, so it comes before anything else that writes there.
    PlainStore();
    ProvideHostServices(setup);
    Global<Input>();
    RegisterScenes();
    Global<SceneManager>().Register("Splash", BuildSplashScene);
    // The hook runs after the host services, as it may connect to them, and before the check of
    // the first scene's name, as it may register that scene.
    if (setup.prepareHost) setup.prepareHost();
    WireFloors();

    if (setup.firstScene.empty()) return;
    auto& scenes = Global<SceneManager>();
    if (!scenes.IsRegistered(setup.firstScene)) throw std::runtime_error("there is no scene " + setup.firstScene);
    scenes.LoadNow(setup.firstScene);
}

Game::~Game() {
    // The body of the destructor runs while `application_` is still alive, so both changes reach a
    // working application.
    application_.SetFocused(false);
    application_.SetPaused(true);
}

void Game::Advance(double seconds) {
    // Delivery comes before the pause check, so notifications are delivered in the background too.
    notifications_->DeliverDue();
    if (!application_.IsPaused()) application_.RunFrame(seconds);
}

void Game::ProvideHostServices(const GameSetup& setup) {
    Screen::Resize(setup.screenSize.x, setup.screenSize.y);
    Global<Device>() = setup.device;
    Global<HostSettings>() = setup.settings;
    Global<MusicLibrary>().folder = setup.musicFolder;

    application_.Provide<CrashReporter>(std::make_shared<FileCrashReporter>());
    application_.Provide<EventAnalytics>(std::make_shared<FileEventAnalytics>());
    application_.Provide<UsageAnalytics>(std::make_shared<FileUsageAnalytics>());
    application_.Provide<AttributionAnalytics>(std::make_shared<FileAttributionAnalytics>());

    const auto notifications = std::make_shared<FileNotificationCenter>();
    application_.Provide<NotificationCenter>(notifications);
    // A plain pointer that owns nothing: the centre provided above must stay in place for as long
    // as `Advance` is called.
    notifications_ = notifications.get();
}

}  // namespace hm
