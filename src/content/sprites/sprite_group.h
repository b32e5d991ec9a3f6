#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace hm {

/// A list of sprites that SpriteManager finds by their names.
class SpriteGroup final : public Component {
public:
    std::string GroupName;  ///< A label for people.
    std::vector<SpritePtr> Sprites;
};

}  // namespace hm
