/*
 * Decides which popup appears on the home, play and result boards, and runs the shared panel, the
 * rating stars and the diamond song list. Popups wait in one queue per board; `PopPanelFunc`
 * starts at most one for the given board and then empties the queues, apart from pending rating
 * requests. The shared panel shows one content at a time through `OpenClassic` and closes through
 * `ClosePanel`. The diamond song list is separate and has its own flag, which the song cells also
 * read.
 */
#include "screens/home/popups/pop_wnd.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/localisation/localization_text.h"
#include "data/constants/const.h"
#include "data/remote/app_links.h"
#include "data/remote/remote_data.h"
#include "data/songs/song_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "screens/home/lists/list_row.h"
#include "screens/home/lists/ui_main_list.h"
#include "screens/home/settings/setting_tips_wnd.h"
#include "screens/play/hud/game_play_recommend_panel.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"
#include "services/analytics/event_names.h"

namespace hm {

void PopWnd::Start() {
    for (const auto& button : {Close, RateUsCloseButton, Insufficient_CloseBtn})
        button->onClick.Connect(this, &PopWnd::ClosePanel);
    LookAd->onClick.Connect(this, &PopWnd::LookAdUnlockSong);
    ReceiveBtn->onClick.Connect(this, &PopWnd::ReceiveFunc);
    WireFreeSong();
    RateUsSureButton->onClick.Connect(this, &PopWnd::SureButtonFunc);
    for (int i = 0; i < RateUsStarContent->ChildCount(); ++i)
        OnTap(*RateUsStarContent->Child(i)->Get<Button>(), [this, i] { SetStarAcitveNum(i + 1); });
    OnTap(*diamondSong_CloseButton, [this] { diamondSong_Go->SetActive(isDiamondSongActiveself = false); });
    // Handles what was already queued for the home board when this object starts.
    PopPanelFunc(PopPosition::level);
}

void PopWnd::OnTap(Button& button, std::function<void()> handler) {
    // Removes this object's earlier handlers first, so wiring a button again replaces its action
    // instead of running both.
    button.onClick.Disconnect(this);
    button.onClick.Connect(this, std::move(handler));
}

PopWnd::Queue& PopWnd::QueueOf(PopPosition pos) {
    if (pos == PopPosition::level) return LevelPanelPopList;
    // Any position other than `level` and `gameover` uses the play board's queue.
    return pos == PopPosition::gameover ? GameOverPanelPopList : GamePlayPanelPopList;
}

bool PopWnd::IsPending(PopPosition pos, PopPriorityType kind) {
    return std::ranges::count(QueueOf(pos), kind) > 0;
}

void PopWnd::PopPanelFunc(PopPosition pos) {
    if (pos == PopPosition::gameplay) PopOnPlayBoard();
    if (pos == PopPosition::gameover) PopOnResultBoard();
    if (pos == PopPosition::level) PopOnHomeBoard();

    // Clearing comes after the calls above, since they read the queues. A rating request outlives
    // it: with a car and a rating both queued at home, the car takes this call and the rating
    // waits for the next one.
    std::erase_if(LevelPanelPopList, [](PopPriorityType kind) { return kind != PopPriorityType::rate; });
    GameOverPanelPopList.clear();
    GamePlayPanelPopList.clear();
    WindowManager::Instance()->EvenetSystem->SetActive(false);
}

void PopWnd::PopOnPlayBoard() {
    const CarPtr car = IsPending(PopPosition::gameplay, PopPriorityType::recommendCar) ? GetRecommendCar() : nullptr;
    // Leaves before anything is counted, so a recommendation is recorded only when there is a car
    // and a panel to show it.
    if (!car || !GameplayRecommend_Panel) return;

    CountRecommendation(*car);
    GameplayRecommend_Panel->Object().SetActive(true);
    GameplayRecommend_Panel->InitRecommend(car);
    GameplayWnd::Instance()->testSwitchCarFunc(car->CarId);
    GameplayWnd::Instance()->NeedHideAndShowGoActiveFunc(false);
}

void PopWnd::PopOnResultBoard() {
    // The order is the priority: free colours, then the mile reward, then a car. The ones not
    // reached are dropped by `PopPanelFunc`.
    if (IsPending(PopPosition::gameover, PopPriorityType::freeColor)) return OfferFreeColors();
    if (IsPending(PopPosition::gameover, PopPriorityType::mile)) return GrantMileReward();
    if (!IsPending(PopPosition::gameover, PopPriorityType::recommendCar)) return;
    if (const CarPtr car = GetRecommendCar()) NewBgPop(car, nullptr, PopType::recommendCar);
}

void PopWnd::PopOnHomeBoard() {
    // A queued car takes the turn even if `GetRecommendCar` finds none; the other kinds are not
    // tried in that call.
    if (IsPending(PopPosition::level, PopPriorityType::recommendCar)) {
        if (const CarPtr car = GetRecommendCar()) NewBgPop(car, nullptr, PopType::recommendCar);
    } else if (IsPending(PopPosition::level, PopPriorityType::rate)) {
        ShowPopWndRateUs();
        // Removes the rating request itself, which `PopPanelFunc` would otherwise keep and show
        // again.
        LevelPanelPopList.clear();
    } else if (IsPending(PopPosition::level, PopPriorityType::diamondsong)) {
        PopDiamondSongListView();
    }
}

void PopWnd::CalCulateOpenTimes() {
    // Two counts are kept: the dated one goes through `Counted` and back into `DataManager`, and
    // the other belongs to the current run. The two methods below follow the same pattern.
    DataManager::SetPopRateUsDateAndTimes(DataManager::PopRateUsDateAndTimes().Counted());
    ++DataManager::Run().PopRateUsTimesDuringThisRunning;
}

void PopWnd::CalCulateDiamondSongListViewOpenTimes() {
    DataManager::SetPopDiamondSongDateAndTimes(DataManager::PopDiamondSongDateAndTimes().Counted());
    ++DataManager::Run().PopDiamondSongsListView;
}

void PopWnd::CalCulateRecommendCarOpenTimes() {
    DataManager::SetPopRecommendCarAndTimes(DataManager::PopRecommendCarAndTimes().Counted());
    ++DataManager::Run().PopRecommendCarTimesDuringThisRunning;
}

void PopWnd::CountRecommendation(const CarData& car) {
    CalCulateRecommendCarOpenTimes();
    AnalyticDataHelper::SetPageShow(Event_DataPage::recommend);
    car.SetIsRecommend(1);
    // Restarts the count of songs played since a recommendation.
    DataManager::SetRecommendCarPlaySongNumber(0);
}

void PopWnd::SwitchImageBgChildren(bool active) {
    // Also puts the title back to its default, so a caller with its own title must set it after
    // this call.
    GlobalFunc::SetLanguageKeyByGo("insufficient", InsufficientTitleTxt->Object());
    for (const auto& decoration : bgImage->Children()) decoration->SetActive(active);
}

void PopWnd::OpenClassic(const Ref<SceneObject>& content, const char* titleKey) {
    // The rating content is the only one shown without the background's decorations.
    SwitchImageBgChildren(content != RateUs);
    for (const auto& other : {Insufficient, Currencies, getCarGo, RateUs, GetCarByColorGo})
        other->SetActive(other == content);
    // A null key keeps the default title that `SwitchImageBgChildren` has just set.
    if (titleKey) GlobalFunc::SetLanguageKeyByGo(titleKey, InsufficientTitleTxt->Object());
    allChildren->SetActive(true);
}

// Leaves the diamond song list alone; that closes by its own button or through `Entering`.
void PopWnd::ClosePanel() {
    allChildren->SetActive(false);
    InsufficientPanel->SetActive(false);
    AdsManager::Instance()->HideBanner();
}

void PopWnd::CloseCarPopup() {
    popType = PopType::normal;
    ClosePanel();
}

void PopWnd::ShowPopWndRateUs() {
    // On this channel nothing opens and nothing is counted as shown.
    if (Const::CHANNEL() == Const::ChannelEnum::ZNCN) return Log::Error("国内不要评论，拒绝打开");
    AnalyticDataHelper::SetPageShow(Event_DataPage::rate);
    Log::Error("评论");
    CalCulateOpenTimes();
    // Must precede `OpenClassic`, which shows the shared panel again but does not hide
    // `InsufficientPanel` or the banner.
    ClosePanel();
    SetStarAcitveNum(0);
    OpenClassic(RateUs);
}

void PopWnd::SetStarAcitveNum(int num) {
    starActiveNum_ = num;
    // The first child of each star is its lit look: a rating of 3 lights stars 0, 1 and 2.
    for (int i = 0; i < RateUsStarContent->ChildCount(); ++i) RateUsStarContent->Child(i)->Child(0)->SetActive(i < num);
}

void PopWnd::SetStarActive(bool active) {
    // Changes only the look; the rating that `SureButtonFunc` reads stays as it was.
    for (const auto& star : RateUsStarContent->Children()) star->Child(0)->SetActive(active);
}

void PopWnd::SureButtonFunc() {
    // Without a rating the tap is ignored and the panel stays open.
    if (starActiveNum_ == 0) return;
    const int rule = Global<Device>().platform == Platform::Android ? 1 : RemoteData::GetInt(RemoteData::Key::Rate);
    // Rule 0 calls `RateUs` for any rating, rule 1 only for five stars, and other values never do.
    // Android always uses rule 1, so four stars there just close the panel.
    if (rule == 0 || (rule == 1 && starActiveNum_ == 5)) GlobalFunc::RateUs();
    ClosePanel();
}

void PopWnd::PopDiamondSongListView() {
    AnalyticDataHelper::SetPageShow(Event_DataPage::coinsong);
    AnalyticHelper::FireEvent(Event_Type::show_coinsong);
    diamondSong_MainList->InitData(RowsOf(SongDataManager::Instance().PopSongsDiamondSongList));
    CalCulateDiamondSongListViewOpenTimes();
    // The flag is set while the argument is evaluated, so it is already true when the list is
    // activated.
    diamondSong_Go->SetActive(isDiamondSongActiveself = true);
}

void PopWnd::Entering(const SongPtr& song) {
    // Does nothing unless the diamond song list is open. The exchange clears the flag as it tests
    // it, so one opening sends at most one success event.
    if (!std::exchange(isDiamondSongActiveself, false)) return;
    AnalyticHelper::FireEvent(Event_Type::btn_unlock_success, {{"type", song->UnlockType}, {"song_id", song->SongId}});
    diamondSong_Go->SetActive(false);
}

void PopWnd::SettingTipsWndOpen(std::function<void()> onConfirm, std::function<void()> onCancel) {
    settingTips->Object().SetActive(true);
    settingTips->Set(std::move(onConfirm), std::move(onCancel));
}

}  // namespace hm
