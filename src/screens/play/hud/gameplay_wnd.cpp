/*
 * Switches the in-game board between waiting for the player and the run itself. OnShow picks the
 * state from `IsPlaying`, and EnterWaiting and EnterPlay slide one group of widgets in and the
 * other out. Waiting also shows the song line, the pop-ups and, for a new player, a guide. On a
 * tablet that guide changes how the screen is fitted: ShowGuide arms this through `isFirst_`,
 * FitTabletOnce schedules it and CloseGuide undoes it. Car changes are passed on to the switcher.
 */
#include "screens/play/hud/gameplay_wnd.h"

#include "content/localisation/language_manager.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/format/number_text.h"
#include "engine/host/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "gameplay/player/shield.h"
#include "screens/common/cut_to_fit.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/play/switcher/car_switcher.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int songsBeforeRecommendation = 2;

void Slide(const std::vector<Ref<GuiRectAnim>>& widgets, bool in) {
    for (const auto& widget : widgets) in ? widget->Show() : widget->Hide();
}

void ReportPage(Event_DataPage page) {
    AnalyticDataHelper::SetPageShow(page, GameManager::Instance()->currentSongId);
}

}  // namespace

void GameplayWnd::Start() {
    tempSelectCarid = DisplayCarManager::Instance()->currentSelectCarId();
    // The handlers keep pointers to the two guide members, not to the temporary list, so they stay
    // valid as long as the board does.
    for (const Guide* guide : {&guidePanel, &guidePanel1})
        guide->close->onClick.Connect(this, [this, guide] { CloseGuide(*guide); });
    GuiRectAnim::OnAnyShown().Connect(this, &GameplayWnd::FitTabletOnce);
}

void GameplayWnd::OnShow() {
    // The flag is raised on the first show, so entering the game is reported once for this board.
    if (!std::exchange(isEnterGame_, true)) AnalyticDataHelper::SetEnterGameSuccess("ingame");
    ItemConstData::Run().IsGameScene = true;
    if (GameManager::Instance()->IsPlaying) return EnterPlay();
    EnterWaiting();
    // The banner belongs to this path. ShowState enters waiting without asking for it.
    AdsManager::Instance()->ShowBanner();
}

void GameplayWnd::OnHide() {
    HideState(State::waitForInput);
}

void GameplayWnd::ShowState(State state) {
    state == State::gameplay ? EnterPlay() : EnterWaiting();
}

void GameplayWnd::HideState(State state) {
    // Leaving the gameplay state hides nothing. OnHide passes `waitForInput` whatever the state
    // was, and so clears both groups of widgets.
    if (state != State::waitForInput) return;
    Slide(gameplayAnims, false);
    Slide(waitForInputAnims, false);
    startGameplayButtonObject->SetActive(false);
    AdsManager::Instance()->HideBanner();
}

void GameplayWnd::SetGamePlayWaitInputActive(bool active) {
    // Switches the objects on or off at once, whereas Slide plays their animations.
    for (const auto& widget : waitForInputAnims) widget->Object().SetActive(active);
}

void GameplayWnd::EnterPlay() {
    ItemConstData::Run().isGameFirst = false;
    ReportPage(Event_DataPage::ingame);
    IsActiveShowShield();
    Slide(gameplayAnims, true);
    Slide(waitForInputAnims, false);
    startGameplayButtonObject->SetActive(false);
}

void GameplayWnd::EnterWaiting() {
    ReportPage(Event_DataPage::prepare);
    Slide(gameplayAnims, false);
    Slide(waitForInputAnims, true);

    const bool isNewPlayer = DataManager::IsFirstPlayInst() == 0;
    // A new player sees the guide in place of these widgets.
    for (const auto& widget : hiddenForNewPlayer) widget->SetActive(!isNewPlayer);
    if (isNewPlayer) ShowGuide();
    ShowSongLine();

    GlobalFunc::JudgePopRecommendCar(PopPosition::gameplay, songsBeforeRecommendation);
    PopWnd::Instance()->PopPanelFunc(PopPosition::gameplay);
    startGameplayButtonObject->SetActive(true);
    ShieldScript->Init();
}

void GameplayWnd::ShowGuide() {
    // Arms FitTabletOnce, which ignores shown animations until a guide has been opened.
    isFirst_ = true;
    AnalyticHelper::FireEvent(Event_Type::show_newuser);
    ReportPage(Event_DataPage::newplayer);
    (Global<Device>().platform == Platform::Android ? guidePanel1 : guidePanel).panel->SetActive(true);
}

void GameplayWnd::CloseGuide(const Guide& guide) {
    // If the guide is closed within the half second, the pending call would otherwise fit the
    // screen to its height after the next line has reset it.
    CancelInvoke("DelayFunc");
    WindowManager::Instance()->IpadByWidthOrHeight(false);
    AnalyticHelper::FireEvent(Event_Type::gt_button_newuserok);
    AnalyticDataHelper::SetButtonClick("501", "newplayer");
    guide.panel->SetActive(false);
}

// On a tablet the guide needs the screen's height, once the board has slid in.
void GameplayWnd::FitTabletOnce() {
    // The signal fires for any animation, so the board on screen is checked too.
    if (!isFirst_ || !DataManager::isPad() || WindowManager::Instance()->currentBoard != Name()) return;
    // Lowered before the delay starts, so that the other widgets sliding in do not schedule the
    // call again.
    isFirst_ = false;
    Invoke("DelayFunc", 0.5, [] { WindowManager::Instance()->IpadByWidthOrHeight(true); });
}

void GameplayWnd::ShowSongLine() {
    const auto levels = LevelManager::Instance();
    const SongPtr song = levels->playSongData;
    // The best score needs a song and a common level. The same flag keeps ScoreNum from being
    // called without a song, and the line is then left blank.
    const bool hasBest = song && levels->levelType == LevelType::Common;
    CutToFit(*waitForInputSongName, song ? song->Name : "");
    waitForInputBestScore->SetText(hasBest ? LanguageManager::GetValidatedString("best", ToText(song->ScoreNum()), ": ")
                                           : "");
}

void GameplayWnd::NeedHideAndShowGoActiveFunc(bool active) {
    for (const auto& widget : NeedHideAndShowGO) widget->SetActive(active);
}

void GameplayWnd::testSwitchCarFunc(int carid) {
    switcher->testSwitchCarFunc(carid);
}

void GameplayWnd::RefreshCarColor(int colorid) {
    switcher->RefreshCarColor(colorid);
}

}  // namespace hm
