/*
 * Follows the player's own music from end to end: files in the music folder, the list with its
 * search, the analysis, the game and the return to it after a restart. The fixture writes real
 * audio files and drives the boards by scripts, one command to a line. Refused files, a missing
 * permission and leaving in mid-load must each end on a board without a game starting.
 */
#include "analysis/import/custom_song_loader.h"
#include "analysis/import/diy_music_select_wnd.h"
#include "analysis/import/music_scan.h"
#include "analysis/import/song_import.h"
#include "analysis/import/ui_select_diy_item.h"
#include "analysis/songs/diy_sound_data_manager.h"
#include "data/songs/diy_data.h"
#include "engine/host/music_library.h"
#include "engine/storage/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/level_manager.h"
#include "support/audio_files.h"
#include "support/click_track.h"
#include "support/scripted_game.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class OwnMusic : public testing::Test {
protected:
    OwnMusic() { game.GoHome(); }

    fs::path AddSong(const std::string& name, double seconds, int frequency = 8'000, int channels = 1) {
        const fs::path file = game.music.Path() / name;
        WriteAudioFile(file, ClickTrack(seconds, 0.5, frequency, channels));
        return file;
    }

    void Scan() {
        GlobalFunc::GetPerMissionScanning();
        game.Run("wait 1");
    }

    // Clearing first keeps the text of an earlier search out of this one.
    void Search(const std::string& text) { game.Run("tap clearInput\ntap inputField\ntype " + text + "\nwait 0.1"); }

    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& item : FindComponents<UISelectDIYItem>()) names.push_back(item->soundName);
        return names;
    }

    static bool IsStored(std::string_view name) {
        // The record starts blank, so a path that is still empty afterwards means that nothing is
        // stored under the name.
        DIYData record;
        record.GetFromPresis(name);
        return !record.audioPath.empty();
    }

    ScriptedGame game;
};

TEST_F(OwnMusic, ASongIsFoundPlayedToItsEndAndPlayedAgainAfterARestart) {
    AddSong("other.wav", 1);
    AddSong("50% rock|#1 (live?).flac", 31, 48'000);
    game.Run("tap addPlayBtn\nwait 6\ntap collectReward\nwait-board diyMusic\nwait 1");
    Search("ROCK");
    game.Run(
        "tap itemBtn\ntap geneRateBtn\nwait-board gameplay\nautodrive on\nwait 2\ntap-at 270 500\nwait-board gameOver "
        "60");

    game.Run(
        "restart\nwait-board level\nwait 2\ntap closeAd\nwait 1\ntap tab_favourite\nwait 1\ntap playBtn\nwait-board "
        "gameplay");
    EXPECT_EQ(LevelManager::Instance()->playSongData->Name, "50% rock|#1 (live?)");
}

TEST_F(OwnMusic, TheListNeedsThePermissionAndFollowsTheSearch) {
    AddSong("Ballad (live).wav", 1);
    AddSong("Über.wav", 1);
    const fs::path gone = AddSong("gone.wav", 1);
    for (const auto permission : {MusicPermission::Denied, MusicPermission::NotAsked}) {
        Global<MusicLibrary>().permission = permission;
        Scan();
        game.Run("expect board level");
    }
    // Nothing in the test grants the permission after the NotAsked round, so the request made in
    // that round must have done it by now.
    Scan();
    EXPECT_THAT(Shown(), ElementsAre("Ballad (live)", "gone", "Über"));

    // Removed only after the list was built, so the searches below have to notice that the file is
    // gone.
    fs::remove(gone);
    // A bracket is searched for as plain text, not as a pattern.
    Search("(");
    EXPECT_THAT(Shown(), ElementsAre("Ballad (live)"));
    game.Run("tap itemBtn");
    const auto board = DIYMusicSelectWnd::Instance();
    // Case is ignored beyond ASCII too, and the list follows before another frame runs. The
    // selection stays although its item is filtered out.
    board->inputField->SetText("üB");
    EXPECT_THAT(Shown(), ElementsAre("Über"));
    EXPECT_EQ(board->selectItem->soundName, "Ballad (live)");

    Search("gone");
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(FindObject("geneRateBtn"));
    game.Run("expect texts No songs found");
    game.Run("tap cancelSearchBtn");
    EXPECT_THAT(Shown(), ElementsAre("Ballad (live)", "Über"));
    EXPECT_FALSE(board->selectItem);
    game.Run("tap closeBtn\nwait-board level 1");
}

TEST_F(OwnMusic, TheListOrdersNamesAsAPersonWouldLookForThem) {
    // Runs of digits compare as numbers, so 9 comes before 10, and case does not count.
    for (const char* name : {"track 10.wav", "Zebra.wav", "track 9.wav", "apple.wav", "Track 9b.wav", "10 Hz.wav"})
        AddSong(name, 1);
    Scan();
    EXPECT_THAT(Shown(), ElementsAre("10 Hz", "apple", "track 9", "Track 9b", "track 10", "Zebra"));
}

TEST_F(OwnMusic, ARefusedFileLeadsBackToTheListAndStoresNothing) {
    // WriteFileAtomically returns an error, so false means that the file was written.
    ASSERT_FALSE(WriteFileAtomically(game.music.Path() / "empty.mp3", ""));
    ASSERT_FALSE(WriteFileAtomically(game.music.Path() / "corrupt.ogg", "OggS and no more"));
    // Exactly 30 s and exactly 300 s are both refused.
    AddSong("short.wav", 30);
    AddSong("long.wav", 300);
    const fs::path cut = AddSong("truncated.flac", 40);
    fs::resize_file(cut, fs::file_size(cut) / 2);
    const fs::path vanished = AddSong("vanished.wav", 31);
    AddSong("unwritable.wav", 31);
    // A plain file of that name keeps the folder from being made, so the chart cannot be written.
    ASSERT_FALSE(WriteFileAtomically(game.folder.Path() / "DIYNotes", "a file in the folder's place"));
    Scan();

    for (const std::string name : {"empty", "corrupt", "short", "long", "truncated", "vanished", "unwritable"}) {
        SCOPED_TRACE(name);
        Search(name);
        // Deleted between the search and the tap, so the item is still there to be tapped.
        if (name == "vanished") fs::remove(vanished);
        game.Run("tap itemBtn\ntap geneRateBtn\nwait 2\nexpect board diyMusic");
        EXPECT_FALSE(IsStored(name));
    }
    game.Run("expect texts This file is missing or cannot be read");

    CustomSongLoader::PlaySaved("file://" + vanished.string());
    game.Run("wait 2\nexpect board level");
}

TEST_F(OwnMusic, LeavingTheLoadingBoardAtAnyMomentStartsNoSong) {
    const fs::path file = AddSong("song.wav", 30.01);
    // Each round leaves one frame later, from no step at all up to eleven. A load still under way
    // at BackToHomeScene must not open the game afterwards.
    for (int frames = 0; frames < 12; ++frames) {
        CustomSongLoader::PlaySaved("file://" + file.string());
        for (int frame = 0; frame < frames; ++frame) game.player.Step();
        LevelManager::Instance()->BackToHomeScene();
        game.Run("wait 2\nexpect board level");
        ASSERT_FALSE(LevelManager::Instance()->isLevelLoaded) << frames;
    }
    EXPECT_TRUE(IsStored("song")) << "the last rounds must have reached the pause before the game";
}

// Silence gives a chart without rows, which has nothing to play and no end: the player is told so.
TEST_F(OwnMusic, AFileFromAPickerIsConfirmedFirstAndSilenceCannotBePlayed) {
    const fs::path file = game.music.Path() / "picked.wav";
    // 31 s is long enough, so the silence is what makes it unplayable.
    WriteAudioFile(file, Tone(31, 8'000, 1, 0));
    SongImport::Import();
    // Plays the part of the picker, which reports by a message to a named object. Import has to
    // come first so that the object exists.
    const auto hand = [](std::string path) {
        FindObject(SongImport::objectName)->SendMessage(SongImport::exportMessage, path);
    };

    // An empty path opens no board.
    hand("");
    game.Run("expect board level");
    hand(file);
    game.Run("wait 1\nexpect texts picked\ntap closeBtn\nwait 1\nexpect board level");
    hand(file);
    game.Run("wait 1\ntap playBtn\nwait-board loading\nwait-board level 10\nexpect texts This song cannot be played");
}

}  // namespace
}  // namespace hm
