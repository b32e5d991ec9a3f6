/*
 * Directs the run-in and the handover to play through camera priorities. Follow cameras get 1 or
 * 0, and the end camera gets 2 when the chosen cart stops, which ranks it above them. FixedUpdate
 * detects the stop, and a delayed call then shows the background and starts the game.
 */
#include "gameplay/cameras/virtual_camera_manager.h"

#include "data/data_signals.h"
#include "data/state/data_manager.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/format/strings.h"
#include "engine/scene/scene_manager.h"
#include "gameplay/cameras/camera_new.h"
#include "gameplay/flow/game_manager.h"
#include "screens/play/hud/gameplay_wnd.h"

namespace hm {
namespace {

constexpr int playPriority = 2;
constexpr float startDelaySeconds = 0.5f;

template <class T>
T& Chosen(const std::vector<Ref<T>>& byCameraIndex) {
    // Throws if the list has no entry for the stored index.
    return *byCameraIndex.at(DataManager::PlayerCameraIndex());
}

}  // namespace

void VirtualCameraManager::Awake() {
    BecomeInstance();
    DataSignals::Instance().CameraIndexSet.Connect(this, [this](int) { SetLookatTarget(); });
}

void VirtualCameraManager::SetPriority() {
    const int chosen = DataManager::PlayerCameraIndex();
    // The others are lowered as well, so that a changed choice does not leave two follow cameras
    // at 1.
    for (int i = 0; i < std::ssize(CMFollow); ++i) CMFollow[i]->SetPriority(i == chosen ? 1 : 0);
}

void VirtualCameraManager::SetLookatTarget(const Ref<SceneObject>& target) {
    Chosen(CMFollow).lookAt = target;
}

void VirtualCameraManager::SetLookatTarget() {
    const Ref<SceneObject> car = FindWithTag("Car");
    if (!car || !Contains(Global<SceneManager>().ActiveScene().Name(), "Demo")) return;
    SetLookatTarget(car);
    SetPriority();
}

void VirtualCameraManager::SetFeverCameraPriority(int priority) {
    Chosen(CMFever).SetPriority(priority);
}

void VirtualCameraManager::SetEndPriority() {
    Chosen(CMEnd).SetPriority(playPriority);
}

// The run-in is over when the cart has left its start and no longer moves.
void VirtualCameraManager::FixedUpdate() {
    if (isCallBack_) return;
    const float position = Chosen(DollyCart).m_Position;
    // The exchange stores the new position and yields the old one. Readings of 0 and 0 mean a cart
    // still waiting; 3.2 and 3.2 end the run-in.
    if (std::exchange(tempLength_, position) == position && position != 0) CompelteTrack();
}

void VirtualCameraManager::CompelteTrack() {
    // Stops FixedUpdate from ending the run-in again while the cart stands still.
    isCallBack_ = true;
    Log::Error("移动结束！");
    GameplayWnd::Instance()->ShowState(GameplayWnd::State::gameplay);
    SetEndPriority();
    Invoke("delayStartGameplay", startDelaySeconds, [this] { delayStartGameplay(); });
}

void VirtualCameraManager::delayStartGameplay() {
    CameraNew::Instance()->SetGameBgActive(true);
    GameManager::Instance()->StartGamePlay();
}

}  // namespace hm
