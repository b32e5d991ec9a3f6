#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "engine/input/input.h"

namespace hm {

/// Plays a `Game` as a person would, on a virtual clock and without a display or a sound device.
///
/// The clock stands still while the thread pool is busy and keeps to real time while a transfer is under way, so what
/// a script sees does not depend on the speed of the machine. Points are window pixels from the top left.
class Player {
public:
    struct Clock {
        std::chrono::system_clock::time_point start;
        /// Without one, the rate that the game asks for.
        std::optional<int> framesPerSecond;
    };

    Player(GameSetup setup, Clock clock);
    Player(const Player&) = delete;

    /// Each of these throws `LineError` as soon as a callback of the game has thrown.
    void Step();
    void Wait(double seconds);
    /// False when the condition does not hold within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Type(const std::string& text);
    void PressKey(Key key);

    void SetInBackground(bool inBackground);
    void Restart();
    /// Nothing but `Restart` may follow.
    void Quit();

private:
    void Start();
    double FrameSeconds() const;
    void GiveBackgroundWorkItsTime() const;
    void ThrowIfCallbackThrew();

    GameSetup setup_;
    Clock clock_;
    double elapsedSeconds_ = 0;
    Vec2 pointer_{0};
    std::optional<std::string> exception_;
    std::optional<Game> game_;
};

/// Converts between window pixels from the top left and screen pixels from the bottom left, either way.
Vec2 FlipY(Vec2 point);

}  // namespace hm
