#pragma once

#include <sstream>

#include <gmock/gmock.h>

#include "data/state/data_manager.h"
#include "driver/driver.h"
#include "driver/player.h"
#include "engine/core/logbook.h"
#include "engine/format/strings.h"
#include "support/temp_folder.h"

namespace hm {

/// The real game of a returning player, played by script lines. For the suites that link the driver.
class ScriptedGame {
public:
    explicit ScriptedGame(std::string firstScene = "Splash")
        : player({.environment = {.dataFolder = folder.Path()},
                  .musicFolder = music.Path(),
                  .firstScene = std::move(firstScene),
                  .prepareHost = [this] { Prepare(); }},
                 {}) {}

    /// Throws when a line fails.
    void Run(const std::string& script) {
        std::istringstream lines(script);
        driver_.Run(lines, "script");
    }

    /// Waits out the splash.
    void GoHome() { Run("wait-board level\nwait 2"); }

    /// Whether the log has gained that text since the last time it was asked.
    bool WaitForLog(std::string_view text, double seconds = 30) {
        const bool found = player.WaitUntil([&] { return Contains(log_, text); }, seconds);
        log_.clear();
        return found;
    }

private:
    void Prepare() {
        DataManager::SetIsFirstPlayInst(1);
        App().Logs().onLine.ConnectForever([this](LogLevel, std::string_view line) { log_ += line; });
    }

    std::string log_;
    std::ostringstream output_;

public:
    TempFolder folder;
    TempFolder music;
    Player player;

private:
    Driver driver_{player, output_};
};

}  // namespace hm
