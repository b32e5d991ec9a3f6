/*
 * Lets a seeded monkey act on a running game, one test per seed. The seed also picks the save,
 * locale, screen height and the last argument of the game. After each step the balances and
 * mileage must not be negative, and an exception ends the test with its step number.
 */
#include "driver/monkey.h"

#include "data/currency/diamonds_manager.h"
#include "data/state/data_manager.h"
#include "endurance/endurance.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "gameplay/flow/game_manager.h"
#include "support/audio_files.h"
#include "support/click_track.h"

namespace hm {
namespace {

constexpr int stepsBetweenWaysHome = 250;
constexpr int stepsBetweenPictures = 25;
constexpr int stepsBetweenRestarts = 400;

class RandomPlay : public testing::TestWithParam<int> {};

// Odd seeds begin as a new player, even ones from an advanced save.
TEST_P(RandomPlay, BreaksNothingAndLeavesAWayHome) {
    const int seed = GetParam();
    const TempFolder folder;
    // The last argument grows with the square of the seed: seed 4 passes 2 and 4000, seed 20
    // passes 10 and 100000.
    if (seed % 2 == 0) WriteAdvancedSave(folder.Path(), seed / 2, 250 * seed * seed);
    const TempFolder music;
    WriteAudioFile(music.Path() / "pulse.wav", ClickTrack(40, 0.47, 22'050));
    ASSERT_FALSE(WriteFileAtomically(music.Path() / "broken.mp3", "no audio"));

    GameSetup setup;
    setup.environment.dataFolder = folder.Path();
    setup.environment.seed = seed;
    setup.musicFolder = music.Path();
    setup.device.locale = std::array{"zh-CN", "en-US", "de-DE", "ar-EG", "hi-IN"}[seed % 5];
    setup.screenSize.y = seed % 3 == 0 ? 1260 : 960;
    // A remainder of 3 needs an odd seed, so 60 is paired only with new players.
    PlayedGame game(setup, seed % 4 == 3 ? 60 : 30);
    Monkey monkey(game.player, seed);

    // A short run ends on its single way home at step 250, before the first restart would be due;
    // a long one restarts 12 times.
    const int steps = IsLongForm() ? 5'000 : stepsBetweenWaysHome;
    for (int step = 1; step <= steps; ++step) {
        // A monkey cannot drive, and would never see a song's end.
        if (const auto flow = GameManager::Existing()) flow->isAutoDrive = step / 100 % 2 == 1;
        try {
            monkey.Act();
            if (IsLongForm() && step % stepsBetweenPictures == 0) Global<Renderer>().DrawFrame();
            if (step % stepsBetweenWaysHome == 0) TapTheWayHome(game.player);
            // Also puts away the developer panel, whose many controls would take most of the taps.
            if (step % stepsBetweenRestarts == 0) game.player.Restart();
        } catch (const std::exception& error) {
            FAIL() << "step " << step << ": " << error.what();
        }
        // Without a manager the mileage check is skipped too.
        const auto balances = DiamondsManager::Instance();
        if (!balances) continue;
        ASSERT_GE(balances->Diamonds(), 0) << "step " << step;
        ASSERT_GE(balances->Trophy(), 0) << "step " << step;
        ASSERT_GE(DataManager::Mileage(), 0) << "step " << step;
    }
    game.player.Quit();
}

// Range leaves out its end: seeds 1 to 20 in long form, otherwise 1 and 2, one of each kind of
// player.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, IsLongForm() ? 21 : 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace hm
