/*
 * Four small, independent components for trying things out in a scene: a distance log, a car
 * switch, a jump and a sound switch.
 */
#include "devtools/examples/probes.h"

#include "content/audio/sound_effect_manager.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/road/data_manager1.h"

namespace hm {

void cameratest::Update() {
    Log::Error("{}", glm::distance(car->Position(), Object().Position()));
}

void switchCar::Start() {
    switchButton->onClick.Connect(this, [this] {
        // The id counts on without wrapping, and the remainder picks the car: after 5 comes 6,
        // which is car 0. The first click hides car 0, so the scene should start with that one
        // shown.
        cars[currentCarId % cars.size()]->SetActive(false);
        cars[++currentCarId % cars.size()]->SetActive(true);
    });
}

void Jump::Update() {
    if (Global<Input>().KeyWentDown(Key{'E'})) Tweens::LocalJump(cube, Vec3(0), power, duration);
}

void SwitchSoundEffect::Start() {
    Object().Get<Button>()->onClick.Connect(this, &SwitchSoundEffect::SwitchSoundEffectFuc);
    // Applies effect "0" at once, so the first click moves on to "1".
    SwitchSoundEffectFuc();
}

void SwitchSoundEffect::SwitchSoundEffectFuc() {
    constexpr int effectCount = 7;
    const std::string name = std::to_string(index++ % effectCount);
    Object().Find("Text")->Get<Text>()->SetText("音效:" + name);

    const auto& clips = SoundEffectManager::Instance()->soundEffectCliplipDic;
    // If the effect isn't in the dictionary, the label has already changed but the hit sound stays
    // the previous one.
    if (const auto clip = clips.find(name); clip != clips.end()) DataManager1::Instance()->SetSoundEffect(clip->second);
}

}  // namespace hm
