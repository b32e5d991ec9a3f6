/*
 * Runs the game on a clock that moves only when a frame is stepped. Input is queued and then a
 * frame is run to take it in, so playing always comes down to `Step`: it gives background work its
 * time, moves the clock, advances the game, notes the run's figures and throws if a callback has
 * thrown. The elapsed time and the pointer belong to the player, so they carry over a restart.
 */
#include "driver/player.h"

#include <thread>
#include <utility>

#include "content/resources/downloads/download_task_handler.h"
#include "driver/arguments.h"
#include "driver/run_figures.h"
#include "engine/core/logbook.h"
#include "engine/core/screen.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/net/http_transfer.h"

namespace hm {
namespace {

using Seconds = std::chrono::duration<double>;

/// A job that takes longer than this may be waiting for a frame itself.
constexpr Seconds longestJobWait{20};

}  // namespace

Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

Player::Player(GameSetup setup, Clock clock) : setup_(std::move(setup)), clock_(clock) {
    // The hooks capture `this`, which is why a player cannot be copied.
    setup_.environment.wallClock = [this] {
        return clock_.start + std::chrono::round<std::chrono::microseconds>(Seconds(elapsedSeconds_));
    };
    // The caller's own hook is moved into the new one before being replaced, so both run.
    setup_.prepareHost = [this, prepareMore = std::move(setup_.prepareHost)] {
        // Only a listener hears of what throws while the application is being destroyed.
        App().Logs().onLine.ConnectForever([this](LogLevel level, std::string_view text) {
            // Keeps only the first exception, until it has been reported.
            if (level == LogLevel::Exception && !exception_) exception_ = text;
        });
        if (prepareMore) prepareMore();
    };
    Start();
}

void Player::Start() {
    game_.emplace(setup_);
    Step();
}

void Player::Quit() {
    game_.reset();
    ThrowIfCallbackThrew();
}

void Player::Restart() {
    Quit();
    Start();
}

void Player::Step() {
    GiveBackgroundWorkItsTime();
    // Read once, so the clock and the game move by the same amount even if the frame changes the
    // target rate.
    const double seconds = FrameSeconds();
    elapsedSeconds_ += seconds;
    // The clock moves on even after the game has quit, so that a wait still ends.
    if (!App().QuitRequested()) game_->Advance(seconds);
    NoteRunFigures();
    ThrowIfCallbackThrew();
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    const double end = elapsedSeconds_ + seconds;
    while (!condition()) {
        // Ends at the nearest frame: at 10 frames a second, 0.22 seconds take two frames and 0.27
        // take three.
        if (elapsedSeconds_ + FrameSeconds() / 2 > end) return false;
        Step();
    }
    return true;
}

void Player::Press(Vec2 point) {
    Global<Input>().QueuePress(FlipY(pointer_ = point));
    Step();
}

void Player::Move(Vec2 point) {
    Global<Input>().QueueMove(FlipY(pointer_ = point));
    Step();
}

void Player::Release() {
    Global<Input>().QueueRelease(FlipY(pointer_));
    Step();
}

void Player::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // Half a second at 60 frames a second makes 30 moves. There is at least one, so even a drag of
    // 0 seconds reaches `to`.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / FrameSeconds())));
    for (int move = 1; move <= moves; ++move) Move(glm::mix(from, to, static_cast<float>(move) / moves));
    Release();
}

void Player::Type(const std::string& text) {
    Global<Input>().QueueText(text);
    Step();
}

void Player::PressKey(Key key) {
    // Down and up get a frame each, so the game sees the key held in between.
    for (const bool down : {true, false}) {
        Global<Input>().QueueKey(key, down);
        Step();
    }
}

void Player::SetInBackground(bool inBackground) {
    // Leaving takes the focus away before pausing; returning lifts the pause before giving the
    // focus back.
    if (inBackground) App().SetFocused(false);
    App().SetPaused(inBackground);
    App().SetFocused(!inBackground);
    Step();
}

double Player::FrameSeconds() const {
    return 1.0 / clock_.framesPerSecond.value_or(Time::TargetFrameRate());
}

void Player::GiveBackgroundWorkItsTime() const {
    if (App().IsPaused()) return;
    const auto giveUp = std::chrono::steady_clock::now() + longestJobWait;
    while (Global<ThreadPool>().IsBusy() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Transfers move on only in frames, so the frames cannot wait for them; nor for the checks that end them, whose
    // results are taken in frames too.
    if (HttpTransfer::AnyUnderWay() || DownloadTaskHandler::AnyCheckUnderWay()) {
        std::this_thread::sleep_for(Seconds(FrameSeconds()));
    }
}

void Player::ThrowIfCallbackThrew() {
    // Emptied as it is thrown, so one exception is not reported again by the next frame.
    if (exception_) throw LineError("a callback threw: " + *std::exchange(exception_, std::nullopt));
}

}  // namespace hm
