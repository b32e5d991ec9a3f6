#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/signal.h"

namespace hm {

class Logbook;

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// What an `Application` is given by the world outside. Host services are handed in through `Provide`.
struct Environment {
    std::filesystem::path dataFolder;                       ///< The persistent data folder; it must exist.
    std::filesystem::path installFolder = ProgramFolder();  ///< Holds `assets` and the built-in `content`.
    std::uint32_t seed = 1;
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
    bool verbose = false;
};

/// The steps of a frame, in order. `Fixed` and `Contacts` repeat for each fixed step that is due.
enum class Phase {
    Input,   ///< Devices, transfers and workers hand in what has arrived.
    Events,  ///< The interface reacts to the input.
    Scenes,  ///< Scenes load and unload.
    Start,
    Fixed,
    Contacts,
    Update,
    Coroutines,  ///< Resumed coroutines and delayed calls.
    Tweens,      ///< Tweens and animators.
    LateUpdate,
    Visuals,  ///< What follows the final placement: virtual cameras, particles, trails.
    Layout,
    Render,
    EndOfFrame,
    Destroy,
    Commit,
    Count
};

/// The one owner of the scenes, clocks, stores, singletons and every other value that looks static to the game.
/// There is one at a time, and destroying it leaves nothing behind.
class Application {
public:
    explicit Application(Environment environment);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application, or null.
    static Application* Current();

    const Environment& Env() const { return environment_; }
    Logbook& Logs() { return *logbook_; }

    /// Runs one frame, `realSeconds` after the previous one.
    void RunFrame(double realSeconds);

    /// The engine's systems hook into the frame here, usually from the constructor of a `Global`.
    Signal<>& At(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    /// The host reports trips to the background and changes of focus.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return paused_; }
    Signal<bool> onPause;
    Signal<bool> onFocus;

    /// Asks the host to end the application after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// Raised first thing by the destructor. A last `Phase::Commit` follows, and then the globals go, newest first.
    Signal<> onQuit;

    /// Makes `value` the application's `Global<T>()`. Call it before the first use of that global.
    template <class T>
    T& Provide(std::shared_ptr<T> value) {
        return *static_cast<T*>(Store(SlotOf<T>(), std::move(value)));
    }

    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot < globals_.size() && globals_[slot]) return *static_cast<T*>(globals_[slot]);
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    void* Store(std::size_t slot, std::shared_ptr<void> value);
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void RunPhases(Phase first, Phase last);

    Environment environment_;
    std::unique_ptr<Logbook> logbook_;
    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> phases_;
    std::vector<void*> globals_;                                        // By slot.
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> owned_;  // In order of creation.
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
};

/// The running application; an exception when there is none.
Application& App();

/// The application's one `T`: the provided one, or else one made at first use. Main thread only.
template <class T>
T& Global() {
    return App().Get<T>();
}

}  // namespace hm
