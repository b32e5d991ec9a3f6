/*
 * Connects the controls of the developers' panel to the game. `Start` joins buttons and toggles to
 * their handlers, and `Initialize` supplies the bloom effect, without which the handler of the
 * bloom choice does nothing. The time-scale and camera buttons take their values from the two
 * tables below, and the command button runs `executeCommand`.
 */
#include "devtools/panels/back_door_manager.h"

#include "data/currency/diamonds_manager.h"
#include "devtools/meters/debug_fps.h"
#include "devtools/panels/test.h"
#include "engine/camera_rig/camera_director.h"
#include "engine/core/time.h"
#include "engine/format/number_text.h"
#include "engine/render/effects/bloom.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "framework/boards/window_manager.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/car1.h"
#include "services/ads/ads_manager.h"

namespace hm {
namespace {

constexpr int diamondGift = 1000;

// `button` must equal the name of the button's object, by which `speedUpFun` finds the row. A
// button without a row would get the mark but leave the scale alone.
struct TimeScale {
    std::string_view button;
    float scale;
    std::string_view logLine;
};
constexpr TimeScale timeScales[] = {
    {"1", 1, "正常速度"}, {"2", 2, "二倍速度"}, {"5", 5, "五倍速度"}, {"10", 10, "十倍速度"}};

struct CameraPreset {
    float pitchDegrees;
    float height;
    float depth;
};
constexpr CameraPreset cameraPos[] = {{9, 0.85f, -3.28f}, {9, 1.2f, -3.86f}, {2.15f, 0.6f, -3.26f}};

void FitCanvasByHeight(bool byHeight) {
    if (const auto windows = WindowManager::Instance()) windows->IpadByWidthOrHeight(byHeight);
}

}  // namespace

// Paired with `OnDisable`, so the fit by height is asked for when the panel opens and taken back
// when it closes.
void BackDoorManager::OnEnable() {
    FitCanvasByHeight(true);
}

void BackDoorManager::OnDisable() {
    FitCanvasByHeight(false);
}

void BackDoorManager::Start() {
    BindChoices();
    autoToggle->onValueChanged.Connect(this, autoDrive);
    openFps->onValueChanged.Connect(this, &BackDoorManager::openFpsFuc);
    astrictFps->onValueChanged.Connect(this, astrictFpsFuc);
    // The lambda copies the reference to its button, since the loop variable is gone by the time
    // of a click.
    for (const auto& button : speedUp) button->onClick.Connect(this, [this, button] { speedUpFun(*button); });

    Log::Info("广告debugview{}", showDebugView->Object().Name());
    showDebugView->onClick.Connect(this, [] { AdsManager::Instance()->ShowDebugView(); });
    commandButton->onClick.Connect(this, &BackDoorManager::executeCommand);
    switchCamera->onClick.Connect(this, &BackDoorManager::SwitchCameraFuc);
    AddDiamondBtn->onClick.Connect(this, [] {
        const auto wallet = DiamondsManager::Instance();
        wallet->SetDiamonds(wallet->Diamonds() + diamondGift);
    });
    // Connected from the start, but writes nothing until the "hittime" command sets the flag.
    Car1::OnNoteHit().Connect(this, [this](float timer) {
        if (OpenXianshiDaJiShiJian) XianshiDaJiShiJian->SetText(ToFixed(timer, 2));
    });
}

void BackDoorManager::BindChoices() {
    mountain.Bind(this);
    road.Bind(this);
    bloom.Bind(this);
    note.Bind(this);
    roadParticle.Bind(this);
    cameraParticle.Bind(this);
    car.Bind(this);
    bloom.OnToggleChange.Connect(this, [this](int index, Toggle&) {
        // The first choice alone turns the effect on; the two others both turn it off.
        if (bloomScript_) bloomScript_->SetEnabled(index == 0);
    });
}

void BackDoorManager::Initialize() {
    // A level is loaded after the home scene, and covers its showroom.
    const auto effects = FindComponents<Bloom>();
    if (effects.empty()) return;
    bloomScript_ = effects.back();
    bloomControls.Bind(*bloomScript_);
}

void BackDoorManager::OnBloomDebug() {
    if (const auto owner = test::Instance()) owner->showSuperSettingPanel();
}

void BackDoorManager::autoDrive(bool on) {
    GameManager::Instance()->isAutoDrive = on;
}

void BackDoorManager::openFpsFuc(bool on) {
    debugFps->SetEnabled(on);
    // The toggle affects just the text. The meter on the same object stays enabled either way, so
    // its statistics can go on while the text is hidden.
    debugFps->Object().Get<DebugFps>()->SetEnabled(true);
}

void BackDoorManager::astrictFpsFuc(bool on) {
    Time::SetTargetFrameRate(on ? 30 : 60);
}

void BackDoorManager::speedUpFun(const Button& pressed) {
    // Clears all the marks first, so that the pressed button ends up as the only marked one.
    closeImage();
    pressed.Object().Find("Image")->SetActive(true);
    for (const auto& [button, scale, logLine] : timeScales) {
        if (button != pressed.Object().Name()) continue;
        Time::SetScale(scale);
        Log::Info("{}", logLine);
    }
}

void BackDoorManager::closeImage() {
    for (const auto& button : speedUp) button->Object().Find("Image")->SetActive(false);
}

void BackDoorManager::SwitchCameraFuc() {
    const auto director = FindComponent<CameraDirector>();
    if (!director) return;
    director->SetEnabled(false);  // Or it would put the camera back in this very frame.

    const Ref<SceneObject> camera = director->Object();
    // The index counts on and the remainder wraps it: presses one to four take rows 0, 1, 2 and 0.
    // It moves only when a director was found, so a press without one skips no preset.
    const CameraPreset& preset = cameraPos[currentIndex_++ % std::size(cameraPos)];
    camera->SetLocalEuler({preset.pitchDegrees, 0, 0});
    camera->SetLocalPosition({camera->LocalPosition().x, preset.height, preset.depth});
}

}  // namespace hm
