/*
 * Measures the home board: what a frame of scrolling costs with few and with many rows, and how
 * long a new process takes to answer a tap. The second spans two processes: MeasureStart runs the
 * benchmark program again with --start-on, which leads to StartUntilHomeAnswers, and the exit
 * status tells whether the board answered.
 */
#include "engine/core/time.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/ui_queries.h"
#include "game/figures.h"
#include "gameplay/played_game.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/songs/level_wnd.h"

namespace hm {
namespace {

constexpr int mostFramesToStart = 1'000;

/// Swings through the rows in the middle of a list at the speed of a fling.
double ScrollMilliseconds(PlayedGame& game, int rowCount) {
    constexpr float swing = 2'400;
    ListRows rows;
    // The songs repeat to fill the list: with 10 songs, row 13 shows song 3.
    for (int i = 0; i < rowCount; ++i) rows.emplace_back(game.Songs()[i % game.Songs().size()]);
    UIMainList& list = *LevelWnd::Instance()->mainSongList;
    list.InitData(std::move(rows));
    ScrollRect& view = *list.scroller->Object().Get<ScrollRect>();

    Timings frames;
    for (int frame = 0; frame < 2'000; ++frame) {
        // The offset swings up to 2,400 either side of the middle, moving at most 2,400 / 30 = 80
        // per frame.
        view.SetOffset({0, view.MaxOffset().y / 2 + swing * std::sin(static_cast<float>(frame) / 30)});
        frames.Time([&] { game.player.Step(); });
    }
    return frames.Median();
}

}  // namespace

void MeasureList() {
    PlayedGame game;
    const double few = ScrollMilliseconds(game, 32);
    const double many = ScrollMilliseconds(game, 10'000);
    Report("a frame of scrolling 32 songs, undrawn", few, "ms");
    Report("the same with 10,000 songs, as a multiple", many / few, "x", 1.2);
}

void StartUntilHomeAnswers(const char* dataFolder) {
    Game game(ReturningPlayer(dataFolder));
    FramePacer pacer;
    for (int frame = 0; frame < mostFramesToStart; ++frame) {
        game.Advance(pacer.WaitForFrame(Time::TargetFrameRate()));
        Global<Renderer>().DrawFrame();
        Global<Renderer>().Finish();

        const auto windows = WindowManager::Instance();
        if (!windows) continue;
        // A tap queued below shows its effect only after a later Advance, so this is asked anew in
        // each frame. _Exit skips destructors, which keeps the shutdown out of the measured time.
        if (windows->currentBoard == WndName::search) std::_Exit(0);
        if (const auto point = UiQueries::TapPoint(LevelWnd::Instance()->SearchBtn->Object())) {
            Global<Input>().QueuePress(*point);
            Global<Input>().QueueRelease(*point);
        }
    }
    throw std::runtime_error("the home board does not answer");
}

void MeasureStart() {
    Timings starts;
    for (int i = 0; i < 5; ++i) {
        // Made anew for each run, so that no start finds what an earlier one left behind.
        const TempFolder folder;
        const auto command =
            fmt::format("'{}/game_bench' --start-on '{}'", ProgramFolder().string(), folder.Path().string());
        starts.Time([&] {
            if (std::system(command.c_str()) != 0) throw std::runtime_error("the game did not start");
        });
    }
    Report("from the process's start to an answered tap", starts.Median() / 1000, "s", 1.5);
}

}  // namespace hm
