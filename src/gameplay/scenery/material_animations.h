#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace hm {

/// Pulses the opacity of the fever background between about `min` and `max`, out of 255.
class FerverBgChange final : public Component {
public:
    MaterialPtr ferver;
    int number = 255;
    bool isAdd = false;
    int rate = 3;
    int min = 50;
    int max = 255;

    void Update() override;

private:
    float time_ = 0;
};

/// Scrolls the main texture of the ground by a fixed amount each frame.
class DimianUV final : public Component {
public:
    float Speed = 0;
    float SpeedX = 0;
    MaterialPtr mat;

    void Update() override;

private:
    Vec2 offset_{0};
};

/// Scrolls a texture of its own object's material at a rate per second.
class uvAnimation final : public Component {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
    Vec2 uvAnimationRate{1, 0};
    Vec2 uvOffset{0};

    void LateUpdate() override;
};

}  // namespace hm
