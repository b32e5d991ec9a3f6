/*
 * Starts the game on a save that is damaged, has lost its key or lies on a full disk, and checks
 * that the player is told and can still play. Each test gets the same advanced save, does its
 * harm, starts the game and waits for the translated message. An unreadable store must live on
 * under another name, and failed saves must be made good once there is room.
 */
#include "content/localisation/language_manager.h"
#include "data/currency/diamonds_manager.h"
#include "driver/monkey.h"
#include "endurance/endurance.h"
#include "engine/storage/files.h"
#include "engine/ui/events/ui_queries.h"
#include "support/full_disk.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr int savedDiamonds = 1234;

class BadStorage : public testing::Test {
protected:
    // The game that writes this save ends within the call, so a test can change the files before
    // Start.
    BadStorage() { WriteAdvancedSave(folder_.Path(), 1, savedDiamonds); }

    fs::path PathOf(const char* file) const { return folder_.Path() / file; }

    void Start() {
        GameSetup setup;
        setup.environment.dataFolder = folder_.Path();
        game.emplace(setup);
    }

    void WaitUntilTold(const char* key) {
        game->WaitFor(key, [&] {
            // In the first frames there may be no window manager yet, so the wait goes on.
            if (!WindowManager::Instance()) return false;
            const auto texts = UiQueries::VisibleTexts();
            return std::ranges::count(texts, LanguageManager::GetString(key)) > 0;
        });
    }

    /// Goes home and into a run; the long form lets a monkey play in between.
    void Play() {
        Monkey monkey(game->player, 1);
        // In the short form the condition fails at once and the monkey never acts.
        for (int step = 0; IsLongForm() && step < 1'000; ++step) monkey.Act();
        TapTheWayHome(game->player);
        game->Load(game->Songs().front());
        game->Begin();
    }

    static int Diamonds() { return DiamondsManager::Instance()->Diamonds(); }

private:
    TempFolder folder_;

protected:
    // Declared after folder_, so it is destroyed first and still has its folder while it shuts
    // down.
    std::optional<PlayedGame> game;
};

TEST_F(BadStorage, ADamagedStoreIsAnnouncedAndKept) {
    const std::string damaged = "scribble" + ReadFile(PathOf("store.db")).value();
    ASSERT_FALSE(WriteFileAtomically(PathOf("store.db"), damaged));

    Start();
    WaitUntilTold("storage_damaged");
    Play();
    // Compared inside EXPECT_TRUE so that a failure does not print the store's bytes.
    EXPECT_TRUE(ReadFile(PathOf("store-damaged-1.db")) == damaged);
}

TEST_F(BadStorage, ALostKeyIsAnnouncedAndItsStoreKept) {
    const auto store = ReadFile(PathOf("store.db"));
    fs::remove(PathOf("store.key"));

    Start();
    WaitUntilTold("storage_key_lost");
    // Without its key the old store cannot be read, so the game begins with nothing.
    EXPECT_EQ(Diamonds(), 0);
    Play();
    EXPECT_TRUE(ReadFile(PathOf("store-damaged-1.db")) == store);
}

TEST_F(BadStorage, AFullDiskIsAnnouncedAndSavingCatchesUp) {
    {
        const FullDisk fullDisk;
        Start();
        TapTheWayHome(game->player);
        EXPECT_EQ(Diamonds(), savedDiamonds);
        DiamondsManager::Instance()->SetDiamonds(76);
        WaitUntilTold("storage_cannot_save");
        Play();
        // The failed saves have left the stored game as it was.
        game->player.Restart();
        TapTheWayHome(game->player);
        EXPECT_EQ(Diamonds(), savedDiamonds);
        DiamondsManager::Instance()->SetDiamonds(77);
        // This frame runs while the disk is still full. The restart follows as soon as there is
        // room, and 77 must have been stored by the next start.
        game->player.Step();
    }
    game->player.Restart();
    TapTheWayHome(game->player);
    EXPECT_EQ(Diamonds(), 77);

    const FullDisk fullAgain;
    DiamondsManager::Instance()->SetDiamonds(78);
    WaitUntilTold("storage_cannot_save");
}

}  // namespace
}  // namespace hm
