/*
 * Gives the endurance tests a save with some progress, a way home from any board and a child
 * process that is meant to die. The save is made by a real game through its own managers, so it
 * has the form that the game writes. The way home is a random walk that prefers likely exits to a
 * fixed route. The generators have fixed seeds, so the same screens get the same taps.
 */
#include "endurance/endurance.h"

#include <random>

#include <sys/wait.h>
#include <unistd.h>

#include "data/cars/car_data_manager.h"
#include "data/currency/diamonds_manager.h"
#include "data/state/data_manager.h"
#include "engine/core/screen.h"
#include "engine/format/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/ui_queries.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {
namespace {

/// At a second each, enough to sit through a song that cannot be left.
constexpr int mostTapsHome = 400;

bool IsAtHome() {
    const auto windows = WindowManager::Instance();
    // The button has a tap point only while nothing covers it, which rules out an open popup.
    return windows && windows->currentBoard == WndName::level &&
           UiQueries::TapPoint(LevelWnd::Instance()->SearchBtn->Object());
}

bool LooksLikeAWayOut(const UiQueries::Tappable& target) {
    const std::string name = ToLowerAscii(target.object->Name());
    constexpr std::array words{"back", "cancel", "close", "home", "leave", "pausebutton", "return", "songs", "thanks"};
    return std::ranges::any_of(words, [&](const char* word) { return Contains(name, word); });
}

}  // namespace

bool IsLongForm() {
    // Being set is enough: even an empty value or 0 asks for the long form.
    return std::getenv("HARROWMEDE_LONG_FORM") != nullptr;
}

void WriteAdvancedSave(const std::filesystem::path& dataFolder, std::uint32_t seed, int diamonds) {
    PlayedGame game(ReturningPlayer(dataFolder));
    TapTheWayHome(game.player);

    std::mt19937 random(seed);
    int crowns = 0;
    for (const SongPtr& song : game.Songs()) {
        // Seed 0 skips every song, seed 1 keeps those that draw a 0, about a quarter, and seed 4
        // keeps them all.
        if (random() % 4 >= seed % 5) continue;  // From none of the songs to all.
        song->SetIsUnLock(1);
        song->SetCrownNum(static_cast<int>(random() % 4));
        crowns += song->CrownNum();
    }
    for (const auto& [group, cars] : CarDataManager::Instance().GetCarGroups()) {
        for (const CarPtr& car : cars) {
            if (random() % 3 < seed % 4) car->SetIsUnLock(1);
        }
    }
    DiamondsManager::Instance()->SetDiamonds(diamonds);
    // The total is the sum of the songs' crowns, so the two agree.
    DiamondsManager::Instance()->SetTrophy(crowns);
    DataManager::SetMileage(static_cast<float>(random() % 200));
    DataManager::SetPlayerAllPlaySongNumber(crowns);
}

void TapTheWayHome(Player& player) {
    std::mt19937 random;
    for (int taps = 0; taps < mostTapsHome; ++taps) {
        player.Wait(1);
        // A random tap can hit a button that quits the game.
        if (App().QuitRequested()) player.Restart();
        if (IsAtHome()) return;

        auto targets = UiQueries::Tappables();
        // Four times in five only likely exits stay in the list. The fifth draw allows any target,
        // which breaks a loop between exits that lead nowhere.
        if (std::ranges::any_of(targets, LooksLikeAWayOut) && random() % 5 != 0)
            std::erase_if(targets, std::not_fn(LooksLikeAWayOut));
        // With nothing to tap, the middle of the screen may still move things on.
        player.Tap(targets.empty() ? Screen::Size() / 2.f : FlipY(targets[random() % targets.size()].point));
    }

    std::vector<std::string> names;
    for (const auto& target : UiQueries::Tappables()) names.push_back(target.object->Name());
    throw std::runtime_error(fmt::format("no taps lead home from the board {}, which offers: {}",
                                         ToString(WindowManager::Instance()->currentBoard), Join(names, " ")));
}

bool KilledInItsSession(const std::function<void()>& session) {
    // A fork copies only the calling thread, so the session should create its game itself.
    const pid_t child = fork();
    if (child == 0) {
        try {
            session();
            fmt::print(stderr, "the session ended without its kill\n");
        } catch (const std::exception& error) {
            fmt::print(stderr, "before the kill: {}\n", error.what());
        }
        // Leaves without the exit handlers that the child has copied from the test program. The
        // status of 1 tells the parent that there was no kill.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace hm
