/*
 * Turns a song record into a playable level. LoadLevel sets the car's speed and starts the SetUp
 * coroutine, which reads the chart, hands its rows and totals to the spawner, the player and the
 * HUD, then lays the road and reports the start. usedNotes_ carries the chart between these steps,
 * so reading has to come before handing over. A chart or road that fails passes control to
 * LevelManager::AbandonLevel, while success shows in loadfinish, which LevelManager's load task
 * polls.
 */
#include "gameplay/flow/game_level.h"

#include "analysis/songs/diy_sound_asset.h"
#include "content/resources/resource_manager.h"
#include "data/constants/const.h"
#include "data/songs/note_data_manager.h"
#include "data/state/data_manager.h"
#include "data/state/game_data_manager.h"
#include "data/table/table_parser.h"
#include "engine/scene/templates.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/graphics/text.h"
#include "framework/pools/object_pool.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/item_code.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/road/spawn_node.h"
#include "screens/home/settings/settings.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

// Used in place of Settings::GameCarSpeed() when the guide song itself is played.
constexpr float guideSongSpeed = 15;

}  // namespace

// The kinds exclude one another within a row: two notes and a coin add one note and no coins,
// while three coins without a note add three coins. A cup row adds its time once, however many
// lanes hold a cup.
ChartCounts CountChart(const std::vector<NoteData>& rows) {
    ChartCounts counts;
    for (const NoteData& row : rows) {
        const auto lanesWith = [&](int code) { return static_cast<int>(std::ranges::count(row.Lines(), code)); };
        if (lanesWith(ItemCode::note) > 0) {
            ++counts.notes;
        } else if (lanesWith(ItemCode::coins) > 0) {
            counts.coins += lanesWith(ItemCode::coins);
            // Zero means that no time has been recorded yet, so later coin rows leave the recorded
            // time alone.
            if (counts.firstCoinMilliseconds == 0) counts.firstCoinMilliseconds = static_cast<float>(row.StartTime);
        } else if (lanesWith(ItemCode::cup) > 0) {
            counts.cupTimes += (counts.cupTimes.empty() ? "" : ",") + std::to_string(row.StartTime);
        }
    }
    return counts;
}

// True says that the set-up was started, not that it worked.
bool GameLevel::LoadLevel(SongPtr data) {
    // Cleared before the song is checked, so the cup times of an earlier run do not outlive a
    // failed start.
    GameplayWnd::Instance()->CupTime.clear();
    const auto game = GameManager::Instance();
    // A custom song borrows the guide song's id, but not its speed.
    const bool isGuideSong = game->currentSongId == game->GuideSongID && data && data->diyType == 0;
    PlayerController::Instance()->sf->followSpeed = isGuideSong ? guideSongSpeed : Settings::GameCarSpeed();

    // The record is moved only now, because isGuideSong above still reads it.
    playSongData = std::move(data);
    if (!playSongData) return false;
    // Lowered before SetUp starts, since HandOverChart raises it again and a stale true would let
    // the loader go on too early.
    loadfinish = false;
    StartCoroutine(SetUp());
    return true;
}

// Works in two parts around a short wait. The chart is handed over before the wait, so loadfinish
// is already true while the road is still to come.
Task GameLevel::SetUp() {
    try {
        ReadChart();
    } catch (const TableError& error) {
        co_return LevelManager::Instance()->AbandonLevel(error.what());
    }
    // Without rows there is nothing to play and no end to the road: the run would end at once in a paid result.
    if (usedNotes_.empty()) co_return LevelManager::Instance()->AbandonLevel("its chart has no rows");
    HandOverChart();
    ObjectPool::CreatePool(GameplayWnd::Instance()->addScore->Object(), 3);

    co_await WaitSeconds{0.2};

    // From here on the chart is known to have rows, but the level can still be abandoned if the
    // road fails.
    GameDataManager::Instance()->SetPlaySongId(playSongData->SongId);
    if (!SpawSpline::Instance()->InitSpline())
        co_return LevelManager::Instance()->AbandonLevel("no road fits its record");
    // Reported only once the road stands, so a song abandoned above does not count as started.
    ReportReady();
    Instantiate(Global<Templates>().Load("RTCamera"), Object().OwnScene().Top());
}

// A common song takes its rows from the table under Const::NotePath and gets its audio through a
// callback. A custom song parses its stored text and copies the recorded clip at once. If neither
// way yields rows, usedNotes_ stays empty and SetUp abandons the level.
void GameLevel::ReadChart() {
    auto& charts = NoteDataManager::Instance();
    // Without this, a chart that fails to load would leave the previous song's rows in play.
    usedNotes_.clear();
    if (LevelManager::Instance()->levelType == LevelType::Common) {
        if (const auto* rows = charts.Load(fmt::format("{}/{}", Const::NotePath, playSongData->Note)))
            usedNotes_ = *rows;
        ResourceManager::Instance()->LoadAudio(playSongData->File,
                                               [sounds = DataManager1::Instance()](const auto& clip) {
                                                   if (sounds && clip) sounds->CopyBGSound(clip);
                                               });
    } else {
        if (auto rows = TableParser::ParseValue<NoteData>(charts.LoadDIY(playSongData->Note).value_or("")))
            usedNotes_ = std::move(*rows);
        DataManager1::Instance()->CopyBGSound(DIYSoundAsset::Instance().AudioDIY);
    }
    if (usedNotes_.empty()) Log::Error("[LevelManager] Note Data Can Not Find {}", playSongData->Note);
}

void GameLevel::HandOverChart() {
    // The spawner gets its own constant copy, so clearing usedNotes_ later does not pull rows from
    // under it.
    SpawnNode::Instance()->currentNoteDataArray = std::make_shared<const std::vector<NoteData>>(usedNotes_);

    const ChartCounts counts = CountChart(usedNotes_);
    const auto player = PlayerController::Instance();
    player->Item1101AllCount = counts.notes;
    player->TempGoldNumber = counts.coins;
    player->FirstGoldTime = counts.firstCoinMilliseconds;
    GameplayWnd::Instance()->CupTime = counts.cupTimes;

    // Releases LevelManager's waiting load task, so whatever the run needs from the chart must
    // have been handed over above.
    loadfinish = true;
    Log::Info("测试：一共有节奏点个数:{}", counts.notes);
    Log::Info("测试:一共有金币个数:{}", counts.coins);
}

void GameLevel::ReportReady() const {
    const int songId = GameManager::Instance()->currentSongId;
    // Looked up by id, so a custom song reports the stars of the song whose id it borrows, and an
    // unknown id reports 0.
    const SongPtr record = GameManager::GetSongIdData(songId);
    // Still 0 on a new player's first run, because LevelManager::OpenPlayBoard sets it to 1 later
    // in the load.
    const bool isNew = DataManager::IsFirstPlayInst() == 0;
    AnalyticHelper::FireEvent(
        Event_Type::gt_start_play,
        {{"play_type", "normal"}, {"song_id", songId}, {"stars", record ? record->CrownNum() : 0}});
    AnalyticHelper::FireEvent(Event_Type::show_IngameWnd,
                              {{"user_new", isNew}, {"song_id", songId}, {"scene_id", "Demo"}});
    AnalyticHelper::FireEvent(Event_Type::show_PrepareWnd, {{"user_new", isNew}, {"song_id", songId}});
}

// LevelManager::StartLevelGameplay calls this just before it emits OnLevelStarts, so GameManager's
// IsPlaying is still false while the HUD is reset and the road begins.
void GameLevel::StartGamePlay() {
    GameplayWnd::Instance()->ResetGamePlayWndUI();
    PlainStore().SetInt("lastPlaySongId", GameManager::Instance()->currentSongId);
    SpawSpline::Instance()->BeginGame();
    CameraManager::Instance()->ShowCameraCar(false);
    AnalyticDataHelper::SetAddTotalGamePlay(1);
}

void GameLevel::PauseGameplay() {
    PlayerController::Instance()->StopGame();
}

}  // namespace hm
