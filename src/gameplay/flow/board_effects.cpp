/*
 * Carries out what goes with a change of window: music, banner, popups and the setting up of the
 * window to come. The hooks for leaving, preparing and arriving pick their cases by window name,
 * and changes they don't name mostly pass without effect.
 */
#include "gameplay/flow/board_effects.h"

#include "content/audio/sound_manager.h"
#include "data/state/data_manager.h"
#include "gameplay/flow/game_manager.h"
#include "screens/home/popups/pop_wnd.h"
#include "screens/home/songs/level_wnd.h"
#include "screens/play/pause/revive_wnd.h"
#include "screens/play/result/game_over_wnd.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int favouritesTab = 4;

void ReturnHomeFromResult() {
    const auto game = GameManager::Instance();
    SoundManager::Instance()->UnpauseMusic();
    // Needs a second song and exactly two trophies; one song, or three trophies, does not qualify.
    if (game->CurrentPlayedSongNumber > 1 && GameOverWnd::Instance()->ThreeTrophyNum == 2) GlobalFunc::JudgePopRateUs();
    if (!game->UserIsFirst) GlobalFunc::JudgePopDiamondSong();
    // Cleared after the check, so that this return skips the diamond popup but the next one can
    // show it.
    game->UserIsFirst = false;
}

}  // namespace

void BoardEffects::OnCreated() {
    if (DataManager::IsFirstPlayInst() != 0)
        AnalyticHelper::FireEvent(Event_Type::show_SongListWnd, {{"user_new", false}});
}

void BoardEffects::OnLeaving(WndName from, WndName to) {
    if (from == WndName::gameOver || from == WndName::level) GameManager::Instance()->IsPlaying = false;
    if (from == WndName::gameOver && to == WndName::level) ReturnHomeFromResult();
}

void BoardEffects::OnPreparing(WndName to) {
    // Loading returns early, so the banner is left as it is.
    if (to == WndName::loading) return SoundManager::Instance()->PauseMusic();

    AdsManager::Instance()->HideBanner();
    if (to == WndName::gameRevive) {
        ReviveWnd::Instance()->InitReviveWnd();
        // Reset on each entry, so that a value from an earlier showing is not carried over.
        ReviveWnd::Instance()->isClickRevive = false;
    }
    if (to == WndName::gameOver) GameOverWnd::Instance()->SetGameOverPaenl();
}

void BoardEffects::OnArriving(WndName to) {
    if (to != WndName::level) return;
    // Only the favourites tab has its handler run again on arrival.
    if (const auto home = LevelWnd::Instance(); home->toggleIndex == favouritesTab)
        home->HandleToggleChange(favouritesTab);
    PopWnd::Instance()->PopPanelFunc(PopPosition::level);
}

void BoardEffects::OnBackKeyAtHome() {
    SoundManager::Instance()->Play(SoundManager::Sound::buttonDown);
}

bool BoardEffects::IsTablet() const {
    return DataManager::isPad();
}

}  // namespace hm
