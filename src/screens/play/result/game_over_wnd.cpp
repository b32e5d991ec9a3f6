/*
 * Settles a finished run and shows it on the result board. `CallGameOverPanel` counts the run and
 * shows the window, and the switch to the board runs `SetGameOverPaenl`. That reads score, notes
 * and crowns from the player and the play board, stores new bests on the song, and pays crowns and
 * diamonds into the balances. The crowns appear one by one in a coroutine, which makes the offers
 * afterwards from flags that the settlement has set by then.
 */
#include "screens/play/result/game_over_wnd.h"

#include "content/localisation/language_manager.h"
#include "data/constants/item_const_data.h"
#include "data/currency/diamonds_manager.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/effects/sprite_particle_anim.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/common/cut_to_fit.h"
#include "screens/home/bars/counters.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/pause/revive_wnd.h"
#include "screens/play/result/settlement_rules.h"
#include "services/ads/ad_request.h"
#include "services/ads/ads_manager.h"
#include "services/ads/open_ad_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int allCrowns = 3;
constexpr int afterRunSituation = 6;

float SecondsOf(const SongLevelData& song) {
    // The song time is text in milliseconds: "95000" gives 95 seconds, and text that is no number
    // gives 0.
    return ParseFloat(song.SongTime).value_or(0) / 1000;
}

bool IsCustomSong() {
    return LevelManager::Instance()->levelType == LevelType::DIY;
}

void ReportResult(const SongLevelData& song, int crowns) {
    const float progress = GameplayWnd::Instance()->GameSchedule->Value();
    // Rounds to the nearest percent, so 0.456 is reported as 46, whereas the completion on the
    // board is cut down to whole percents.
    const int percent = static_cast<int>(std::nearbyint(progress * 100));
    AnalyticHelper::FireEvent(Event_Type::show_SettlementWnd, {{"user_new", DataManager::IsFirstPlayInst() == 0},
                                                               {"song_id", GameManager::Instance()->currentSongId},
                                                               {"scene_id", "Demo"},
                                                               {"percent", fmt::format("{}%", percent)},
                                                               {"stars", crowns}});
    AnalyticDataHelper::Track(Event_DataType::game_finish, {{"song_id", song.SongId},
                                                            {"song_name", song.Name},
                                                            {"game_duration", SecondsOf(song) * progress},
                                                            {"process", percent},
                                                            {"star", crowns}});
}

void AskForInterstitial() {
    const auto game = GameManager::Instance();
    // Use type 0 takes its first advertised result from the game's settings; other types begin
    // with result 1.
    const int first = AnalyticHelper::Instance()->getUseType() == 0 ? game->Ad_Show_FirstAdiCount : 1;
    if (!IsInterstitialDue(game->CurrentPlayedSongNumber, first, game->Ad_Show_PlayCount)) return;
    RequestInterstitial("result", afterRunSituation, AdType::InterGameover);
}

}  // namespace

void GameOverWnd::CallGameOverPanel() {
    if (!LevelManager::Instance()->isLevelLoaded) return;  // The settlement unloads the level.

    isGameOverPanel = true;
    CameraManager::Instance()->ShowJieSuanCameraCar(true);
    // Raised before `Show`, since `CalcCurrentMileage` grants the fixed first distance while this
    // count is exactly 1.
    DataManager::SetPlayerAllPlaySongNumber(DataManager::PlayerAllPlaySongNumber() + 1);
    Show();
    // `AskForInterstitial` tests the raised number, so the first result counts as 1 and not as 0.
    ++GameManager::Instance()->CurrentPlayedSongNumber;
    DataManager::SetRecommendCarPlaySongNumber(DataManager::RecommendCarPlaySongNumber() + 1);
    AskForInterstitial();
}

void GameOverWnd::SetGameOverPaenl() {
    const auto play = GameplayWnd::Instance();
    const SongPtr song = LevelManager::Instance()->playSongData;
    const int crowns = play->showTrophyNumber;

    // Both mileage panels are hidden before `SetMileUI` opens the one that fits. If no reward is
    // left, it opens neither and they stay hidden.
    ResetMileData();
    OpenAdManager::SetIsFirstInGame(false);
    ReviveWnd::Instance()->isFreeRevive = false;
    play->ShowFeverFlag(false);
    play->HideTipsChildren();
    // The level goes on a later frame, so the run can still be read below.
    LevelManager::Instance()->UnloadLoadedLevel();
    WindowManager::Instance()->ShowBackGround(true);

    // A reveal left from the previous result would go on switching the same crowns, and would make
    // its offers as well.
    crownShow_.Stop();
    crownShow_ = StartCoroutine(playTrophyAnimation(crowns));
    SetMileUI();
    ShowNotes(*song);
    SettleScore(*song);
    SettleCrowns(*song, crowns);
    SettleDiamonds(*song);
    ShowDifficulty(*song);
    ReportResult(*song, crowns);
}

void GameOverWnd::ShowNotes(const SongLevelData& song) {
    const auto player = PlayerController::Instance();
    // A custom song brings its own number of notes; for other songs the player's count of the
    // level's notes is used.
    const int notes = IsCustomSong() ? song.NoteNum : player->Item1101AllCount;
    Combe->SetText(fmt::format("{}/{}", player->getNodeCount, notes));
    allComPic->SetActive(player->getNodeCount == notes);
}

void GameOverWnd::SettleScore(const SongLevelData& song) {
    const auto player = PlayerController::Instance();
    // Comes before the first read of `score`, so that the number shown, compared and stored is the
    // same.
    player->CalcFreshFinalyScore();
    ThisScore->SetText(std::to_string(player->score));
    CutToFit(*LevelName, song.Name);
    Completion->SetText(fmt::format("{}%", CompletionPercent(player->timer, SecondsOf(song))));

    // Only a higher score is a new best: against a stored 500, another 500 gets no mark, and 501
    // is marked and stored. The best score is read again after that, so the row shows the new one.
    const bool isBest = song.ScoreNum() < player->score;
    bestImage->SetActive(isBest);
    if (isBest) song.SetScoreNum(player->score);
    BestScore->SetText(std::to_string(song.ScoreNum()));
    OrderBestRow();
}

void GameOverWnd::OrderBestRow() const {
    // The row reads caption, score, mark of a new best: from the right in a right-to-left language.
    const Ref<SceneObject> row = BestScore->Object().Parent();
    const bool rightToLeft = LanguageManager::rightToLeft();
    const std::array reading = {row->Find("caption"), Ref<SceneObject>(&BestScore->Object()), bestImage};
    for (int place = 0; place < std::ssize(reading); ++place) {
        // Right to left, the caption goes to place 2, the score to 1 and the mark to 0. A row
        // without a caption object is tolerated, and the other two keep their numbers.
        if (reading[place]) reading[place]->SetSiblingIndex(rightToLeft ? std::ssize(reading) - 1 - place : place);
    }
}

// Pays only the improvement on the song's stored crowns: with 1 stored, a run with 3 adds 2, and a
// repeat of 3 adds nothing. `ThreeTrophyNum` stands above the early return, so it counts repeats
// too.
void GameOverWnd::SettleCrowns(const SongLevelData& song, int crowns) {
    if (crowns == allCrowns) ++ThreeTrophyNum;
    const int gained = crowns - song.CrownNum();
    if (gained <= 0) return;

    if (crowns == allCrowns) {
        // Only recorded here. `PopFreeSong` uses the type and the flag after the crowns have been
        // revealed.
        PopWnd::Instance()->popFreeSongType = PopFreeSongType::ThreeStar;
        isPopFreeSong = true;
    }
    const auto balances = DiamondsManager::Instance();
    balances->SetTrophy(balances->Trophy() + gained);
    // Gathers crowns towards a free-song offer: `OfferFreeSong` wants more than 3 of them, and
    // `PopFreeSong` sets the number back to 0.
    PlainStore().SetInt("TempTrophyNumber", PlainStore().GetInt("TempTrophyNumber") + gained);
    song.SetCrownNum(crowns);
}

void GameOverWnd::SettleDiamonds(const SongLevelData& song) {
    const auto player = PlayerController::Instance();
    const int earned = DiamondsEarned(player->getNodeCount, player->Item1101AllCount, ParseInt(song.Reward).value_or(0),
                                      player->GoldNumber, player->CarPropertyCoinUp);
    const auto balances = DiamondsManager::Instance();
    // Paid before the animation starts, so an early return from `FlyDiamonds` costs the player
    // only the effect.
    balances->SetDiamonds(balances->Diamonds() + earned);
    AddDiamond->SetText(fmt::format("+{}", earned));
    if (earned > 0) FlyDiamonds();
}

void GameOverWnd::FlyDiamonds() const {
    // How far each diamond strays from the others, in interface units.
    constexpr float strayUnits = 70;
    const Ref<SceneObject> bar = WindowManager::Instance()->TopBar;
    const auto counters = bar ? bar->GetInChildren<UITopBar>() : nullptr;
    if (!counters || !counters->diamondRes) return;
    const Ref<Canvas> canvas = AddDiamond->Object().GetInParent<Canvas>();
    // Brings the stray to the scale of the canvas: at a scale factor of 1.5 it becomes 105, and
    // without a canvas it stays 70.
    const float stray = strayUnits * (canvas ? canvas->Root()->ScaleFactor() : 1);
    for (const Ref<SpriteParticleAnim>& flight : diamondFlights)
        flight->StartAnim(AddDiamond->Object().Position(), counters->diamondRes->Object().Position(), stray);
}

void GameOverWnd::ShowDifficulty(const SongLevelData& song) {
    hardFlag->SetActive(!IsCustomSong());
    const int difficulty = ParseInt(song.Hard).value_or(0);
    // Difficulty 3 lights the third mark, at index 2. A difficulty of 0, unreadable text or a
    // number beyond the list lights none.
    for (int i = 0; i < std::ssize(HardLevel); ++i) HardLevel[i]->SetActive(i + 1 == difficulty);
}

void GameOverWnd::OnShow() {
    ItemConstData::Run().IsGameScene = false;
    SetRecommendSongs();
    AdsManager::Instance()->ShowBanner();
    AnalyticDataHelper::SetPageShow(Event_DataPage::result, GameManager::Instance()->currentSongId);
}

// The flights end here: left under the hidden page, they would finish over the next result.
void GameOverWnd::OnHide() {
    for (const auto& panel : {MileageGo, MoreHotSongsGo, MileageGoCarReward}) panel->SetActive(false);
    for (const Ref<SpriteParticleAnim>& flight : diamondFlights) flight->Hide();
    AdsManager::Instance()->HideBanner();
}

void GameOverWnd::SetRecommendSongs() {
    constexpr std::size_t count = ItemConstData::GameOverPanelRecommendSongsNumber;
    const auto songs = RecommendedSongs(SongDataManager::Instance().SongLevelDataSortList, count);
    // The list is filled only with a full set; with fewer songs it keeps what it had.
    if (songs.size() == count) uimainlist->InitData({songs.begin(), songs.end()}, 0);
}

void GameOverWnd::GetNextSongInGameOver() {
    const SongPtr current = GameManager::Instance()->GetSongIdData();
    // Null if the current song has no data or the list is empty. After the last song `SongAfter`
    // goes back to the first, so the button still has somewhere to lead.
    NextSongLevelData = current ? SongAfter(SongDataManager::Instance().SongLevelDataSortList, *current) : nullptr;
}

int GameOverWnd::RewardSongNum() {
    return PlainStore().GetInt("unlock_reward_song_num");
}

void GameOverWnd::SetRewardSongNum(int value) {
    PlainStore().SetInt("unlock_reward_song_num", value);
}

}  // namespace hm
