/*
 * Enlists enabled drawables in the render world and lends out materials that can be changed for
 * one drawable alone.
 */
#include "engine/render/drawable.h"

#include "engine/core/application.h"
#include "engine/render/pipeline/render_world.h"

namespace hm {

Material& Drawable::OwnMaterial(std::size_t index) {
    MaterialPtr& material = materials.at(index);
    if (!material) throw std::out_of_range("there is no material at that index");
    // A material with another holder is copied first, so changes stay here; a later call reuses an
    // unshared copy.
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

void Drawable::OnEnable() {
    Global<RenderWorld>().Add(*this);
}

void Drawable::OnDisable() {
    Global<RenderWorld>().Remove(*this);
}

}  // namespace hm
