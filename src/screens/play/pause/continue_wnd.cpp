/*
 * Counts down on this board and then hands control back to the run. UnPause and StartContinuePanel
 * each pick a coroutine, and Restart runs it in place of an earlier one. Both coroutines wait for
 * CountIn, switch to the play board and only then let the player controller continue.
 */
#include "screens/play/pause/continue_wnd.h"

#include "content/audio/sound_effect_manager.h"
#include "content/sprites/sprite_manager.h"
#include "engine/core/time.h"
#include "engine/render/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "framework/animation/gui_rect_anim.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "services/analytics/analytic_helper.h"

namespace hm {

void ContinueWnd::UnPause() {
    Time::SetScale(1);
    if (PlayerController::Instance()) Restart(ResumeAfterPause());
}

void ContinueWnd::StartContinuePanel() {
    if (PlayerController::Instance()) Restart(ResumeAfterRevive());
}

void ContinueWnd::Restart(Task countdown) {
    // Two countdowns at once would share nextDigit_ and each resume the run.
    countdown_.Stop();
    Show();
    countdown_ = StartCoroutine(std::move(countdown));
}

Task ContinueWnd::ResumeAfterPause() {
    co_await CountIn(UnpauseNumber);
    ReturnToPlayBoard();
    PlayerController::Instance()->ContinueGame();
    GameManager::Instance()->SetPause(false);
}

Task ContinueWnd::ResumeAfterRevive() {
    const Ref<Car1> car = PlayerController::Instance()->CarScript;
    if (car->carRevivePs) car->carRevivePs->Play();
    // Lasts as many seconds as the count has digits, so the car reaches full size as the count
    // ends.
    Tweens::Scale(car->Object().Child(0), 1.0f, static_cast<float>(countFrom));
    co_await CountIn(Number);

    car->ControllerTrail(true);
    AnalyticHelper::FireEvent(Event_Type::gt_revive,
                              {{"play_type", "normal"}, {"song_id", GameManager::Instance()->currentSongId}});
    ReturnToPlayBoard();
    if (car->carRevivePs) {
        car->carRevivePs->Stop();
    } else {
        Log::Error("The car has no revive particles");
    }
    PlayerController::Instance()->ContinueGame();
}

Task ContinueWnd::CountIn(Ref<Image> image) {
    for (const auto& other : {Number, UnpauseNumber}) other->Object().SetActive(other == image);
    // The position is a member so that OnApplicationPause can change it during a wait. While 2 is
    // on show it holds 1; a pause sets it to 3, and after that second the count goes 3, 2, 1
    // again.
    for (nextDigit_ = countFrom; nextDigit_ > 0;) {
        ShowDigit(nextDigit_--, image);
        co_await WaitRealSeconds{1};  // The count must not depend on the game's clock.
    }
}

// A player who comes back needs the whole count, all the more behind the advertisement that greets the return.
void ContinueWnd::OnApplicationPause(bool /*paused*/) {
    nextDigit_ = countFrom;
}

void ContinueWnd::ShowDigit(int digit, const Ref<Image>& image) {
    SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::revive);
    image->sprite = SpriteManager::GetSprite(fmt::format("img_fh{}", digit));

    SceneObject& object = image->Object();
    // The last digit's tweens also run for one second and may not have ended, so they are stopped
    // before the scale is reset.
    Tweens::KillAll(object);
    object.SetLocalScale(Vec3(1));
    Tweens::Scale(object, 5.0f, 1);
    Tweens::Value(object, 1.0f, 0.8f, 1, [number = Number](float alpha) { number->color.a = alpha; });
}

void ContinueWnd::ReturnToPlayBoard() {
    GameManager::Instance()->IsPlaying = true;
    WindowManager::Instance()->SwitchBoard(WndName::gameplay);
    if (!myTxtAnim) myTxtAnim = Object().GetInChildren<GuiRectAnim>(Inactive::Include);
    // Only the hiding of the caption is lost here: the run is already marked as playing and the
    // board switched, so the callers carry on.
    if (!myTxtAnim) return Log::Error("The continue board has no caption animation myTxtAnim");
    myTxtAnim->Hide();
}

}  // namespace hm
