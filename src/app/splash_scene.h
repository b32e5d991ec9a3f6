#pragma once

#include "engine/scene/scene_object.h"

namespace hm {

class Camera;
class Slider;
class Text;

/// The start-up: it sets the device up, brings the content up, loads the home scene and, for a new player, goes
/// straight into the guide song.
class SplashScene final : public Component {
public:
    Ref<SceneObject> splashRoot;
    Ref<Slider> loadingSlider;
    Ref<Text> loadingText;
    /// How many tenths of a second the splash stays beyond its first.
    int waitInSplashSceneInSeconds = 1;

    /// Asks the settings' country service, if there is one and no country is stored yet.
    Task SetCountry();

    void Awake() override;
    void Start() override;

private:
    Task StartUp();
    Task LoadContent();
    Task LoadMenu();
};

/// The scene "Splash".
void BuildSplashScene(Scene& scene);

}  // namespace hm
