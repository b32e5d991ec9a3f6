/*
 * Starts the game on a simulated clock and a temporary data folder, and turns short scripts into
 * the steps that the tests share. Launch must come before the rest, since Play needs a player.
 */
#include "returning_player.h"

#include <iostream>
#include <sstream>

#include "data/state/data_manager.h"
#include "driver/driver.h"
#include "engine/ui/events/ui_queries.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/lists/ui_song_item.h"

namespace hm {
namespace {

constexpr std::time_t noonOnASummerDay = 1781524800;
constexpr int framesPerSecond = 20;

}  // namespace

void ReturningPlayer::Launch(int day) {
    setup.environment.dataFolder = folder_.Path();
    setup.environment.seed = 1;
    setup.prepareHost = [] { DataManager::SetIsFirstPlayInst(1); };
    const auto start = std::chrono::system_clock::from_time_t(noonOnASummerDay) + std::chrono::days(day);
    // Destroys the previous player before it builds the next, so the old game has quit before the
    // new one opens the same folder.
    player_.emplace(setup, Player::Clock{start, framesPerSecond});
    Play("wait-board level\nwait 3");
    CloseAdIfAny();
}

void ReturningPlayer::Play(const std::string& script) {
    std::istringstream lines(script);
    Driver(*player_, std::cout).Run(lines, "script");
}

void ReturningPlayer::GiveUpRun() {
    Play(R"(tap startGameplayButtonObject
            wait 2.5
            tap pauseButton
            wait 0.5
            tap returnButton
            wait-board gameOver
            wait 1)");
    // An ad would cover the result board; the two seconds after it let the board make its offer.
    CloseAdIfAny();
    Play("wait 2");
}

void ReturningPlayer::PlayBriefly() {
    StartSong(GameManager::GetSongIdData(1001));
    Play("wait-board gameplay\nwait 1");
    // A recommended car would cover the start button that GiveUpRun taps first.
    if (CanTap("Nothanks_button")) Play("tap Nothanks_button\nwait 0.5");
    GiveUpRun();
}

bool ReturningPlayer::CanTap(std::string_view name) {
    return std::ranges::any_of(UiQueries::Tappables(), [&](const auto& found) { return found.object->Name() == name; });
}

void ReturningPlayer::CloseAdIfAny() {
    if (CanTap("closeAd")) Play("tap closeAd\nwait 0.5");
}

}  // namespace hm
