/*
 * Handles the two ways out of a paused run. GiveUp goes straight to the game over panel, while
 * CountDown counts in real time and then resumes. Both set the time scale back to 1, since neither
 * the result nor the run may stay frozen.
 */
#include "screens/play/pause/pause_wnd.h"

#include "content/audio/sound_effect_manager.h"
#include "content/localisation/language_manager.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/animation/board_anim.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_data_helper.h"

namespace hm {

void PauseWnd::Start() {
    returnButton->onClick.Connect(this, &PauseWnd::GiveUp);
}

void PauseWnd::OnShow() {
    AdsManager::Instance()->ShowBanner();
    AnalyticDataHelper::SetPageShow(Event_DataPage::pause, GameManager::Instance()->currentSongId);
    GameplayWnd::Instance()->HideTipsChildren();
}

void PauseWnd::OnHide() {
    AdsManager::Instance()->HideBanner();
}

void PauseWnd::GiveUp() {
    // A tap that arrives after the board has changed is ignored, so the game over panel is not
    // called over another board.
    if (WindowManager::Instance()->currentBoard != Name()) return;
    Time::SetScale(1);
    AnalyticDataHelper::SetButtonClick("106", AnalyticDataHelper::GetPageName(Name()));
    GameOverWnd::Instance()->CallGameOverPanel();
}

Task PauseWnd::CountDown() {
    countdownIsRunning = true;
    SelfBoard()->HideWithoutDimmers();
    myTxtAnim->Show();
    countDownTitle->SetText(LanguageManager::GetValidatedString("GetReady"));
    for (int digit = countFrom; digit > 0; --digit) {
        countDownNum->SetText(std::to_string(digit));
        SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::revive);
        // The time scale is restored only after the loop, so a wait on the game's clock could hang
        // while that clock stands still.
        co_await WaitRealSeconds{1};
    }
    countDownTitle->SetText("");
    countDownNum->SetText(LanguageManager::GetValidatedString("Go"));
    myTxtAnim->Hide();

    Time::SetScale(1);
    PlayerController::Instance()->ContinueGame();
    GameManager::Instance()->SetPause(false);
    WindowManager::Instance()->SwitchBoard(WndName::gameplay);
    // Cleared last, so the flag covers the whole handover, including the switch of boards.
    countdownIsRunning = false;
}

}  // namespace hm
