/*
 * Measures play under auto drive: the logic of each frame and the objects made or destroyed
 * meanwhile, and the resident memory over thirty songs in one process. It also times the building
 * of a long road. Each measurement makes its own game, and loading stays outside the timed work.
 */
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/figures.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/played_game.h"
#include "gameplay/road/spaw_spline.h"
#include "process_memory.h"

namespace hm {
namespace {

/// By then every kind of item has left its pool and come back.
constexpr double warmUpSeconds = 15;

// Goes depth first. The recursion holds a reference to the object and not to its slot in the
// vector, so it does not matter that the vector may reallocate while the children are added.
void Collect(const SceneObject& parent, std::vector<Ref<SceneObject>>& objects) {
    for (const auto& child : parent.Children()) Collect(*objects.emplace_back(child), objects);
}

std::vector<Ref<SceneObject>> AllObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& scene : Global<SceneManager>().Loaded()) Collect(scene->Top(), objects);
    return objects;
}

/// Uses up an id; ids count the objects ever made.
int NextObjectId() {
    const auto probe = SceneObject::Create("probe");
    const int id = probe->Id();
    DestroyImmediate(probe);
    return id;
}

// SongTime is text in milliseconds: "215000" gives 215.
float SecondsOf(const SongPtr& song) {
    return std::stof(song->SongTime) / 1000;
}

}  // namespace

void MeasureLogic() {
    PlayedGame game;
    // Density is notes per second: 600 notes in 120 seconds (5) beat 700 notes in 200 seconds
    // (3.5).
    const SongPtr densest =
        std::ranges::max(game.Songs(), {}, [](const SongPtr& song) { return song->NoteNum / SecondsOf(song); });
    GameManager::Instance()->isAutoDrive = true;
    game.Load(densest);
    game.Begin();
    game.player.Wait(warmUpSeconds);

    // Taken after the warm-up, so that only changes during the measured frames count. A reference
    // from this list that later tests false stands for a destroyed object.
    const auto before = AllObjects();
    const int firstId = NextObjectId();
    Timings frames;
    while (game.IsPlaying() && game.Run().timer < SecondsOf(densest)) frames.Time([&] { game.player.Step(); });

    Report(fmt::format("logic of a frame, median ({})", densest->Name), frames.Median(), "ms", 0.25);
    Report("logic of a frame, 99th percentile", frames.Percentile(99), "ms", 1);
    // The 1 is the second probe itself: if the first had id 500 and play made nothing, the second
    // has 501, and 501 - 500 - 1 = 0.
    Report("objects created in play", NextObjectId() - firstId - 1, "", 0);
    Report("objects destroyed in play", std::ranges::count_if(before, [](const auto& object) { return !object; }), "",
           0);
}

void MeasureRoad() {
    PlayedGame game;
    Timings builds;
    for (int i = 0; i < 9; ++i) {
        game.Load(game.Songs().at(i));
        builds.Time([&] {
            SpawSpline::Instance()->NewInitSpline({300, {60, 140, 220}, {2, 2, 2}});
            game.player.Step();
        });
    }
    Report("road of a 300-second song", builds.Median(), "ms", 50);
}

void MeasureMemory() {
    constexpr int songs = 30;
    constexpr double secondsBetweenPictures = 2;
    PlayedGame game(30);
    GameManager::Instance()->isAutoDrive = true;
    double afterThird = 0;
    for (int played = 1; played <= songs; ++played) {
        game.Load(game.Songs().at(played - 1));
        game.Begin();
        do {
            game.player.Wait(secondsBetweenPictures);
            Global<Renderer>().DrawFrame();
            Global<Renderer>().Finish();
        } while (WindowManager::Instance()->currentBoard == WndName::gameplay);
        game.WaitForBoard(WndName::gameOver);
        // The baseline comes after three songs, which keeps the memory that the first loads take
        // out of the growth. From 200 MB here to 220 MB at the end is 10 %.
        if (played == 3) afterThird = Megabytes("VmRSS:");
    }
    Report("resident memory, peak", Megabytes("VmHWM:"), "MB", 300);
    Report("growth from the 3rd song to the 30th", (Megabytes("VmRSS:") / afterThird - 1) * 100, "%", 15);
}

}  // namespace hm
