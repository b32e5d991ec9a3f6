/*
 * Applies the outcome of items to the run: score, sounds, vibration, particles and tweens, largely
 * by calling the shared PlayerController. Direct calls to the `Func` methods and trigger events
 * matched by tag are two ways in, and they share helpers such as CountHit, Crash, Hop and Finish.
 * A run ends in two steps: play stops at once, and a delayed Invoke then brings up the revive
 * panel or the result.
 */
#include "gameplay/player/car1.h"

#include "content/audio/sound_effect_manager.h"
#include "content/audio/sound_manager.h"
#include "data/constants/item_const_data.h"
#include "data/songs/note_data.h"
#include "data/state/data_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/templates.h"
#include "framework/boards/window_manager.h"
#include "framework/messages/message_types.h"
#include "framework/pools/gameobject_pool.h"
#include "framework/pools/object_pool.h"
#include "framework/utility/vibration.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/cameras/switch_camera.h"
#include "gameplay/cameras/virtual_camera_manager.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/effects/track_mover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/items/note_item.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/road/spaw_spline.h"
#include "gameplay/road/spawn_node.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "services/analytics/analytic_helper.h"

namespace hm {
namespace {

constexpr int vibrationMilliseconds = 45;
constexpr float hopHeight = 0.6f;
constexpr float driftDegrees = 15;

PlayerController& Player() {
    return *PlayerController::Instance();
}

void Play(SoundEffectType sound) {
    SoundEffectManager::Instance()->PlaySoundEffect(sound);
}

void Vibrate() {
    if (Global<Device>().platform != Platform::WindowsEditor && SoundManager::Instance()->vibrate_on)
        Vibration::Vibrate(vibrationMilliseconds);
}

void PlayHitSound() {
    if (!SoundManager::Instance()->hittingSound_on) return;
    const auto& clips = SoundEffectManager::Instance()->soundEffectCliplipDic;
    if (const auto clip = clips.find("1_Effect"); clip != clips.end())
        DataManager1::Instance()->SetSoundEffect(clip->second);
    DataManager1::Instance()->PlaySound();
}

void ShowRevivePanel() {
    AnalyticHelper::FireEvent(Event_Type::show_ReviveWnd, {{"user_new", DataManager::IsFirstPlayInst() == 0},
                                                           {"song_id", GameManager::Instance()->currentSongId}});
    WindowManager::Instance()->SwitchBoard(WndName::gameRevive);
}

// The pooled object is the trigger's parent, so a tagged trigger has to sit directly below the
// root of its item.
void RecycleItemOf(SceneObject& trigger) {
    GameobjectPool::me()->RecycleObject(trigger.Parent());
}

}  // namespace

// The signal is held outside any car, so listeners stay connected when
// PlayerController::ReplaceCar destroys one car and makes another.
Signal<float>& Car1::OnNoteHit() {
    struct Holder {
        Signal<float> signal;
    };
    return Global<Holder>().signal;
}

void Car1::Start() {
    obstaclePs = AddEffect("Obstacle");
    // The inverse cancels the car's own scale: on a car scaled to 2 the effect gets 0.5 and ends
    // up at 1.
    if (obstaclePs) obstaclePs->Object().SetLocalScale(1.0f / Object().WorldScale());
    pinkPs = AddEffect("SpeedLine");
    carRevivePs = AddEffect("Revive");
    CameraNew::Instance()->InitCar();
    VirtualCameraManager::Instance()->SetLookatTarget(Object().Child(0));
}

// Beside the model rather than under it, so that the effects keep their size while the model shrinks and grows.
Ref<ParticleSystem> Car1::AddEffect(const std::string& name) {
    const auto effect = Global<Templates>().Load(fmt::format("Cars_texiao/{}/{}", Object().Name(), name));
    return effect ? Instantiate(effect, Object())->Get<ParticleSystem>() : nullptr;
}

void Car1::Func1101() {
    PlayerController& player = Player();
    Jolt();
    // The exchange reads and clears the flag together, so one used shield sets the colour once. It
    // has to come before CountHit, which plays these particles.
    if (std::exchange(player.isUsedShield, false)) noteps->main.startColor = Color::FromBytes(0, 237, 250);
    CountHit();
    OnNoteHit().Emit(player.timer);
    PlayHitSound();
    player.SpawnBurst(player.cubeps);
}

// Shared by judged and tagged notes. The tagged way calls this alone, so it neither raises
// OnNoteHit nor plays the hit sound nor jolts the body.
void Car1::CountHit() {
    PlayerController& player = Player();
    player.AddScore(ItemConstData::noteScore, true);
    player.Combe();
    Vibrate();
    noteps->Play();
    GameplayWnd::Instance()->ShowTips(GameplayWnd::TipsType::Perfect, player.currentCombe);
}

// A new hit may come before the last jolt is over. A yoyo returns to the pose it started from, so
// starting from a half-way pose would leave the body displaced, a little more with each hit.
// Killing both tweens and zeroing the pose first gives every jolt the same start.
void Car1::Jolt() {
    shakePosition_.Kill();
    shakeRotation_.Kill();
    CarBodyHit->SetLocalPosition(Vec3(0));
    CarBodyHit->SetLocalRotation(noRotation);
    shakePosition_ = Tweens::LocalMove(CarBodyHit, ShakePosition, ShakeDurTime).SetLoops(2, LoopType::Yoyo);
    shakeRotation_ = Tweens::LocalRotate(CarBodyHit, ShakeRotation, ShakeDurTime).SetLoops(2, LoopType::Yoyo);
}

void Car1::PreFunc1101() {
    noteps->Play();
    Player().SpawnBurst(Player().cubeps);
}

void Car1::Func1201() {
    // The penalty is charged only when the score covers it. If `deadScore` were -50, a score of 50
    // would be charged and one of 49 left alone. A tagged obstacle goes straight to Crash and
    // costs no score.
    if (Player().score >= -ItemConstData::deadScore) Player().AddScore(ItemConstData::deadScore, false);
    Crash();
}

void Car1::Crash() {
    if (obstaclePs) obstaclePs->Play();
    if (pinkPs) pinkPs->Stop();
    Play(SoundEffectType::dead);
    Player().Miss();
    Player().StopGame();
    Time::SetScale(1);  // There is no music to keep up with any more.
    ControllerTrail(false);
    // The burst gets a quarter of a second before the model vanishes, and the panel follows a
    // quarter of a second later. The model stays at zero scale until something sets it again, so
    // bringing the car back has to include that.
    Invoke("carScaleToZero", 0.25, [this] { Object().Child(0)->SetLocalScale(Vec3(0)); });
    Invoke("showRevivePanel", 0.5, ShowRevivePanel);
}

void Car1::Func1301(const NoteData& notedata) {
    // `During` is divided by 1000 because Hop takes seconds. The landing shake hangs on OnKill,
    // since Hop has its own handler on OnComplete.
    Hop(notedata.During / 1000).OnKill([this] {
        Log::Info("模拟落地动作");
        Player().ShakeFunc(Power, DurTime, ShakeNum, RecessionRange);
        Player().isSmallJump = true;
    });
}

// For 1.2 s the car rises to 0.6 in 0.6 s and comes down in another 0.6 s. The yoyo returns to the
// height at which the hop began, which need not be zero if another hop was under way; the short
// tween at the end settles the car at 0.
Tween Car1::Hop(float seconds) {
    Player().SmalllJump(seconds);
    PlayerController::SmallJumpAnimation(carAnimator, seconds);
    return Tweens::LocalMoveY(Object(), hopHeight, seconds / 2).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
        Tweens::LocalMoveY(Object(), 0, 0.1f);
    });
}

void Car1::showParticle() {
    Func1301({.During = 1200});
}

void Car1::Func1501() {
    Player().AddScore(ItemConstData::trophyScore, false);
    Vibrate();
    Play(SoundEffectType::cup);
}

void Car1::Func1502() {
    Player().GoldNumber += Player().TempGoldNumber;
    GameplayWnd::Instance()->HideGamePlayMoveLeft();
    // This flag is what CoinFoloow::Update waits for before it pulls coins towards the car.
    Player().isGo = true;
    Play(SoundEffectType::coin1502);
}

void Car1::Func1503() {
    ++Player().GoldNumber;
    if (const auto sparkle = Object().Find("jinbi/jinbi")) sparkle->Get<ParticleSystem>()->Play();
    Log::Error("1503");
    Player().AddScore(ItemConstData::trophyScore, false);
    Vibrate();
    Play(SoundEffectType::coin1503);
}

void Car1::FuncOverFlag() {
    PlayerController& player = Player();
    Log::Error("{}", player.timer);
    // The bonus needs every note of the song, and is added before Finish so that the score is
    // settled when CompleteGame runs 1.8 s later.
    if (player.getNodeCount == player.Item1101AllCount) player.AddScore(ItemConstData::AllGetNoteScore, false);
    Finish(1.8);
}

void Car1::Finish(double resultAfterSeconds) {
    Log::Info("完成游戏 ！");
    GameManager::Instance()->IsPlaying = false;
    // PlayerController::Update returns early once `IsPlaying` is false and no longer adjusts the
    // time scale, so the last value set to follow the music would otherwise stay in force.
    Time::SetScale(1);
    Play(SoundEffectType::firework);
    Invoke("CompelteGame", resultAfterSeconds, [] { Player().CompleteGame(); });
}

void Car1::Drift(bool isRight) {
    Tweens::LocalRotate(Object(), {0, isRight ? -driftDegrees : driftDegrees, 0}, 0.3f);
}

void Car1::CrownTrail() {
    const auto spawner = SpawnNode::Instance();
    // The two queues describe the same crowns, one entry each, so they are read and popped
    // together. Popping one alone would pair later crowns with the wrong height.
    if (spawner->trophyPosQue.empty() || spawner->trophyHeightQue.empty()) return;
    // These are shares of the screen: a front value of 2 gives 0.1 + 0.2 * 2 = 0.5, the middle of
    // its width, while 0 and 4 give 0.1 and 0.9.
    const Vec2 share(0.1f + 0.2f * static_cast<float>(spawner->trophyPosQue.front()),
                     spawner->trophyHeightQue.front() ? 0.5f : 0.3f);
    spawner->trophyPosQue.pop_front();
    spawner->trophyHeightQue.pop_front();

    const Ref<Camera> camera = WindowManager::Instance()->pointEffectCamera;
    const auto comet = ObjectPool::Spawn(GameobjectPool::me()->spawnItemDic.at("CrownTrailParticles"), {},
                                         camera->ScreenToWorldPoint(Vec3(share * Screen::Size(), 10)),
                                         FromEuler(Vec3(Random::Range(240, 300), 90, 0)));
    const auto mover = comet->Get<TrackMover>();
    mover->mCamera = camera;
    // The crown is still flying when this method returns, so the callback carries a Ref to the car
    // instead of a bare `this`.
    mover->destroyEvent = [self = Ref<Car1>(this)] {
        GlobalFunc::SendMessage(self, "Level", EMessageType::LevelStarActive);
    };
    const auto board = GameplayWnd::Instance();
    mover->StartMove(board->Trophys.at(board->showTrophyNumber), EndType::UI_TF);
}

void Car1::ControllerTrail(bool active) {
    for (const auto& trail : trailGo) trail->SetActive(active);
}

void Car1::ControllerSpeedup(bool active) {
    for (const auto& effect : speedupGo)
        effect->Name() == "qi2" ? effect->Get<ParticleSystem>()->Play() : effect->SetActive(active);
}

void Car1::PlaySpeedLine() {
    if (pinkPs) pinkPs->Play();
    const auto camera = SwitchCamera::Instance();
    if (camera && camera->SpeedLine) camera->SpeedLine->Get<ParticleSystem>()->Play();
}

void Car1::SetEFFActive(bool active) {
    if (const auto effects = Object().Find("EFF")) effects->SetActive(active);
}

void Car1::OnTriggerEnter(SceneObject& other) {
    if (other.tag == "Note") {
        RecycleItemOf(other);
        CountHit();
    } else if (other.tag == "BigJump") {
        Player().AddScore(ItemConstData::bigJumpScore, false);
        JumpToNextPiece();
    } else if (other.tag == "SmallJump") {
        Player().AddScore(ItemConstData::smallJumpScore, false);
        // The item's own NoteItem holds the length in milliseconds: 1200 gives a hop of 1.2 s.
        // Unlike Func1301, this hop ends without the landing shake.
        Hop(other.Parent()->Get<NoteItem>()->jumpDuration / 1000);
    } else if (other.tag == "Obstacle") {
        RecycleItemOf(other);
        Crash();
    } else if (other.tag == "Reward") {
        Func1501();
        RecycleItemOf(other);
        other.SetLocalPosition(Vec3(0));
    } else if (other.tag == "PlayBGSound") {
        DataManager1::Instance()->PlayGameBGSound();
    } else if (other.tag == "OverFlag") {
        if (const auto fireworks = other.Get<ShowFireworks>()) fireworks->playFireworks(0.1f);
        // With its box off, the car sets off no more triggers through it during the second before
        // the result.
        if (const auto box = Object().Get<BoxCollider>()) box->SetEnabled(false);
        Finish(1);
    }
}

void Car1::OnTriggerExit(SceneObject& other) {
    if (other.tag != "checkMiss") return;
    Player().Miss();
    GameplayWnd::Instance()->ShowTips(GameplayWnd::TipsType::Miss, 0);
    RecycleItemOf(other);
}

void Car1::JumpToNextPiece() {
    Log::Info("跳咯{}", Player().timer);
    const auto road = SpawSpline::Instance();
    // With three splines the indexes 0 to 2 are valid; at 3 there is no piece to land on, and the
    // follower simply carries on.
    if (road->currentSpline >= std::ssize(road->allSplines)) return;

    const Ref<RoadFollower> follower = Player().sf;
    // The follower and the jump would both move the same object, so following is off until the
    // tween completes. The percentage is reset before following resumes, so that no step is taken
    // with the progress of the piece left behind.
    follower->follow = false;
    Tweens::Jump(follower->Object(), road->allSplines[road->currentSpline]->Point(0).position, 2, 1)
        .OnComplete([follower] {
            follower->ResetPercent();
            follower->follow = true;
        });
}

}  // namespace hm
