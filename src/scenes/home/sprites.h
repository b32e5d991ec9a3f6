#pragma once

namespace hm {

class Scene;

/// The sprite manager, with the covers, the cars' heads, the paints and the cars' grades.
void BuildSprites(Scene& scene);

}  // namespace hm
