/*
 * Drives a whole game for tests by calling its managers directly and running frames until a
 * condition holds. The constructor brings the game to its home board, Load enters a song, and
 * Begin starts its run, so a test calls them in that order. Every wait goes through WaitFor, which
 * turns a timeout into an exception. The journal that Sent reads lies in the folder that the
 * default constructor gives to the game.
 */
#include "played_game.h"

#include <fstream>

#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/items/note_item.h"
#include "gameplay/road/spawn_node.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr std::time_t noonOnASummerDay = 1781524800;

// A fixed start time, so that what depends on the date comes out the same on every test run.
Player::Clock ClockAt(int framesPerSecond) {
    return {std::chrono::system_clock::from_time_t(noonOnASummerDay), framesPerSecond};
}

}  // namespace

GameSetup ReturningPlayer(const std::filesystem::path& dataFolder) {
    GameSetup setup;
    setup.environment.dataFolder = dataFolder;
    setup.environment.seed = 1;
    setup.prepareHost = [] { DataManager::SetIsFirstPlayInst(1); };
    return setup;
}

PlayedGame::PlayedGame(GameSetup setup, int framesPerSecond) : player(std::move(setup), ClockAt(framesPerSecond)) {}

// folder_ is declared before player, so its path exists when player is built, and it outlives the
// game that writes there.
PlayedGame::PlayedGame(int framesPerSecond) : player(ReturningPlayer(folder_.Path()), ClockAt(framesPerSecond)) {
    WaitForBoard(WndName::level);
    player.Wait(0.5);
}

void PlayedGame::Load(const SongPtr& song) {
    GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
    WaitForBoard(WndName::gameplay);
}

void PlayedGame::Begin() {
    GameManager::Instance()->OnClickStartGameplay();
    WaitFor("the run to begin", IsPlaying);
}

// The rows are swapped between Load and Begin: loading needs the song's own chart, and the run
// must start with the new one.
void PlayedGame::BeginChart(std::vector<NoteData> rows) {
    Load(Songs().front());
    SpawnNode::Instance()->currentNoteDataArray = std::make_shared<const SpawnNode::Rows>(std::move(rows));
    Begin();
    Run().trophyTimeArray.clear();
    Run().FirstGoldTime = 0;
}

void PlayedGame::PauseAndResume(const std::function<void()>& whileStopped) {
    GameManager::Instance()->OnClickSetPause();
    WaitForBoard(WndName::pause);
    player.Wait(0.5);
    GameManager::Instance()->OnClickResume();
    WaitFor("the end of the countdown", [&] {
        // WaitFor's polling doubles as the hook; the check keeps the callback from running once
        // play has resumed.
        if (!IsPlaying()) whileStopped();
        return IsPlaying();
    });
}

// Expects one JSON object on each line and throws on a malformed one. A journal that doesn't exist
// yet gives an empty list.
std::vector<nlohmann::json> PlayedGame::Sent(std::string_view event) const {
    std::vector<nlohmann::json> sent;
    std::ifstream journal(folder_.Path() / "analytics/usage.jsonl");
    for (std::string line; std::getline(journal, line);) {
        nlohmann::json record = nlohmann::json::parse(line);
        if (record.value("event", "") == event) sent.push_back(std::move(record["properties"]));
    }
    return sent;
}

void PlayedGame::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!player.WaitUntil(condition, seconds)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void PlayedGame::WaitForBoard(WndName board, double seconds) {
    const auto isCurrent = [board] {
        // The window manager may not exist yet in the first frames, which counts as not there.
        const auto windows = WindowManager::Instance();
        return windows && windows->currentBoard == board;
    };
    WaitFor(fmt::format("the board {}", ToString(board)), isCurrent, seconds);
}

const std::vector<SongPtr>& PlayedGame::Songs() {
    return SongDataManager::Instance().SongLevelDataSortList;
}

bool PlayedGame::IsPlaying() {
    return GameManager::Instance()->IsPlaying;
}

// The judged row is the one after loadedIndex, so at() throws once the last row is done. Only
// items named 1101 with that row's start time count, and infinity means that none is on the road.
// Multiplying by (1, 0, 1) drops the height.
float DistanceToJudgedNote() {
    const PlayerController& run = PlayedGame::Run();
    const SpawnNode& spawner = *SpawnNode::Instance();
    const auto time = static_cast<float>(spawner.currentNoteDataArray->at(run.loadedIndex + 1).StartTime);
    for (const auto& item : spawner.noteContent->GetAllInChildren<NoteItem>()) {
        if (item->Object().Name() != "1101" || item->startTime != time) continue;
        return glm::length((item->Object().Child(0)->Position() - run.car->Position()) * Vec3(1, 0, 1));
    }
    return std::numeric_limits<float>::infinity();
}

}  // namespace hm
