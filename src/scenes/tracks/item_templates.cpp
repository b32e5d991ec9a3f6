#include "scenes/tracks/item_templates.h"

#include "engine/core/application.h"
#include "engine/scene/templates.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/effects/track_mover.h"
#include "gameplay/items/coin_foloow.h"
#include "gameplay/items/note_item.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/art/item_art.h"

namespace hm {
namespace {

void BuildItem(SceneObject& root, std::string_view code) {
    Art::BuildItem(root, code);
    root.Add<NoteItem>();
    if (code != "1502") return;
    const auto magnet = root.Add<CoinFoloow>();
    magnet->coinSpeed = 26;  // Faster than any car, so that a coin left behind still catches up.
    magnet->AdsrobDistance = 0.5f;
}

void BuildChainLine(SceneObject& root) {
    Art::BuildChainLine(root);
    root.Add<line>()->mats = Art::ChainLineMaterials();
    // It goes back to the pool on an item's timer, and an item has a child.
    root.CreateChild("body");
    root.Add<NoteItem>();
}

void BuildCrownFlight(SceneObject& root) {
    Art::BuildCrownTrail(root);
    const auto mover = root.Add<TrackMover>();
    mover->startTransform = root;
    mover->moveVelocity = 7;
    mover->minVelocity = 3;
    mover->maxVelocity = 14;
    mover->acceleration = 24;
    mover->rotateVelocity = 720;
    mover->maxSize = 0.03f;
}

}  // namespace

void AddFireworks(SceneObject& object, const Art::FireworkParts& parts) {
    const auto fireworks = object.Add<ShowFireworks>();
    fireworks->left = parts.left;
    fireworks->right = parts.right;
    fireworks->flagMesh = parts.flag;
    fireworks->Effzd = parts.extra;
}

void RegisterItemTemplates() {
    const auto add = [](std::string_view name, Templates::Builder builder) {
        Global<Templates>().Register("SpawnItem", std::string(name), std::move(builder));
    };
    for (const auto code : Art::itemCodes) add(code, [code](SceneObject& root) { BuildItem(root, code); });
    add("line", BuildChainLine);
    add("CrownTrailParticles", BuildCrownFlight);
    add("shan04", Art::BuildPeak);
    add("Circle", Art::BuildHoop);
    add("PlayBGSound", [](SceneObject& root) { root.CreateChild("trigger"); });
    add("Flag", [](SceneObject& root) { AddFireworks(root, Art::BuildFinishFlag(root)); });
}

}  // namespace hm
