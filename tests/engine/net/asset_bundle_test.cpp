/*
 * Packs two entries into a zip in memory, reads them back through AssetBundle, and checks that
 * empty, halved or altered bytes make loading throw.
 */
#include "engine/net/asset_bundle.h"

#include <gmock/gmock.h>

#include "engine/format/strings.h"
#include "support/zip_bytes.h"

namespace hm {
namespace {

TEST(AssetBundle, UnpacksAssetsAndRefusesDamage) {
    const std::string zip = ZipBytes({{"a/b.txt", "payload"}, {"empty", ""}});
    const auto bundle = AssetBundle::LoadFromMemory(zip);
    ASSERT_THAT(bundle->AssetNames(), testing::ElementsAre("a/b.txt", "empty"));
    EXPECT_EQ(*bundle->LoadAsset("a/b.txt"), "payload");
    // A lookup needs the whole path, and a miss gives null instead of throwing.
    EXPECT_EQ(bundle->LoadAsset("b.txt"), nullptr);

    for (const auto& damaged : {std::string(), zip.substr(0, zip.size() / 2), Replace(zip, "payload", "PAYLOAD")}) {
        EXPECT_THROW(AssetBundle::LoadFromMemory(damaged), std::runtime_error);
    }
}

}  // namespace
}  // namespace hm
