#pragma once

#include <string_view>
#include <unordered_map>

#include "content/sprites/sprite_group.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

class Image;
class Material;

/// A set of sprites that answers by name, for instance by making each when it is first asked for.
class SpriteAtlas {
public:
    virtual ~SpriteAtlas() = default;
    /// Null for a name that the atlas does not have.
    virtual SpritePtr GetSprite(std::string_view name) = 0;
};

/// Finds the picture for a name: song covers, car heads, colour swatches, digits.
class SpriteManager final : public MonoSingleton<SpriteManager> {
public:
    SpritePtr mDefaultSprite;
    std::shared_ptr<Material> DeSaturatMat;
    std::vector<Ref<SpriteGroup>> spriteValues;
    std::vector<std::shared_ptr<SpriteAtlas>> spriteAtlas;

    void Awake() override;

    /// Asks the atlases, then the groups (ignoring letter case). An empty or unknown name gives the default sprite.
    static SpritePtr GetSprite(std::string_view name);
    static SpritePtr GetDefaultSprite();
    const SpritePtr& DefaultSprite() const { return mDefaultSprite; }

    /// Takes in a change to the groups or the atlases. Of two sprites with one name the first wins.
    void ResetSpriteKey();
    void SetGray(Image& image) const;

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
    std::unordered_map<std::string, SpritePtr> spritesByLowerCaseName_;
};

}  // namespace hm
