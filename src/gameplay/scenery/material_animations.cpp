/*
 * Three small animators advance a value over time and write it to a material: an opacity that
 * swings to and fro, and two texture offsets that keep growing.
 */
#include "gameplay/scenery/material_animations.h"

#include "engine/core/time.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace hm {

void FerverBgChange::Update() {
    constexpr float stepSeconds = 0.02f;
    time_ += Time::Delta();
    if (time_ <= stepSeconds) return;
    // The surplus is dropped, so a long frame still makes one step.
    time_ = 0;

    number += isAdd ? rate : -rate;
    // With the defaults it falls from 255 to 51, then 48, turns there, and climbs back to 255.
    if (number <= min || number >= max) isAdd = !isAdd;
    number = std::min(number, max);
    ferver->SetColor("_TintColor", Color::FromBytes(195, 195, 195, number));
}

void DimianUV::Update() {
    offset_ += Vec2(SpeedX, Speed);
    mat->SetMainTextureOffset(offset_);
}

void uvAnimation::LateUpdate() {
    uvOffset += uvAnimationRate * Time::Delta();
    const Ref<Drawable> renderer = Object().Get<Drawable>();
    if (renderer->Enabled()) renderer->OwnMaterial(materialIndex).SetTextureOffset(textureName, uvOffset);
}

}  // namespace hm
