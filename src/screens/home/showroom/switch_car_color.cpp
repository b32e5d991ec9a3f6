/*
 * Recolours one car model: the first material of its body, the tint of its trails and the gradient
 * of its exhaust flames. The shop's two signals, one with an index and one with a colour id, both
 * end in SwitchCarColorMaterialById, as does the silent first painting in Start. The chosen colour
 * is looked up by `carid`, which therefore has to be set before Start runs.
 */
#include "screens/home/showroom/switch_car_color.h"

#include <algorithm>

#include "content/audio/sound_effect_manager.h"
#include "content/audio/sound_effect_type.h"
#include "data/constants/item_const_data.h"
#include "engine/format/number_text.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "screens/home/garage/car_shop_wnd.h"

namespace hm {

void SwitchCarColor::Start() {
    const auto shop = CarShopWnd::Instance();
    shop->SwitchCarColorMaterial.Connect(this, &SwitchCarColor::SwitchCarColorMaterial);
    shop->SwitchCarColorMaterialByColorId.Connect(this, &SwitchCarColor::SwitchCarColorMaterialById);
    SwitchCarColorMaterialById(getColor(), true);
}

int SwitchCarColor::getColor() const {
    const auto& table = CarShopWnd::Instance()->ColorDataDic;
    const auto colors = table.find(carid);
    // A car without an entry in the shop's table gets colour 0.
    return colors == table.end() ? 0 : colors->second.ChosenId();
}

void SwitchCarColor::SwitchCarColorMaterial(int index) {
    // The index is turned into a colour id through the material's name, so a material named "12"
    // gives 12 and a name that is not a number gives 0. An index past the end is ignored.
    if (index < std::ssize(materials)) SwitchCarColorMaterialById(ParseInt(materials[index]->name).value_or(0), false);
}

void SwitchCarColor::PaintBody(const std::string& colorId, bool silently) {
    const auto paint = std::ranges::find(materials, colorId, &Material::name);
    // Choosing the colour that is already on the body returns here, before the sound.
    if (paint == materials.end() || meshrenderer->materials.front()->name == colorId) return;
    if (!silently) SoundEffectManager::Instance()->PlaySoundEffect(SoundEffectType::changeColor);
    meshrenderer->materials.front() = *paint;
}

void SwitchCarColor::SwitchCarColorMaterialById(int colorid, bool dontEffectSound) {
    using ItemConstData::GetLeftColor;
    const std::string id = std::to_string(colorid);
    // PaintBody may leave the body alone, yet the trails and flames below still take the colour.
    PaintBody(id, dontEffectSound);

    const Color tint = GetLeftColor(ItemConstData::GetColor16(id));
    for (const auto& object : trail) {
        if (const auto ribbon = object->Get<TrailRenderer>()) ribbon->materials.front()->SetColor("_TintColor", tint);
        if (const auto particles = object->Get<ParticleSystem>()) particles->main.startColor = tint;
    }

    // The flame starts and ends fully transparent and is opaque halfway through a particle's life,
    // where it shows the colour that belongs to the id.
    const Gradient flame{{{GetLeftColor(ItemConstData::leftColor), 0},
                          {GetLeftColor(ItemConstData::GetColorOverLifetimeColor(id)), 0.5f},
                          {GetLeftColor(ItemConstData::rightColor), 1}},
                         {{0, 0}, {1, 0.5f}, {0, 1}}};
    // Unlike the trail objects, each object here must carry a ParticleSystem, as the result is
    // used unchecked.
    for (const auto& exhaust : N2o) exhaust->Get<ParticleSystem>()->colorOverLifetime = {true, flame};
}

}  // namespace hm
