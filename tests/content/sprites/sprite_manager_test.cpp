/*
 * Checks the order in which a sprite name is looked up: atlases, then groups, then the default
 * sprite. Empty slots are placed in every list to show that they are passed over.
 */
#include "content/sprites/sprite_manager.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace hm {
namespace {

SpritePtr Named(std::string name) {
    return std::make_shared<Sprite>(Sprite{std::move(name)});
}

struct OneSpriteAtlas final : SpriteAtlas {
    SpritePtr sprite = Named("cover");
    SpritePtr GetSprite(std::string_view name) override { return name == sprite->name ? sprite : nullptr; }
};

TEST(SpriteManager, AsksAtlasesThenGroupsThenGivesTheDefault) {
    TestApp app;
    const auto object = SceneObject::Create("sprites");
    // The object stays inactive until its fields are filled, since activating it is what makes the
    // manager go through them and log the empty slot: group 1, sprite 1.
    object->SetActive(false);
    const auto atlas = std::make_shared<OneSpriteAtlas>();
    const auto first = object->Add<SpriteGroup>(), second = object->Add<SpriteGroup>();
    first->Sprites = {Named("Red"), nullptr, Named("cover")};
    second->Sprites = {Named("red")};
    const auto manager = object->Add<SpriteManager>();
    manager->mDefaultSprite = Named("default");
    manager->spriteValues = {nullptr, first, second};
    manager->spriteAtlas = {nullptr, atlas};
    object->SetActive(true);

    EXPECT_TRUE(app.Logged("Empty sprite, i 1, j 1"));
    EXPECT_EQ(SpriteManager::GetSprite("cover"), atlas->sprite);
    // Case is ignored, so "Red" in the first group wins over the exact "red" in the second.
    EXPECT_EQ(SpriteManager::GetSprite("red"), first->Sprites[0]);
    // An empty name gets the default without being logged as missing.
    EXPECT_EQ(SpriteManager::GetSprite(""), manager->mDefaultSprite);
    EXPECT_FALSE(app.Logged("Missing Sprite"));
    EXPECT_EQ(SpriteManager::GetSprite("blue"), manager->mDefaultSprite);
    EXPECT_TRUE(app.Logged("Missing Sprite : <color=magenta>[blue]</color>"));
}

}  // namespace
}  // namespace hm
