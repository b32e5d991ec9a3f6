#pragma once

namespace hm {

class Scene;

/// The analytics, which are needed from the very first frame and outlive the scene.
void BuildServicesRoot(Scene& scene);

}  // namespace hm
