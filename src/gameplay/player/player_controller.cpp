/*
 * Puts the chosen car into the level and drives the run frame by frame: the clock advances first,
 * the time scale is then matched to the music, and judging and steering come after. `timer` ties
 * these together, as the music is compared with it and the follower is placed by it after a stop.
 * StopGame and ContinueGame switch the playing state, the follower and the music together, and
 * Update does nothing while play is stopped.
 */
#include "gameplay/player/player_controller.h"

#include "data/cars/car_data_manager.h"
#include "data/constants/item_const_data.h"
#include "data/state/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"
#include "framework/pools/object_pool.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/developer_keys.h"
#include "gameplay/player/run_rules.h"
#include "gameplay/road/data_manager1.h"
#include "gameplay/road/road_follower.h"
#include "screens/home/settings/settings.h"
#include "screens/home/showroom/display_car_manager.h"
#include "screens/home/showroom/switch_car_color.h"
#include "screens/play/hud/gameplay_wnd.h"
#include "screens/play/result/game_over_wnd.h"

namespace hm {
namespace {

constexpr float keySteeringUnitsPerSecond = 3;
constexpr float burstHeight = 0.14f;

}  // namespace

void PlayerController::Awake() {
    BecomeInstance();
    sf = Object().Get<RoadFollower>();
    if (const auto showroom = DisplayCarManager::Instance()) showroom->SyncDisplayCarId();
}

void PlayerController::Start() {
    GameManager::Instance()->PrepareEnterGame = false;
    ItemConstData::Run().canShowIntersAd = true;
    changeTime = DataManager::ChangeTime();
    MoveRate = Settings::CalcGameSentivity(Settings::GameSentivity());

    const CarPtr record = CarDataManager::Instance().GetItem(DisplayCarManager::Instance()->currentSelectCarId());
    // A stored car that the table no longer has must not leave the player without one.
    const CarPtr driven = record ? record : CarDataManager::Instance().GetFirstItem();
    GameplayWnd::Instance()->tempSelectCarid = driven->CarId;
    if (ReplaceCar(*driven) && ItemConstData::Run().isGameFirst) CarScript->PreFunc1101();

    SetCurrentFeverNum(0);
    GameplayWnd::Instance()->SetFrameAlphaAndScale();
}

// Returns false when the showroom has no such model, and then leaves the present car and
// `CarScript` untouched. The lookup therefore has to come before the old car is destroyed.
bool PlayerController::ReplaceCar(const CarData& record) {
    const auto& models = DisplayCarManager::Instance()->GameCarDic;
    const auto model = models.find(record.Model);
    if (model == models.end()) return false;

    DestroyImmediate(car);
    car = Instantiate(model->second, Object());
    CarScript = car->Get<Car1>();
    if (const auto paint = car->Get<SwitchCarColor>()) paint->SwitchCarColorMaterialById(paint->getColor(), true);
    return true;
}

void PlayerController::Update() {
    if (!GameManager::Instance()->IsPlaying || !CarScript) return;

    // The clock stands still while the follower has no speed, even if `IsPlaying` is already true.
    if (sf->followSpeed > 0) timer += Time::Delta();
    if (isFever && (FerverTime += Time::Delta()) >= ItemConstData::FerverDurTime) OverFever();
    KeepInStepWithMusic();
    colliderByTime();
    ReadPointer();
    ReadKeys();
    Steer();
}

// The music never changes its speed; the game's clock does.
void PlayerController::KeepInStepWithMusic() {
    const auto sounds = DataManager1::Instance();
    if (!sounds || timer < leadInSeconds) return;
    // A positive difference means that the clock is ahead of the song. If the lead-in were 3 s, a
    // `timer` of 13.1 with no `changeTime` and the song at 10 would give 0.1.
    if (const auto song = sounds->GetCurrentAudioClip())
        Time::SetScale(SyncTimeScale(timer - leadInSeconds - changeTime - song->Time()));
}

// The arrows move the whole follower, and not the lane that is judged.
void PlayerController::ReadKeys() {
    if (!DeveloperKeys::On()) return;
    const auto& input = Global<Input>();
    // Both arrows together cancel out to 0. One alone moves 3 units a second, so a frame of 0.02 s
    // shifts the follower by 0.06.
    const int direction = input.KeyIsDown(Key::Right) - input.KeyIsDown(Key::Left);
    if (direction != 0) {
        const float x = sf->offset.x + static_cast<float>(direction) * keySteeringUnitsPerSecond * Time::Delta();
        sf->offset = {std::clamp(x, -maxBoundary, maxBoundary), 0};
    }
    if (input.KeyIsDown(Key{'F'})) StartFever();
}

// Gaining focus asks for the pause just as losing it does, so returning to the game does not
// resume the run here.
void PlayerController::OnApplicationFocus(bool /*focused*/) {
    GameManager::Instance()->OnClickSetPause();
}

void PlayerController::StopGame() {
    GameManager::Instance()->IsPlaying = false;
    sf->follow = false;
    DataManager1::Instance()->PauseGameBGSound();
}

// The follower is placed anew from the clock: with `timer` at 20, `roadStartTime_` at 5 and a
// speed of 10 it goes to distance 150.
void PlayerController::ContinueGame() {
    GameManager::Instance()->IsPlaying = true;
    sf->follow = true;
    // The clock and the follower step at different points of a frame, so each stop would part them a little further.
    if (sf->Enabled()) sf->SetDistance((timer - roadStartTime_) * sf->followSpeed);
    if (CarScript->pinkPs) CarScript->pinkPs->Play();
    DataManager1::Instance()->ContinueGameBGSound();

    // A finger put down during the countdown steers from where it is now.
    isMouseDown_ = Global<Input>().PointerIsDown();
    lastMousePosition_ = Global<Input>().PointerPosition();
}

void PlayerController::CompleteGame() {
    GameOverWnd::Instance()->CallGameOverPanel();
}

void PlayerController::SpawnBurst(const Ref<ParticleSystem>& burst) const {
    const Vec3& at = car->LocalPosition();
    // The height is fixed instead of taken from the car, so a burst during a hop still appears
    // down at the road.
    ObjectPool::Spawn(burst, Ref<SceneObject>(Object()), Vec3(at.x, burstHeight, at.z), FromEuler({-180, 0, 0}));
}

void PlayerController::TransformCamera(int index) {
    // A preset packs the pitch in x and the position in y and z: {20, 5, -8} puts the camera at
    // (0, 5, -8), tilted by 20 degrees. `index` counts from 0, while the log counts from 1.
    const Vec3& preset = ItemConstData::CameraPosition.at(index);
    CameraTs->SetLocalPosition({0, preset.y, preset.z});
    CameraTs->SetLocalEuler({preset.x, 0, 0});
    Log::Info("相机{}", index + 1);
}

}  // namespace hm
