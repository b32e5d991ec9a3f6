/*
 * Puts the player together on one object: a road follower that starts switched off, the controller
 * with its landing and shake settings, two particle bursts and autoplay.
 */
#include "scenes/cars/player.h"

#include "devtools/autoplay/auto_drive.h"
#include "engine/render/effects/particle_system.h"
#include "gameplay/effects/particle_helpers.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/road/road_follower.h"
#include "scenes/art/effect_art.h"

namespace hm {

Ref<PlayerController> BuildPlayer(Scene& scene) {
    const auto carrier = scene.Create("Player");
    carrier->Add<RoadFollower>()->SetEnabled(false);  // Until the run begins.

    const auto player = carrier->Add<PlayerController>();
    player->ShakeRoateSpeed = 4;
    player->landingY = 0.3f;
    player->landingNumber = 2;
    // Each burst is built on a template object of its own, not on the carrier, and the loop below
    // gives both the same recycling component.
    player->cubeps = Art::BuildHitCubes(*scene.CreateTemplate("cubeps"));
    player->shieldps = Art::BuildShieldBurst(*scene.CreateTemplate("shieldps"));
    for (const auto& burst : {player->cubeps, player->shieldps}) burst->Object().Add<CubepsRecyle>();

    carrier->Add<AutoDrive>();
    return player;
}

}  // namespace hm
