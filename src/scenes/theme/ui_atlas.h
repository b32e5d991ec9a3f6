#pragma once

#include <map>

#include "engine/render/sprite.h"

namespace hm {

/// The shapes and icons of the interface, white and in one texture so that they batch; reach it as a `Global`.
///
/// Icons are the files of assets/icons. The shapes are "disc", "ring" and "glow", and the sliced "rounded", "outline",
/// "halo" and "card", the last in the theme's own colours.
class UiAtlas {
public:
    /// The corner radius of the sliced shapes, in pixels.
    static constexpr float shapeRadius = 64;

    UiAtlas();

    /// Throws for a name that the atlas lacks.
    const SpritePtr& Get(std::string_view name) const;

private:
    std::map<std::string, SpritePtr, std::less<>> sprites_;
};

}  // namespace hm
