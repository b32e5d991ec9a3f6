/*
 * Reads a built-in picture on the first request for its name, and answers later requests from the
 * map.
 */
#include "content/sprites/built_in_image_atlas.h"

#include "content/resources/versions/version_files.h"
#include "data/constants/const.h"
#include "engine/storage/files.h"
#include "framework/utility/file_utility.h"

namespace hm {

SpritePtr BuiltInImageAtlas::GetSprite(std::string_view name) {
    const auto [sprite, isNew] = sprites_.try_emplace(std::string(name));
    // A refused name or an unreadable file leaves the new entry null, so later requests for it do
    // not go to the disk again.
    if (isNew && IsSafeResourceName(name)) {
        const std::string path = fmt::format("{}/{}", Const::RES_GROUP_RES, Const::GetImagePath(name));
        if (const auto bytes = ReadFile(FileUtility::GetStreamingAssetsFilePath(path))) {
            sprite->second = Sprite::Create(Texture::Decode(*bytes), sprite->first);
        }
    }
    return sprite->second;
}

}  // namespace hm
