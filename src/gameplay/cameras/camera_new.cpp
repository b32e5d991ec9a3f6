/*
 * Lets camera anchors follow the car sideways during play, and slides the background in. The
 * player's saved camera index picks the anchor to move and, with the scene, the length of the
 * slide. The car is looked up by tag when it is not yet known.
 */
#include "gameplay/cameras/camera_new.h"

#include "data/state/data_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"

namespace hm {
namespace {

constexpr float maxSideways = 0.3f;
constexpr float backgroundSlideSeconds = 5;

/// How far down the road the background begins its slide.
float BackgroundOffset(int sceneId, int cameraIndex) {
    const bool wide = cameraIndex == 1;
    switch (sceneId) {
        case 2001: return wide ? 47 : 2;
        case 2002: return wide ? 51 : 30;
        case 2003: return wide ? 58 : 11;
        default: return 0;
    }
}

void EaseTowards(const std::vector<Ref<SceneObject>>& anchors, float x, float rate) {
    const auto index = static_cast<std::size_t>(DataManager::PlayerCameraIndex());
    // A negative index turns into a huge one in the cast, so this test catches it too.
    if (index >= anchors.size() || !anchors[index]) return;
    Vec3 position = anchors[index]->LocalPosition();
    // Covers a share of the remaining way each frame: a rate of 5 at 0.02 seconds closes a tenth
    // of it.
    position.x = Lerp(position.x, x, rate * Time::Delta());
    anchors[index]->SetLocalPosition(position);
}

}  // namespace

void CameraNew::InitCar() {
    car = FindWithTag("Car");
}

void CameraNew::LateUpdate() {
    if (!GameManager::Instance()->IsPlaying) return;
    if (!car) {
        InitCar();
        // Following starts in a later frame, once the lookup has found a car.
        return;
    }
    const float x = std::clamp(car->LocalPosition().x, -maxSideways, maxSideways);
    EaseTowards(CMFoloowTransform, x, speed);
    const auto player = PlayerController::Instance();
    if (player && player->isFever) EaseTowards(CMFeverTransform, x, feverSpeed);
}

void CameraNew::SetGameBgActive(bool active) {
    GameBg->SetActive(active);
    // Must be read before the shift below, as the slide ends at this place.
    const Vec3 end = GameBg->LocalPosition();
    const float offset = BackgroundOffset(GameManager::Instance()->sceneID, DataManager::PlayerCameraIndex());
    GameBg->SetPosition(GameBg->Position() + worldRight * offset);
    Tweens::LocalMove(GameBg, end, backgroundSlideSeconds);

    const auto player = PlayerController::Instance();
    // The player's own car comes first; the tagged car serves only while there is no player.
    const Ref<Car1> effects = player ? player->CarScript : car ? car->Get<Car1>() : nullptr;
    if (effects) effects->SetEFFActive(false);
}

void CameraNew::testSwitchCamera() {
    // Index 1 goes to 0, and any other index to 1.
    DataManager::SetPlayerCameraIndex(DataManager::PlayerCameraIndex() == 1 ? 0 : 1);
}

}  // namespace hm
