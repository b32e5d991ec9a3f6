#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace hm {

class MeshRenderer;

/// On every car model: paints its body, its trails and its exhaust flames.
class SwitchCarColor final : public Component {
public:
    int carid = 0;
    Ref<MeshRenderer> meshrenderer;
    std::vector<MaterialPtr> materials;  ///< Each is named by its colour's id.
    /// Trail renderers on a play model, and particle systems on a showroom model.
    std::vector<Ref<SceneObject>> trail;
    std::vector<Ref<SceneObject>> N2o;

    /// The colour that the player has chosen for this car.
    int getColor() const;
    /// A colour that this car has no paint for leaves the body as it is.
    void SwitchCarColorMaterialById(int colorid, bool dontEffectSound);
    void SwitchCarColorMaterial(int index);

    void Start() override;

private:
    void PaintBody(const std::string& colorId, bool silently);
};

}  // namespace hm
