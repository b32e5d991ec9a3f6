#pragma once

#include <string_view>
#include <unordered_map>

#include "content/sprites/sprite_group.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

class Image;
class Material;
class SpriteAtlas;

/// Finds the picture for a name: song covers, car heads, colour swatches, digits.
class SpriteManager final : public MonoSingleton<SpriteManager> {
public:
    std::shared_ptr<Sprite> mDefaultSprite;
    std::shared_ptr<Material> DeSaturatMat;
    std::vector<Ref<SpriteGroup>> spriteValues;
    std::vector<std::shared_ptr<SpriteAtlas>> spriteAtlas;

    /// Asks the atlases, then the groups (ignoring letter case). An empty or unknown name gives the default sprite.
    static std::shared_ptr<Sprite> GetSprite(std::string_view name);
    static std::shared_ptr<Sprite> GetDefaultSprite();
    const std::shared_ptr<Sprite>& DefaultSprite() const { return mDefaultSprite; }

    /// Takes in a change to the groups or the atlases. Of two sprites with one name the first wins.
    void ResetSpriteKey();
    void SetGray(Image& image) const;

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> spritesByLowerCaseName_;
};

}  // namespace hm
