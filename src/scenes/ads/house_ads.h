#pragma once

namespace hm {

class Scene;

/// The advertisement managers, and the house network with its cards on a canvas above all others.
void BuildAds(Scene& scene);

}  // namespace hm
