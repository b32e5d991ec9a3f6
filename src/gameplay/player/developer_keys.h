#pragma once

namespace hm {

/// The keys that developers test a run with on a desktop: the arrows shift the whole follower sideways while the
/// judge still reads the car's own lane, F starts fever, U lifts the camera, P logs where the road's planner stands,
/// and L logs where the garage shows one car. A player must never meet them, so they work only once the developer
/// tools have been opened in this launch.
namespace DeveloperKeys {

bool On();
void TurnOn();

}  // namespace DeveloperKeys
}  // namespace hm
