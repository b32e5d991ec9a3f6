#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "support/temp_folder.h"

namespace hm {

/// A bare application on a fresh data folder and a virtual clock. The test fails if any callback throws.
class TestApp {
public:
    /// `adjust` may change the environment, for instance to name another install folder.
    explicit TestApp(const std::function<void(Environment&)>& adjust = {});
    ~TestApp();

    const std::filesystem::path& DataFolder() const { return environment_.dataFolder; }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `condition` holds; false when it does not within that much virtual time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// The same for work on other threads or processes: frames are paced and the limit is wall time.
    bool AwaitInRealTime(const std::function<bool()>& condition, double seconds = 60);

    /// Quits, and starts again on the same data folder.
    void Restart();

    /// Whether a line of the log contains the text.
    bool Logged(std::string_view text) const;
    /// The exceptions that callbacks have thrown, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

    double frameSeconds = 1.0 / 60;
    /// The wall clock, which advances with the frames. It starts at noon UTC on 15 June 2026.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1781524800);

private:
    void Start();
    void Quit();

    TempFolder folder_;
    Environment environment_;
    std::vector<std::string> lines_;
    std::vector<std::string> exceptions_;
    std::optional<Application> app_;
};

}  // namespace hm
