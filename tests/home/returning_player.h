#pragma once

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "driver/player.h"
#include "support/temp_folder.h"

namespace hm {

/// The whole game, played over several days by someone who has seen the guide song. A line that fails throws.
class ReturningPlayer : public testing::Test {
protected:
    ReturningPlayer() { Launch(0); }

    /// Quits, and starts again on the same data that many days after the first launch. Ends at the home board.
    void Launch(int day);
    /// Runs lines of the script driver.
    void Play(const std::string& script);
    /// Starts the run that waits for its tap and gives it up. Ends when the result board has made its offer.
    void GiveUpRun();
    /// The same for a run of the first song, from any board.
    void PlayBriefly();
    /// A tap can reach an object of that name.
    static bool CanTap(std::string_view name);

    GameSetup setup;

private:
    void CloseAdIfAny();

    TempFolder folder_;
    std::optional<Player> player_;
};

}  // namespace hm
