#include "scenes/tracks/camera_rig.h"

#include "data/constants/item_const_data.h"
#include "engine/camera_rig/camera_director.h"
#include "engine/scene/templates.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/cameras/rt_camera.h"
#include "gameplay/cameras/switch_camera.h"
#include "gameplay/cameras/virtual_camera_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/scenery/material_animations.h"
#include "scenes/art/effect_art.h"
#include "scenes/art/layers.h"

namespace hm {
namespace {

constexpr float runInSeconds = 1.1f;
constexpr float followRate = 6;

// Before the tap the camera waits low, close and a little to the side. The shares are of the play camera's place.
constexpr float waitingSideShare = 0.06f;
constexpr float waitingHeightShare = 0.55f;
constexpr float waitingDistanceShare = 0.8f;

// In fever it drops and comes closer behind a wider lens: the car keeps its size and the road rushes by.
constexpr float feverLensFactor = 1.25f;
constexpr float feverDistanceShare = 0.8f;
constexpr float feverHeightShare = 0.85f;

/// The view of the run for one camera index, in the space of the car's carrier.
struct PlayView {
    explicit PlayView(std::size_t index)
        : position(0, ItemConstData::CameraPosition[index].y, ItemConstData::CameraPosition[index].z),
          fieldOfView(static_cast<float>(ItemConstData::CameraFieldOfView[index])),
          aim(0, position.y + position.z * std::tan(glm::radians(ItemConstData::CameraPosition[index].x)), 0) {}

    Vec3 position;
    float fieldOfView;
    Vec3 aim;  ///< Where its line of sight passes over the car.
};

Ref<VirtualCamera> AddView(SceneObject& parent, std::string name, const PlayView& view) {
    const Ref<SceneObject> object = parent.CreateChild(std::move(name));
    object->SetLocalPosition(view.position);
    object->SetLocalRotation(LookRotation(view.aim - view.position));
    const auto camera = object->Add<VirtualCamera>();
    camera->fieldOfView = view.fieldOfView;
    return camera;
}

/// A cart that carries its camera from the waiting place to `view`, looking at the car.
void AddRunIn(SceneObject& anchor, const PlayView& view, VirtualCameraManager& cameras) {
    const Vec3& end = view.position;
    const Vec3 start{-end.z * waitingSideShare, end.y * waitingHeightShare, end.z * waitingDistanceShare};
    const auto track = anchor.CreateChild("DollyTrack")->Add<DollyTrack>();
    track->SetPoints({{start}, {{start.x * 0.7f, (start.y + end.y) / 2, Lerp(start.z, end.z, 0.7f)}}, {end}},
                     Space::Local);

    const Ref<SceneObject> rider = anchor.CreateChild("CMFollow");
    rider->SetLocalPosition(start);
    const auto cart = cameras.DollyCart.emplace_back(rider->Add<IntroDollyCart>());
    cart->m_Path = track;
    cart->m_Speed = static_cast<float>(track->Length()) / runInSeconds;

    const auto camera = cameras.CMFollow.emplace_back(rider->Add<VirtualCamera>());
    camera->fieldOfView = view.fieldOfView;
    camera->lookAt = anchor;
    camera->lookAtOffset = view.aim;
}

void AddViews(SceneObject& rig, std::size_t index) {
    CameraNew& anchors = *rig.Get<CameraNew>();
    VirtualCameraManager& cameras = *rig.Get<VirtualCameraManager>();

    PlayView view(index);
    SceneObject& follow = *anchors.CMFoloowTransform.emplace_back(rig.CreateChild("FollowAnchor"));
    AddRunIn(follow, view, cameras);
    cameras.CMEnd.push_back(AddView(follow, "CMEnd", view));

    view.position *= Vec3(1, feverHeightShare, feverDistanceShare);
    view.fieldOfView *= feverLensFactor;
    SceneObject& fever = *anchors.CMFeverTransform.emplace_back(rig.CreateChild("FeverAnchor"));
    cameras.CMFever.push_back(AddView(fever, "CMFever", view));
}

/// On the play camera: shows the fever's streaks, which start from a ring around the far road whatever the lens, and
/// the pulsing glow that frames the view.
class FeverCameraEffects final : public Component {
public:
    /// The ring's radius, small enough to clear the road, and its share of the view's half height.
    static constexpr float radius = 0.4f;
    static constexpr float viewShare = 0.4f;

    Ref<SceneObject> lines;
    Ref<SceneObject> glow;

    void LateUpdate() override {
        const Camera& camera = *Object().Get<Camera>();
        const float halfHeight = std::tan(glm::radians(camera.fieldOfView / 2));
        lines->SetLocalPosition(worldForward * (radius / (viewShare * halfHeight)));
        glow->SetLocalScale({halfHeight * camera.Aspect(), halfHeight, 1});
        const bool fever = PlayerController::Instance()->isFever;
        lines->SetActive(fever);
        glow->SetActive(fever);
    }
};

Ref<SceneObject> AddFeverGlow(SceneObject& camera) {
    const Ref<SceneObject> glow = camera.CreateChild("FeverBg");
    glow->SetLocalPosition(worldForward);
    glow->Add<FerverBgChange>()->ferver = Art::BuildFeverGlow(*glow)->SharedMaterial();
    glow->SetActive(false);
    return glow;
}

void AddPlayCamera(SceneObject& rig, Art::Track track) {
    const Ref<SceneObject> object = rig.CreateChild("Main Camera");
    object->tag = "MainCamera";
    Art::DressPlayCamera(*object->Add<Camera>(), track);
    object->Add<CameraDirector>()->minAspect = 9.0f / 16;  // Or a tall screen would cut the outer lanes off.

    const Ref<SceneObject> speedLines = object->CreateChild("SpeedLine");
    Art::BuildCameraSpeedLines(*speedLines);
    object->Add<SwitchCamera>()->SpeedLine = speedLines;

    const Ref<SceneObject> feverLines = object->CreateChild("FeverLines");
    Art::BuildFeverSpeedLines(*feverLines);
    feverLines->SetLocalScale(Vec3(FeverCameraEffects::radius));
    feverLines->SetLocalEuler({0, 180, 0});
    feverLines->SetActive(false);
    const auto fever = object->Add<FeverCameraEffects>();
    fever->lines = feverLines;
    fever->glow = AddFeverGlow(*object);
}

/// A camera that sees nothing but a quad, which fills its view.
void BuildRtCamera(SceneObject& root) {
    const auto camera = root.Add<Camera>();
    camera->projection = Camera::Projection::Orthographic;
    camera->orthographicSize = 0.5f;
    camera->clear = Camera::Clear::Nothing;
    camera->cullingMask = Camera::LayerBit(Art::Layer::screenQuad);

    const auto scaler = root.Add<RTCamera>();
    scaler->mat = Material::Create("RTCamera");
    scaler->mat->depthTested = false;
    scaler->quadTF = root.CreateChild("Quad");
    scaler->quadTF->layer = Art::Layer::screenQuad;
    scaler->quadTF->SetLocalPosition(worldForward);
    scaler->quadTF->Add<MeshRenderer>(Mesh::Quad(), scaler->mat);
}

}  // namespace

Ref<SceneObject> BuildCameraRig(SceneObject& carrier, Art::Track track) {
    const Ref<SceneObject> rig = carrier.CreateChild("CameraRig");
    const auto anchors = rig->Add<CameraNew>();
    anchors->speed = anchors->feverSpeed = followRate;
    anchors->GameBg = rig->CreateChild("GameBg");
    Art::BuildSlidingStars(*anchors->GameBg, track);
    anchors->GameBg->SetActive(false);

    rig->Add<VirtualCameraManager>();
    for (std::size_t index = 0; index < ItemConstData::CameraPosition.size(); ++index) AddViews(*rig, index);
    AddPlayCamera(*rig, track);
    return rig;
}

void RegisterCameraTemplates() {
    Global<Templates>().Register("", "RTCamera", BuildRtCamera);
}

}  // namespace hm
