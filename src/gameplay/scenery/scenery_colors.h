#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

// What follows the chart's colour id. Ids count from 1, and one that a list has no entry for changes nothing.
namespace hm {

class MeshRenderer;

/// Tints the shared material named with "Car_shan_02" of the mesh on its object.
class Mountain final : public Component {
public:
    void ChangeMountainColor(int color);

    void Start() override;

private:
    MaterialPtr mat_;
};

/// Swaps the textures of the mountains and the road.
class ChangeSceneColor final : public Component {
public:
    MaterialPtr mountainMaterial;
    std::vector<TexturePtr> mountainTextures;
    MaterialPtr roadMaterial;
    std::vector<TexturePtr> roadTextures;

    void ChangeMountainColor(int colorNumber);

    void Start() override;
};

/// A coloured strip, such as the link between chained items.
class line final : public Component {
public:
    /// One for each colour id.
    std::vector<MaterialPtr> mats;

    /// Takes the player's present colour id.
    void ChangeLineColor();
    /// Logs the name of its material.
    void asd() const;

    void Start() override;

private:
    Ref<MeshRenderer> meshrenderer_;
};

}  // namespace hm
