/*
 * Applies one camera preset as a whole: the camera's pose and field of view, the background, and
 * the speed lines. It runs at Start and again when the camera index signal fires, reading the
 * stored index each time. The tables are read with at(), so an index outside one of them throws,
 * and the handler logs the error.
 */
#include "gameplay/cameras/switch_camera.h"

#include "data/constants/item_const_data.h"
#include "data/data_signals.h"
#include "data/state/data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/flow/game_manager.h"

namespace hm {
namespace {

void PlaceBackground(SceneObject& background, int sceneId, int index) {
    using namespace ItemConstData;
    const auto& positions = sceneId == 2002 ? Scene1BgPosition : sceneId == 2003 ? Scene03BgPosition : SceneBgPosition;
    background.SetLocalPosition({0, positions.at(index).y, positions.at(index).z});
    // Scene 2003 keeps the scale that its background already has.
    if (sceneId != 2003) background.SetLocalScale(Vec3((sceneId == 2002 ? Scene1BgScale : SceneBgScale).at(index)));
}

}  // namespace

void SwitchCamera::Awake() {
    BecomeInstance();
    DataSignals::Instance().CameraIndexSet.Connect(this, &SwitchCamera::SwitchCameraFunc);
}

void SwitchCamera::SwitchCameraFunc(int /*cameraIndex*/) {
    try {
        ApplyPreset(DataManager::PlayerCameraIndex());
    } catch (const std::exception& error) {
        Log::Error("异常:{}", error.what());
    }
}

// In the presets of the camera and the speed lines, x is a pitch in degrees.
void SwitchCamera::ApplyPreset(int index) {
    const Vec3 camera = ItemConstData::CameraPosition.at(index);
    Object().SetLocalPosition({0, camera.y, camera.z});
    Object().SetLocalEuler({camera.x, 0, 0});
    PlaceBackground(*CameraNew::Instance()->GameBg, GameManager::Instance()->sceneID, index);
    Object().Get<Camera>()->fieldOfView = static_cast<float>(ItemConstData::CameraFieldOfView.at(index));

    const Vec3 lines = ItemConstData::SpeedLine.at(index);
    // The preset's x is an angle, so the lines keep their own sideways position.
    SpeedLine->SetLocalPosition({SpeedLine->LocalPosition().x, lines.y, lines.z});
    SpeedLine->SetLocalEuler({lines.x, -180, 0});
}

}  // namespace hm
