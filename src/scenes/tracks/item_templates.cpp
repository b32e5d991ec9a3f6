#include "scenes/tracks/item_templates.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/application.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/templates.h"
#include "engine/tween/animator.h"
#include "gameplay/effects/particle_helpers.h"
#include "gameplay/effects/show_fireworks.h"
#include "gameplay/effects/track_mover.h"
#include "gameplay/items/coin_foloow.h"
#include "gameplay/items/note_item.h"
#include "gameplay/player/car1.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/road_follower.h"
#include "gameplay/scenery/animation_play.h"
#include "gameplay/scenery/scenery_colors.h"
#include "scenes/art/item_art.h"

namespace hm {
namespace {

/// The crown floats up and down, each one at its own moment of the swing.
void AddFloating(SceneObject& shape) {
    constexpr float height = 0.07f;
    const auto animator = shape.Add<Animator>();
    animator->clips["Anim"] = {
        1.6f, true, [](SceneObject& object, float progress) {
            object.SetLocalPosition(worldUp * (height * std::sin(progress * glm::two_pi<float>())));
        }};
    const auto floating = shape.Add<AnimationPlay>();
    floating->playAutomatically = floating->randomizeStart = true;
}

void BuildItem(SceneObject& root, std::string_view code) {
    Art::BuildItem(root, code);
    if (code == "1501") AddFloating(*root.Find("visible/shape"));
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

void FillFireworks(PairedFireworks& fireworks, const Art::FireworkParts& parts) {
    fireworks.left = parts.left;
    fireworks.right = parts.right;
    fireworks.flagMesh = parts.flag;
    fireworks.Effzd = parts.extra;
}

/// Sets the flag's own fireworks off once, as the car comes near, so that they burst over the gate ahead of it and the
/// banner goes, after the last pair, as the car passes under it. The run's end is the judge's, by time, so the trigger
/// carries no tag that the car reacts to.
class FinishGate final : public Component {
public:
    void OnEnable() override {
        played_ = false;
        const auto flag = Object().Get<ShowFlag>();
        flag->flagMesh->SetEnabled(true);
        ReachBack(LeadUnits(*flag));
    }

    void OnTriggerEnter(SceneObject& other) override {
        if (other.tag != "Car" || std::exchange(played_, true)) return;
        Object().Get<ShowFlag>()->playFireworks(gateFireworksSeconds);
    }

private:
    static constexpr float gateFireworksSeconds = 0.1f;
    static constexpr float defaultLeadUnits = 8;

    /// How far back from the gate the car's middle is when the fireworks must begin: as far as it drives while they
    /// play. Before a run has its car, a typical speed stands in.
    static float LeadUnits(const ShowFlag& flag) {
        const auto player = PlayerController::Instance();
        if (!player || !player->sf || !player->CarScript) return defaultLeadUnits;
        const float playSeconds = gateFireworksSeconds * static_cast<float>(flag.left.size());
        const auto body = player->CarScript->Object().Get<BoxCollider>();
        const float halfLength = body ? body->WorldBox().halfSize.z : 0;
        return std::max(player->sf->followSpeed * playSeconds - halfLength, 0.0f);
    }

    /// From a little beyond the gate back along the road, and wide enough for a bend.
    void ReachBack(float units) {
        constexpr float beyondUnits = 0.5f;
        const auto gate = Object().Get<BoxCollider>();
        gate->centre = {0, 0.8f, 0.5f * (beyondUnits - units)};
        gate->size = {4, 1.6f, units + beyondUnits};
    }

    bool played_ = false;
};

void BuildFlag(SceneObject& root) {
    const Art::FireworkParts parts = Art::BuildFinishFlag(root);
    FillFireworks(*root.Add<ShowFlag>(), parts);
    parts.left.front()->Object().Add<ParticleRecyle>();
    root.Add<BoxCollider>()->isTrigger = true;
    root.Add<FinishGate>();
}

}  // namespace

void AddFireworks(SceneObject& object, const Art::FireworkParts& parts) {
    FillFireworks(*object.Add<ShowFireworks>(), parts);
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
    add("Flag", BuildFlag);
}

}  // namespace hm
