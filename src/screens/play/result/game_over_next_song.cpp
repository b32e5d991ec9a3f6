/*
 * Runs the result board's button for the next song. Enabling the object has the board pick that
 * song and remembers whether it is open. A tap then enters an open song at once, or requests a
 * rewarded advertisement whose callback unlocks the song and enters it. The song itself stays in
 * the board's `NextSongLevelData`, which the tap and the callback each read again.
 */
#include "screens/play/result/game_over_next_song.h"

#include "content/audio/sound_effect_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/cameras/camera_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/play/result/game_over_wnd.h"
#include "screens/play/result/settlement_rules.h"
#include "services/ads/ad_request.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr char tapsKey[] = "NextSongGuideNumber";
constexpr char page[] = "result";
constexpr int nextSongSituation = 7;

// An unlock reports twice: with false when the advertisement is requested, and with true once the
// reward has come.
void ReportUnlock(const SongPtr& song, bool succeeded) {
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, true, succeeded, 1, song, "", page);
}

void Enter(const SongPtr& song) {
    CameraManager::Instance()->ShowCameraCar(false);
    CameraManager::Instance()->ShowJieSuanCameraCar(false);
    GameManager::Instance()->currentSongId = song->SongId;
    GameManager::Instance()->EnterGame(song, Event_Type::btn_main_play);
}

}  // namespace

void GameOverNextSong::Start() {
    NextBtn->onClick.Connect(this, &GameOverNextSong::OnClick);
}

void GameOverNextSong::OnEnable() {
    // Read only on enabling, so the tap that brings the count to 2 leaves the hints as they are
    // until the next time.
    const bool guides = PlainStore().GetInt(tapsKey) < 2;
    ani->SetTrigger(guides ? "isguide" : "noguide");
    for (const auto& hint : guide) hint->SetActive(guides);

    const auto board = GameOverWnd::Instance();
    // Refreshes `NextSongLevelData`, so it has to come before the field is read.
    board->GetNextSongInGameOver();
    isUnLock_ = board->NextSongLevelData && IsOpen(*board->NextSongLevelData);
    if (!board->NextSongLevelData) return;
    FreeNext->SetActive(isUnLock_);
    AdNext->SetActive(!isUnLock_);
}

// The button also stands for the board's message button of the next song, and sends its report; the message itself
// would enter a song as well.
void GameOverNextSong::OnClick() {
    GameManager::Instance()->ReportFromResultBoard(Event_Type::click_SettlementWnd_nextsong);
    PlainStore().SetInt(tapsKey, PlainStore().GetInt(tapsKey) + 1);
    AnalyticDataHelper::SetButtonClick(isUnLock_ ? "102" : "601", page);
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);

    const SongPtr song = GameOverWnd::Instance()->NextSongLevelData;
    if (isUnLock_) return Enter(song);
    ReportUnlock(song, false);
    RequestRewardAd(page, nextSongSituation, AdType::UnlockSong, this);
}

void GameOverNextSong::OnAdRewarded(bool rewarded) {
    // Without the reward the song stays locked and the player stays on the board.
    if (!rewarded) return;
    const SongPtr song = GameOverWnd::Instance()->NextSongLevelData;
    if (!song) {
        Log::Error("NextSongLevelData为空");
        return Log::Error("Select SongData Is Null");
    }
    AnalyticHelper::FireEvent(
        Event_Type::adv_show_success,
        {{"ad_position", "gameOver"}, {"ad_position_type", fmt::format("song_{}", song->SongId)}});
    // `IsOpen` tests for this 1, so the song counts as open from here on.
    song->SetIsUnLock(1);
    ReportUnlock(song, true);
    Enter(song);
}

}  // namespace hm
