#include "analysis/import/diy_music_select_wnd.h"
#include "engine/ui/canvas/rect_transform.h"
#include "framework/notices/toast_wnd.h"
#include "support/audio_files.h"
#include "support/click_track.h"
#include "support/scripted_game.h"

namespace hm {
namespace {

Rect ScreenRectOf(SceneObject& object) {
    return RectTransform::Of(object).ScreenRect();
}

// The toast that refuses a song lies clear of the board's own hint, which would otherwise show through it.
TEST(SongChoice, TheRefusalOfAShortSongCanBeRead) {
    ScriptedGame game;
    game.GoHome();
    WriteAudioFile(game.music.Path() / "short.wav", ClickTrack(20, 0.5, 8'000, 1));
    // The first toast of a launch is never shown.
    game.Run(
        "tap addPlayBtn\nwait 6\ntap collectReward\nwait-board diyMusic\nwait 1\n"
        "tap itemBtn\ntap geneRateBtn\nwait 3\ntap itemBtn\ntap geneRateBtn\nwait 0.2\n"
        "expect texts The song must last between 30 seconds and 5 minutes");

    const Rect toast = ScreenRectOf(FindComponents<ToastWnd>().at(0)->Object());
    const Ref<SceneObject> hint = FindComponents<DIYMusicSelectWnd>().at(0)->Object().Find("page/hint");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(toast.Intersection(ScreenRectOf(*hint)).IsEmpty());
}

}  // namespace
}  // namespace hm
