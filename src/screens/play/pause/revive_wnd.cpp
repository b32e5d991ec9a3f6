/*
 * Offers one more chance after a crash, for an advertisement or for free, while a countdown runs.
 * The countdown ends in the game over panel unless Revive stops it or the board is hidden. Revive
 * clears the road first, then either starts the continue board at once or requests the
 * advertisement, whose outcome OnAdRewarded handles. An unrewarded one reopens the offer with its
 * full time.
 */
#include "screens/play/pause/revive_wnd.h"

#include "content/audio/sound_effect_manager.h"
#include "content/localisation/localization_text.h"
#include "data/constants/item_const_data.h"
#include "data/songs/note_data.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "framework/pools/gameobject_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/spawn_node.h"
#include "screens/home/popups/popup_rules.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/pause/continue_wnd.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/ads/ad_request.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int reviveSituation = 4;
constexpr float refusalDelaySeconds = 2;

int SongId() {
    return GameManager::Instance()->currentSongId;
}

void ReportReviveProgress() {
    const SongPtr song = LevelManager::Instance()->playSongData;
    if (!song) return;
    // The timer is in seconds and SongTime in milliseconds: 90 s into a song of 180000 reports
    // 0.5.
    const float process = PlayerController::Instance()->timer / (ParseFloat(song->SongTime).value_or(0) / 1000);
    AnalyticDataHelper::Track(Event_DataType::click_revive,
                              {{"song_id", SongId()}, {"process", process}, {"song_name", song->Name}});
}

void ReportReviveTap() {
    AnalyticHelper::FireEvent(Event_Type::btn_revive_adrevive, {{"play_type", "normal"}, {"song_id", SongId()}});
    AnalyticHelper::FireEvent(Event_Type::adv_button_click,
                              {{"ad_position", "gameRevive"}, {"ad_position_type", fmt::format("song_{}", SongId())}});
    AnalyticHelper::FireEvent(Event_Type::btn_revive_adrevive, {{"play_type", "1"}, {"song_id", SongId()}});
    ReportReviveProgress();
    AnalyticDataHelper::SetButtonClick("500", "ingame");
}

// Sent with false when the advertisement is requested and with true once it has been rewarded.
void ReportUnlock(bool succeeded) {
    AnalyticDataHelper::SetCoinlockAndAdvlock(UnlockType::ADV, false, succeeded, reviveSituation, nullptr, "",
                                              "revive");
}

void ReportRewardedRevive() {
    AnalyticHelper::FireEvent(Event_Type::adv_show_success, {{"ad_position", "gameRevive"},
                                                             {"ad_position_type", fmt::format("revive_{}", SongId())}});
    AnalyticHelper::FireEvent(Event_Type::adv_show_success, {{"play_type", "1"}, {"song_id", SongId()}});
    AnalyticDataHelper::Track(Event_DataType::click_revive_success,
                              {{"song_id", SongId()}, {"song_name", LevelManager::Instance()->playSongData->Name}});
    ReportUnlock(true);
}

/// The interstitial experiments show one on this board, once a day.
void OfferInterstitial() {
    const std::string& tag = GameManager::SelectedChannel();
    if ((tag != ItemConstData::adi1 && tag != ItemConstData::adi2) || !GlobalFunc::JudgeRevivePopAdi()) return;
    // Both counters rise before the request, so an attempt counts whether or not an advertisement
    // appears.
    DataManager::SetRevivePopAdiAndTimes(DataManager::RevivePopAdiAndTimes().Counted());
    ++DataManager::Run().RevivePopAdi;
    RequestInterstitial("revive", reviveSituation, AdType::InterGameover);
}

/// Takes the items off the road, and marks the rows that had been placed as handled.
void ClearRoadAhead() {
    const auto items = FindWithTag("ObjPool");
    // Without the tagged object the rows are not advanced either.
    if (!items) return;
    for (const auto& item : items->Children()) {
        if (item->IsActive() && item->Name() != "Flag") GameobjectPool::me()->RecycleObject(item);
    }

    const auto player = PlayerController::Instance();
    const auto& rows = *SpawnNode::Instance()->currentNoteDataArray;
    // One second past the current time, in milliseconds: a timer of 12.5 s gives 13500.
    const float horizon = player->timer * 1000 + 1000;
    // loadedIndex is the last row handled. With that horizon and next rows at 13000, 13400 and
    // 13900, it moves on by two. The loop stops at the first row beyond the horizon, so it relies
    // on rows sorted by StartTime.
    while (player->loadedIndex + 1 < std::ssize(rows) &&
           static_cast<float>(rows[player->loadedIndex + 1].StartTime) < horizon) {
        ++player->loadedIndex;
    }
}

}  // namespace

void ReviveWnd::Start() {
    ReviveBtn->onClick.Connect(this, &ReviveWnd::Revive);
    noThanks->onClick.Connect(this, &ReviveWnd::NoThanks);
}

void ReviveWnd::InitReviveWnd() {
    AdOrFreeInReviveBtn->SetActive(!isFreeRevive);
    noThanks->Object().SetActive(false);
    // A delayed appearance left from an earlier offer would otherwise show the button too soon, or
    // show it on a free revive, which has no refusal button.
    CancelInvoke("DelayShowNoThanks");
    if (!isFreeRevive) Invoke("DelayShowNoThanks", refusalDelaySeconds, [this] { noThanks->Object().SetActive(true); });
}

void ReviveWnd::OnShow() {
    StartCountDown();
    AnalyticDataHelper::SetPageShow(Event_DataPage::revive, SongId());
    AdsManager::Instance()->ShowBanner();
    GameplayWnd::Instance()->HideTipsChildren();
    // A first-time user gets no interstitial here, and the count of offers does not rise either.
    if (!GameManager::Instance()->UserIsFirst) {
        DataManager::SetRevivePopAdiInverse(DataManager::RevivePopAdiInverse() + 1);
        OfferInterstitial();
    }
    SetTrophys();
}

void ReviveWnd::OnHide() {
    // Otherwise the countdown would run out behind the next board and call the game over panel
    // over a resumed run.
    countdown_.Stop();
    AdsManager::Instance()->HideBanner();
}

void ReviveWnd::StartCountDown() {
    countdown_.Stop();
    countdown_ = StartCoroutine(CountDown());
}

Task ReviveWnd::CountDown() {
    CarImg->SetActive(true);
    mCountDownText->Object().SetActive(false);
    mCountDownText->SetText(std::to_string(offerSeconds));
    // Lights the segments again, because a restarted countdown may have left some of them dark.
    for (const auto& segment : Jindu) segment->SetActive(true);

    // Jindu needs at least offerSeconds segments. With 5, the text starts at 5 and goes from 4 to
    // 0 while segments 4 to 0 go out, one each second.
    for (int left = offerSeconds - 1; left >= 0; --left) {
        co_await WaitSeconds{1};
        SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::revive);
        mCountDownText->SetText(std::to_string(left));
        Jindu[left]->SetActive(false);
    }
    co_await NextFrame{};
    GameOverWnd::Instance()->CallGameOverPanel();
}

void ReviveWnd::SetTrophys() {
    const auto play = GameplayWnd::Instance();
    // The marks are paired by index, so with unequal counts neither they nor the slider are
    // touched.
    if (trophys.size() != play->Trophys.size()) return;
    for (std::size_t i = 0; i < trophys.size(); ++i) {
        const Ref<SceneObject> mark = play->Trophys[i];
        // Copies the places and lit crowns of the play board as they stand, so this must run after
        // the run's own display has been updated.
        RectTransform::Of(trophys[i]).SetAnchoredPosition(RectTransform::Of(mark).AnchoredPosition());
        if (mark->ChildCount() > 0 && trophys[i]->ChildCount() > 0)
            trophys[i]->Child(0)->SetActive(mark->Child(0)->IsActive());
    }
    trophysSlider->SetValue(play->GameSchedule->Value());
}

void ReviveWnd::Revive() {
    if (WindowManager::Instance()->currentBoard != Name()) return;
    ReportReviveTap();
    isClickRevive = true;
    ClearRoadAhead();
    // Stopped before the advertisement is requested, or the offer could run out and end the run
    // while it plays.
    countdown_.Stop();

    if (isFreeRevive) {
        ContinueWnd::Instance()->StartContinuePanel();
        // The number of free revives is kept in the store, so it goes on counting across runs.
        const int freeRevives = PlainStore().GetInt("FreeRevive") + 1;
        PlainStore().SetInt("FreeRevive", freeRevives);
        return Log::Info("FreeRevive {}", freeRevives);
    }
    ReportUnlock(false);
    RequestRewardAd("revive", reviveSituation, AdType::FreeRevive, this);
}

void ReviveWnd::OnAdRewarded(bool rewarded) {
    // An answer that comes after the board has changed must not restart the offer or the run.
    if (WindowManager::Instance()->currentBoard != Name()) return;
    if (!rewarded) {
        // The tap is taken back and the countdown starts from the top. The road cleared by Revive
        // stays cleared.
        isClickRevive = false;
        return StartCountDown();
    }
    ReportRewardedRevive();
    ContinueWnd::Instance()->StartContinuePanel();
}

void ReviveWnd::NoThanks() {
    if (WindowManager::Instance()->currentBoard != Name()) return;
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);
    GameOverWnd::Instance()->CallGameOverPanel();
}

// Reports and stops the countdown, but starts no continue board; resuming is left to the caller.
void ReviveWnd::ConfirmRevive() {
    AnalyticHelper::FireEvent(Event_Type::btn_revive_adrevive_success);
    ReportReviveProgress();
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::click);
    countdown_.Stop();
}

Task ReviveWnd::Relabel() {
    co_await NextFrame{};
    GlobalFunc::SetLanguageKeyByGo("donotgiveupsecondchance", TitleText);
    GlobalFunc::SetLanguageKeyByGo("revive", ReviveButtonText);
}

}  // namespace hm
