#pragma once

#include "data/currency/diamonds_manager.h"
#include "support/scripted_game.h"

namespace hm {

/// A returning player at the home board, who taps by script lines and has had today's interstitial.
class Screens : public testing::Test {
protected:
    Screens() {
        game_.GoHome();
        DataManager::SetDailyAdShowedTime(DateTime::Now());
    }

    void Run(const std::string& script) { game_.Run(script); }
    void Tap(const std::string& name, double thenSeconds = 0.6) {
        Run(fmt::format("tap {}\nwait {}", name, thenSeconds));
    }
    void WatchAdFrom(const std::string& button) {
        Tap(button, 6);
        Tap("collectReward");
    }
    void Restart() {
        Run("restart");
        game_.GoHome();
    }
    void WaitAtTheStartLine() { Run("enter 1002\nwait-board gameplay\nwait 1.5"); }
    static void Give(int diamonds) { DiamondsManager::Instance()->SetDiamonds(diamonds); }
    /// Whether the log gains that text within that much time, since the last time it was asked.
    bool WaitForLog(std::string_view text, double seconds) { return game_.WaitForLog(text, seconds); }

private:
    ScriptedGame game_;
};

}  // namespace hm
