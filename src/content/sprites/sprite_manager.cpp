/*
 * Resolves a name to a sprite through the atlases in list order, then a map of the groups'
 * sprites, then the default sprite. Lookups use private copies of the public lists, which
 * ResetSpriteKey builds, so a change to those lists needs another call of it.
 */
#include "content/sprites/sprite_manager.h"

#include "engine/text/unicode.h"
#include "engine/ui/graphics/image.h"

namespace hm {

void SpriteManager::Awake() {
    Global<SceneManager>().KeepAcrossScenes(Object());
    ResetSpriteKey();
}

void SpriteManager::ResetSpriteKey() {
    spritesByLowerCaseName_.clear();
    for (std::size_t i = 0; i < spriteValues.size(); ++i) {
        if (!spriteValues[i]) continue;
        const auto& sprites = spriteValues[i]->Sprites;
        for (std::size_t j = 0; j < sprites.size(); ++j) {
            if (sprites[j]) {
                // Keeps the entry that is already there, so "Car" in an earlier group hides "car"
                // in a later one.
                spritesByLowerCaseName_.try_emplace(Unicode::ToLower(sprites[j]->name), sprites[j]);
            } else {
                Log::Error("Empty sprite, i {}, j {}", i, j);
            }
        }
    }
    atlases_ = spriteAtlas;
    // GetSprite calls each atlas without a null check and relies on this.
    std::erase(atlases_, nullptr);
}

SpritePtr SpriteManager::GetSprite(std::string_view name) {
    const SpriteManager& manager = *Instance();
    if (name.empty()) return manager.mDefaultSprite;
    // Atlases get the name with its case as given; only the map lookup below lowers it.
    for (const auto& atlas : manager.atlases_) {
        if (auto sprite = atlas->GetSprite(name)) return sprite;
    }
    const auto found = manager.spritesByLowerCaseName_.find(Unicode::ToLower(name));
    if (found != manager.spritesByLowerCaseName_.end()) return found->second;
    Log::Info("Missing Sprite : <color=magenta>[{}]</color>", name);
    return manager.mDefaultSprite;
}

SpritePtr SpriteManager::GetDefaultSprite() {
    return Instance()->mDefaultSprite;
}

void SpriteManager::SetGray(Image& image) const {
    // Changes the image in place: its former material and alpha are lost, while green and blue
    // stay.
    image.material = DeSaturatMat;
    image.color.r = 0;
    image.color.a = 1;
}

}  // namespace hm
