/*
 * Three components recolour the scenery when SpawSpline announces a change. Each connects in its
 * Start, and also tries to apply a colour there so that it need not wait for the next change. The
 * mountain and the textures use the id that the signal hands over, while the strip asks the player
 * for the present one. All of them look ids up through EntryFor and leave their material alone
 * when it returns null.
 */
#include "gameplay/scenery/scenery_colors.h"

#include "data/constants/item_const_data.h"
#include "engine/format/strings.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/spaw_spline.h"

namespace hm {
namespace {

// This lies below the first valid id, so EntryFor finds nothing for it.
constexpr int noColorYet = -1;

/// Null when the list has no entry for that id.
template <class List>
const typename List::value_type* EntryFor(const List& list, int colorId) {
    // Id 1 is element 0. In a list of three, id 3 gives the last entry, while 0 and 4 give null.
    return colorId >= 1 && colorId <= std::ssize(list) ? &list[colorId - 1] : nullptr;
}

int CurrentColor() {
    const auto player = PlayerController::Instance();
    return player ? player->currentColor : noColorYet;
}

}  // namespace

void Mountain::Start() {
    SpawSpline::Instance()->onChangeMountain.Connect(this, &Mountain::ChangeMountainColor);
    for (const MaterialPtr& material : Object().Get<MeshRenderer>()->materials) {
        // If several names match, the last one wins; if none does, mat_ stays null and colour
        // changes pass without effect.
        if (Contains(material->name, "Car_shan_02")) mat_ = material;
    }
    // Before there is a player, colour 1 is used.
    ChangeMountainColor(CurrentColor() == noColorYet ? 1 : CurrentColor());
}

void Mountain::ChangeMountainColor(int color) {
    const Color* tint = EntryFor(ItemConstData::mountainColor, color);
    if (mat_ && tint) mat_->SetColor("_Color", *tint);
}

void ChangeSceneColor::Start() {
    SpawSpline::Instance()->onChangeMountain.Connect(this, &ChangeSceneColor::ChangeMountainColor);
    ChangeMountainColor(1);
}

void ChangeSceneColor::ChangeMountainColor(int colorNumber) {
    if (const auto* texture = EntryFor(mountainTextures, colorNumber)) mountainMaterial->SetMainTexture(*texture);
    if (const auto* texture = EntryFor(roadTextures, colorNumber)) roadMaterial->SetMainTexture(*texture);
}

void line::Start() {
    SpawSpline::Instance()->onChangeMountain.Connect(this, &line::ChangeLineColor);
    meshrenderer_ = Object().Get<MeshRenderer>();
    if (const auto* material = EntryFor(mats, CurrentColor())) meshrenderer_->SetSharedMaterial(*material);
}

void line::ChangeLineColor() {
    if (!meshrenderer_) return;
    // Sharing the material, rather than copying from it, keeps all strips in one draw call.
    if (const auto* material = EntryFor(mats, CurrentColor())) {
        meshrenderer_->SetSharedMaterial(*material);
    } else {
        // The strip keeps its previous material in this case.
        Log::Error("currentColor:{}____songid:{}", CurrentColor(), GameManager::Instance()->currentSongId);
    }
}

void line::asd() const {
    Log::Error("{}", meshrenderer_->materials.at(0)->name);
}

}  // namespace hm
