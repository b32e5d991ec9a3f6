/*
 * Fades a plane over the board by moving one factor between 0 and 1. Show and Hide choose the
 * direction and speed, StartFade enables the component, and Update moves the factor and disables
 * the component again at the end. SetDIYLoading suspends this by holding the plane opaque until
 * the next Show or Hide. The progress display is set separately by its callers, though Hide also
 * takes it down.
 */
#include "screens/play/loading/loading_wnd.h"

#include "content/sprites/sprite_manager.h"
#include "data/constants/item_const_data.h"
#include "engine/core/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/level_manager.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "services/ads/ads_manager.h"

namespace hm {

bool LoadingWnd::OnInit() {
    whitePlaneImage->SetEnabled(false);
    ProgressGroup().SetActive(false);
    if (diyHead) diyHead->SetActive(false);
    // No fade is under way yet, so Update has nothing to do until StartFade enables the component.
    SetEnabled(false);
    return true;
}

SceneObject& LoadingWnd::ProgressGroup() const {
    return *loadingFillImage->Object().Parent();
}

void LoadingWnd::OnShow() {
    Show(1, 1);
    if (ItemConstData::Run().isGameFirst) {
        // Used once behind the plane, the play board's effects do not stall the first run.
        const auto play = GameplayWnd::Instance();
        play->SetAddScoreText("0");
        play->SetAddScoreText("0");
        play->ShowFeverFlag(true);
    }
    AdsManager::Instance()->ShowBanner();
}

void LoadingWnd::OnHide() {
    Hide(1);
    // Ends the warm-up begun in OnShow. A banner left active would count as fever and keep the
    // tips of the first run from showing.
    if (ItemConstData::Run().isGameFirst) GameplayWnd::Instance()->ShowFeverFlag(false);
}

void LoadingWnd::Show(float speed, float enabledAlpha) {
    heldOpaque_ = false;
    // A plane already shown or fading in keeps its factor, so a second call causes no flicker.
    if (show_) return;
    factor_ = 0;
    enabledAlpha_ = enabledAlpha;
    whitePlaneImage->color.a = 0;
    StartFade(true, speed);
    ShowSongInfo();
}

void LoadingWnd::ShowImmediately() {
    Show(speed_, 1);
    // Show has just started a fade from 0; with the factor moved to its end, the next Update
    // finishes that fade.
    factor_ = whitePlaneImage->color.a = 1;
}

void LoadingWnd::Hide(float speed) {
    if (diyHead) diyHead->SetActive(false);
    heldOpaque_ = false;  // Or the plane would stay over the board that follows.
    if (!show_) return;
    // The factor is not reset, so the fade-out starts from the opacity reached: from 0.4 at speed
    // 1 it takes 0.4 s.
    StartFade(false, speed);
    ProgressGroup().SetActive(false);
}

void LoadingWnd::StartFade(bool show, float speed) {
    show_ = show;
    speed_ = speed;
    whitePlaneImage->SetEnabled(true);
    loadingFillImage->fillAmount = 0;
    SetEnabled(true);
}

void LoadingWnd::Update() {
    // The factor keeps moving while the plane is held opaque; only the alpha is left alone.
    factor_ = Clamp01(factor_ + (show_ ? speed_ : -speed_) * Time::Delta());
    if (heldOpaque_) return;

    whitePlaneImage->color.a = enabledAlpha_ * factor_;
    // The exact comparison works because Clamp01 returns the limit itself once it is passed.
    if (factor_ != (show_ ? 1 : 0)) return;
    whitePlaneImage->SetEnabled(show_);
    SetEnabled(false);
}

void LoadingWnd::SetDIYLoading() {
    if (diyHead) diyHead->SetActive(true);
    heldOpaque_ = true;
    whitePlaneImage->SetEnabled(true);
    whitePlaneImage->color.a = 1;
}

void LoadingWnd::ShowSongInfo() {
    if (!SongCover) return;
    const bool isCustom = LevelManager::Instance()->levelType != LevelType::Common;
    // Levels other than common ones get the sprite "0" and empty captions.
    const SongPtr song = isCustom ? nullptr : GameManager::Instance()->GetSongIdData();
    SongCover->sprite = SpriteManager::GetSprite(song ? song->Cover : "0");
    SongName->SetText(song ? song->Name : "");
    SongAuthor->SetText(song ? song->Author : "");
}

void LoadingWnd::ShowProgress(float from0To1) {
    ShowProgressValue(from0To1);
    ProgressGroup().SetActive(true);
    // Rounded up, so 0.421 reads "43 %".
    loadingProgressTxt->SetText(fmt::format("{} %", static_cast<int>(std::ceil(from0To1 * 100))));
}

void LoadingWnd::HideProgress() {
    ShowProgressValue(0);
    ProgressGroup().SetActive(false);
    loadingProgressTxt->SetText("");
}

void LoadingWnd::ShowProgressValue(float progress) {
    // With speed 2 and 180 degrees, a progress of 0.25 turns the part by 90; from 0.5 on, the
    // clamp holds it at 180.
    for (const Dial& dial : dials)
        dial.part->SetLocalEuler({0, 0, dial.degreesAtFull * Clamp01(dial.speed * progress)});
    loadingFillImage->fillAmount = progress;
    if (loadingSlider) loadingSlider->SetValue(progress);
}

}  // namespace hm
