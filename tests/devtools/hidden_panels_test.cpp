/*
 * Opens the hidden panels as a tester would, with eight taps on a label, and checks that their
 * commands and controls change the running game. Steps within a test build on each other: go home,
 * open the panel, then give commands, whose effects are mostly read from the managers and
 * components they act on. Malformed input is mixed in with the good to show that it changes
 * nothing.
 */
#include "analysis/charts/chart_rows.h"
#include "content/localisation/language_manager.h"
#include "data/cars/car_data_manager.h"
#include "data/currency/diamonds_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "devtools/console/settings_console.h"
#include "devtools/panels/back_door_manager.h"
#include "devtools/panels/supper_setting_in_game.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/bloom.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "support/scripted_game.h"

namespace hm {
namespace {

class HiddenPanels : public testing::Test {
protected:
    // The closing second does not reset the count of taps: seven, the pause and one more still
    // make eight.
    void Tap(const std::string& name, int times) {
        while (times-- > 0) game.Run("tap " + name);
        game.Run("wait 1");
    }

    // Needs the command panel to be open already.
    void Command(const std::string& text) { game.Run("tap gmInput\ntype " + text + "\ntap commandButton"); }

    ScriptedGame game;
};

TEST_F(HiddenPanels, EightTapsOnTheVersionOpenTheConsole) {
    game.GoHome();
    game.Run("tap Setting/UnSelect\nwait 1");
    Tap("version", 7);
    EXPECT_FALSE(FindObject("RootPanel"));
    Tap("version", 1);
    game.Run("tap ButtonOk\nwait 1\ntap consoleInput\ntype language@2\ntap ButtonOk\nwait 2");
    EXPECT_FALSE(FindObject("RootPanel"));

    LanguageManager::UseLanguage("Turkish");
    FindObject("debugLanguage")->SetActive(false);
    FindComponent<SettingsConsole>()->debugLanguage->Object().SetActive(true);
    // A drag that starts on the button moves it and must not count as a tap, so the language
    // stays. The tap at the drag's end point then proves that the button is there.
    game.Run("drag 420 330 200 600 0.5\nwait 1\nexpect language Turkish");
    game.Run("tap-at 200 600\nexpect language Hindi\ntap switchObject\nexpect language Arabic");

    const auto console = FindComponent<SettingsConsole>();
    // Each text meets the state that the one before left: the first two do not show the counter,
    // the third does although it ends in 0, and the last hides it again.
    for (const auto& [text, shown] : {std::pair{"fps", false}, {"FPS@1", false}, {"fps@x@0", true}, {"fps@0", false}}) {
        console->DebugConsoleListener(text);
        EXPECT_EQ(console->debugFps->IsActive(), shown) << text;
    }
}

TEST_F(HiddenPanels, EightTapsOnTheCrownsOpenTheCommands) {
    game.GoHome();
    Tap("trophyRes", 7);
    EXPECT_FALSE(FindObject("superSetting"));
    Tap("trophyRes", 1);

    const int diamonds = DiamondsManager::Instance()->Diamonds();
    for (const char* text : {"diamonds@25", "diamonds@lots", "diamonds@2147483647", "nonsense"}) Command(text);
    game.Run("tap AddDiamondBtn");
    // 25 come from the first command and 1000 from the button. The word is no number, and the
    // largest int would overflow on top of what is already there, so neither adds anything.
    EXPECT_EQ(DiamondsManager::Instance()->Diamonds(), diamonds + 1025);

    const auto unlocked = [](int carId) { return CarDataManager::Instance().GetItem(carId)->IsUnLock() == 1; };
    // No car has the id 9, and 3010 has to stay locked until allcars further down.
    for (const char* text : {"car@3003", "car@9", "milecars"}) Command(text);
    EXPECT_TRUE(unlocked(3003) && unlocked(3005) && !unlocked(3010));
    // Two commands in one text, and both must take effect.
    Command("freediy allsongs");
    EXPECT_TRUE(GameManager::Instance()->DiyAds);
    EXPECT_EQ(SongDataManager::Instance().GetLastItem()->IsUnLock(), 1);

    for (const char* text : {"allcars", "rank4", "offset@-0.25", "channel@2", "channel@4", "revenue"}) Command(text);
    EXPECT_TRUE(unlocked(3010));
    EXPECT_EQ(Global<ChartOptions>().diyNoteRank, 4);
    // A float holds -0.25 exactly, so the comparison needs no tolerance.
    EXPECT_EQ(DataManager::ChangeTime(), -0.25f);
    EXPECT_EQ(PlainStore().GetString("OtherChannel"), "adi11.4.3");
    EXPECT_NEAR(ParseDouble(DataManager::PlayerRevenue()).value(), 0.08, 1e-6);
    EXPECT_FALSE(FindObject("qdText"));
    // Without a number the command shows the selected channel, which was not on the screen before.
    Command("channel");
    game.Run("expect texts " + GameManager::SelectedChannel());
}

TEST_F(HiddenPanels, TheControlsActOnTheLoadedLevel) {
    // Stored before the level is loaded, to show that its camera's bloom takes up a saved value.
    PlainStore().SetFloat("bloom_radius", 3);
    game.GoHome();
    game.Run("enter 1002\nwait-board gameplay\nwait 2");
    BackDoorManager::OnBloomDebug();
    game.Run("wait 0.1\ntap intensity");
    const SceneObject& camera = Camera::Main()->Object();
    EXPECT_EQ(camera.Get<Bloom>()->radius, 3);
    // The tap sets the slider by its position, hence the tolerance; the stored value must match
    // the camera's exactly.
    EXPECT_NEAR(camera.Get<Bloom>()->intensity, 2, 0.05);
    EXPECT_EQ(PlainStore().GetFloat("bloom_intensity"), camera.Get<Bloom>()->intensity);
    BackDoorManager::Instance()->bloom.group->Object().Find("Half")->Get<Toggle>()->SetIsOn(true);
    EXPECT_FALSE(camera.Get<Bloom>()->Enabled());

    // Three heights in a ring: the fourth tap is back at the first.
    for (const float height : {0.85f, 1.2f, 0.6f, 0.85f}) {
        Tap("switchCamera", 1);
        EXPECT_EQ(camera.LocalPosition().y, height);
    }
    game.Run("tap speedUp/5\ntap autoToggle\ntap openTuning");
    EXPECT_EQ(Time::Scale(), 5);
    EXPECT_TRUE(GameManager::Instance()->isAutoDrive);

    game.Run("tap line2/input\ntype 0.75\nkey return\nexpect texts BackRotationSpeed:0.75");
    const auto tuning = FindComponent<SupperSettingInGame>();
    // Only the first text is a full vector. The other two, one short of a number and one with a
    // letter, must be refused whole, so the result is not (4, 5, 3).
    for (const char* typed : {"1,2,3", "4,5", "4,5,x"}) {
        tuning->inputfields[11]->SetText(typed);
        tuning->EnsureButton(11);
    }
    EXPECT_EQ(PlayerController::Instance()->CarScript->ShakePosition, Vec3(1, 2, 3));
    EXPECT_EQ(tuning->texts[11]->GetText(), "ShakePosition:(1.00, 2.00, 3.00)");
}

}  // namespace
}  // namespace hm
