/*
 * Sets up the one SpriteManager with three atlases, a fallback picture and a greyscale material.
 * IconAtlas passes names with two known prefixes on to the shared UiAtlas.
 */
#include "scenes/home/sprites.h"

#include <memory>

#include "content/sprites/built_in_image_atlas.h"
#include "content/sprites/sprite_manager.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "scenes/cars/car_templates.h"
#include "scenes/theme/ui_atlas.h"

namespace hm {
namespace {

/// The icons that the tables and the boards ask for by name.
class IconAtlas final : public SpriteAtlas {
    // A name with neither prefix gives null, even when UiAtlas has such a picture.
    SpritePtr GetSprite(std::string_view name) override {
        return name.starts_with("img_fh") || name.starts_with("level_") ? Global<UiAtlas>().Get(name) : nullptr;
    }
};

}  // namespace

void BuildSprites(Scene& scene) {
    const auto sprites = scene.Create("SpriteManager")->Add<SpriteManager>();
    sprites->spriteAtlas = {MakeCarAtlas(), std::make_shared<IconAtlas>(), std::make_shared<BuiltInImageAtlas>()};
    // Taken straight from UiAtlas, because IconAtlas would refuse the name "note".
    sprites->mDefaultSprite = Global<UiAtlas>().Get("note");
    sprites->DeSaturatMat = Material::Create("DeSaturatMat", Shader::Grayscale, Blend::Alpha);
}

}  // namespace hm
