/*
 * Brings up a back button when a load is still unfinished DelayTime seconds after this component
 * was enabled.
 */
#include "screens/play/loading/loading_back.h"

#include "engine/ui/controls/button.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"

namespace hm {

void LoadingBack::Awake() {
    BecomeInstance();
    BackBtn->onClick.Connect(this, [] {
        const auto levels = LevelManager::Instance();
        levels->isLoadingButtonBack = true;
        levels->BackToHomeScene();
    });
}

void LoadingBack::OnEnable() {
    GameManager::Instance()->isDownloadSongEnd = false;
    // Must come before the wait is started: HideBackBtn stops this component's coroutines and
    // would cancel the new one too.
    HideBackBtn();
    StartCoroutine(OfferLater());
}

Task LoadingBack::OfferLater() {
    co_await WaitSeconds{DelayTime};
    if (!GameManager::Instance()->isDownloadSongEnd) ShowBackBtn();
}

void LoadingBack::ShowBackBtn() {
    BackBtn->Object().SetActive(true);
}

void LoadingBack::HideBackBtn() {
    StopAllCoroutines();
    BackBtn->Object().SetActive(false);
}

}  // namespace hm
