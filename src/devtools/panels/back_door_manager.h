#pragma once

#include <vector>

#include "devtools/panels/bloom_controls.h"
#include "devtools/panels/toggle_choice.h"
#include "framework/singletons/scene_instance.h"

namespace hm {

class Button;
class InputField;

/// The developers' command panel: graphics controls, autoplay, time scales, camera presets and typed commands.
class BackDoorManager final : public Component, public SceneInstance<BackDoorManager> {
public:
    enum class MountainType { allMountain, halfMountain, noMountain };
    enum class RoadType { allRoad, halfRoad };
    enum class BloomType { allBloom, halfBloom, noBloom };
    enum class SpawnItem { show, hide };
    enum class RoadParticle { allroadparticle, halfroadparticle, noroadparticle };
    enum class CameraParticle { allroadparticle, noroadparticle };
    enum class ShowCar { show, hide };

    // Only `bloom` and `car` have an effect; the others record a choice.
    ToggleChoice<MountainType, MountainType::noMountain> mountain;
    ToggleChoice<RoadType, RoadType::halfRoad> road;
    ToggleChoice<BloomType, BloomType::noBloom> bloom;
    ToggleChoice<SpawnItem, SpawnItem::hide> note;
    ToggleChoice<RoadParticle, RoadParticle::noroadparticle> roadParticle;
    ToggleChoice<CameraParticle, CameraParticle::noroadparticle> cameraParticle;
    ToggleChoice<ShowCar, ShowCar::hide> car;

    BloomControls bloomControls;
    Ref<Toggle> autoToggle, openFps, astrictFps;
    /// Each is named after its time scale, and has the child "Image" as its mark.
    std::vector<Ref<Button>> speedUp;
    Ref<Button> showDebugView, switchCamera, AddDiamondBtn, commandButton;
    Ref<InputField> gmInput;

    /// Carries the frame-rate meter.
    Ref<Text> debugFps;
    /// Readouts of the last hit's time, the channel tag and the sensitivity. A command activates the parent of each.
    Ref<Text> XianshiDaJiShiJian, qdText, BackDoorSentivity;
    bool OpenXianshiDaJiShiJian = false;

    /// Binds the bloom controls to the effect that is on the screen, if there is one.
    void Initialize();
    /// Opens the super-setting panel.
    static void OnBloomDebug();

    /// Runs the command in `gmInput`, and empties it.
    void executeCommand();
    static void UnlockAllSong();

    static void autoDrive(bool on);
    void openFpsFuc(bool on);
    static void astrictFpsFuc(bool on);
    void speedUpFun(const Button& pressed);
    void closeImage();
    /// Holds the level's camera at the next preset, until the level ends.
    void SwitchCameraFuc();

    void Awake() override { BecomeInstance(); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BindChoices();

    Ref<Bloom> bloomScript_;
    std::size_t currentIndex_ = 0;
};

}  // namespace hm
