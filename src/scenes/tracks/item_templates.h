#pragma once

#include "scenes/art/effect_art.h"

namespace hm {

/// Registers all that the spawner and the car take from the folder "SpawnItem". None of it carries a collider: the
/// judge applies items by time, and a contact would apply them twice.
void RegisterItemTemplates();

/// Adds the component that sets the fireworks off.
void AddFireworks(SceneObject& object, const Art::FireworkParts& parts);

}  // namespace hm
