#pragma once

#include <map>

#include "content/sprites/sprite_manager.h"

namespace hm {

/// The pictures of the built-in content, such as the song covers, each read when it is first asked for.
class BuiltInImageAtlas final : public SpriteAtlas {
public:
    SpritePtr GetSprite(std::string_view name) override;

private:
    std::map<std::string, SpritePtr> sprites_;  ///< Null for a name without a picture.
};

}  // namespace hm
