#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hm {

class Sprite;

/// A list of sprites that SpriteManager finds by their names.
class SpriteGroup final : public Component {
public:
    std::string GroupName;  ///< A label for people.
    std::vector<std::shared_ptr<Sprite>> Sprites;
};

}  // namespace hm
