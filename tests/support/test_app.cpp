/*
 * Runs an application in steps of virtual time. Each way of running ends in RunFrames, which moves
 * the clock and then runs a frame, so callbacks already see the new time. Log lines and exceptions
 * gather in the fixture and outlive a restart.
 */
#include "support/test_app.h"

#include <thread>

#include <gtest/gtest.h>

#include "engine/core/logbook.h"

namespace hm {

TestApp::TestApp(const std::function<void(Environment&)>& adjust) {
    environment_.dataFolder = folder_.Path();
    environment_.wallClock = [this] { return now; };
    if (adjust) adjust(environment_);
    Start();
}

TestApp::~TestApp() {
    Quit();
}

void TestApp::Start() {
    app_.emplace(environment_);
    app_->Logs().onLine.ConnectForever([this](LogLevel level, std::string_view text) {
        lines_.emplace_back(text);
        if (level == LogLevel::Exception) exceptions_.emplace_back(text);
    });
}

void TestApp::Quit() {
    // The application goes first, so that exceptions logged while it shuts down are still
    // reported.
    app_.reset();
    for (const std::string& text : TakeExceptions()) ADD_FAILURE() << "a callback threw: " << text;
}

void TestApp::Restart() {
    Quit();
    Start();
}

void TestApp::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock takes whole microseconds: 1/60 s becomes 16667, so 60 frames advance it by
        // 1.00002 s.
        now += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(frameSeconds));
        app_->RunFrame(frameSeconds);
    }
}

void TestApp::RunSeconds(double seconds) {
    // Rounding keeps a quotient such as 29.999 from losing a frame.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double passed = 0; !condition(); passed += frameSeconds) {
        if (passed > seconds) return false;
        RunFrames();
    }
    return true;
}

bool TestApp::AwaitInRealTime(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        RunFrames();
    }
    return true;
}

bool TestApp::Logged(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> TestApp::TakeExceptions() {
    return std::exchange(exceptions_, {});
}

}  // namespace hm
