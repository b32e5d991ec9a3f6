/*
 * Checks what the game reads from its built-in files and its cache when no server takes part. The
 * tests install a set of files, start a session, and compare loaded texts and bundles or the cache
 * folder itself. Several start again on the same cache, since what one session writes is what the
 * next must cope with.
 */
#include "content/resources/resmgr_native.h"
#include "engine/net/asset_bundle.h"
#include "engine/storage/files.h"
#include "framework/boards/window_manager.h"
#include "resource_fixture.h"
#include "support/zip_bytes.h"

namespace hm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LocalContent = ResourceFixture;

TEST_F(LocalContent, WithoutAServerTheBuiltInCopyServesAndAnythingElseGivesNone) {
    StartUp();
    // The direct load finds a table by its bare name, but a chart only with its extension; the
    // load with a callback, behind `Text`, finds the chart without it.
    EXPECT_EQ(Manager().LoadText("Tables/a"), "built-in table");
    EXPECT_EQ(Manager().LoadText("Notes/1"), std::nullopt);
    EXPECT_EQ(Text("Notes/1"), "built-in chart");
    EXPECT_EQ(Manager().LoadText("Notes/1.txt"), "built-in chart");
    EXPECT_EQ(Text("Notes/2"), std::nullopt);
    EXPECT_EQ(Audio("2"), nullptr);
    EXPECT_EQ(FilesUnder(Cache()).size(), 6u);  // The version files and their last good copies.
}

TEST_F(LocalContent, ABrokenCacheIsRewritten) {
    StartUp();
    const Files sound = FilesUnder(Cache());
    // One file is spoilt at a time. Each round ends with the cache equal to the first snapshot, so
    // the next starts from a whole one.
    for (const auto& [name, text] : sound) {
        if (name.starts_with("Ver:last-good/")) continue;  // The last good copies, which stand in for these.
        // The text has no version line, and a word stands where a number belongs.
        ASSERT_FALSE(WriteFileAtomically(Cache() / name, "Tables/a.txt|x|many\n"));
        StartUp();
        EXPECT_EQ(Manager().LoadText("Tables/a"), "built-in table") << name;
        EXPECT_EQ(FilesUnder(Cache()), sound) << name;
    }
}

TEST_F(LocalContent, AnUpdateOfTheGameAddsItsFilesAndForgetsNoDownload) {
    StartUp();
    // The 10 is the length of "downloaded", so the entry and the file written next agree in size.
    ASSERT_FALSE(WriteFileAtomically(Cache() / "resources.ver.txt", "Ver:11|FileCount:1\nNotes/1.txt|x|10|2\n"));
    ASSERT_FALSE(WriteFileAtomically(Cache() / "resources/Notes/1.txt", "downloaded"));
    Files updated = builtIn;
    updated["config-147/Tables/b.txt"] = "new table";
    Install(Published(11, updated));

    StartUp();
    EXPECT_EQ(Manager().LoadText("Tables/b"), "new table");
    EXPECT_EQ(Text("Notes/1"), "downloaded");
    // The group now counts two files, the old table and the added one.
    EXPECT_THAT(FilesUnder(Cache())["config-147.ver.txt"], HasSubstr("Ver:11|FileCount:2\n"));
}

TEST_F(LocalContent, DamagedBuiltInVersionFilesDoNotHoldUpTheStart) {
    for (const char* name : {"resources.ver.txt", "allver-147.ver.txt"}) {
        Install({{name, "garbage"}});
        Launch();
        EXPECT_EQ(Text("Notes/1"), std::nullopt) << name;
    }
}

TEST_F(LocalContent, TheQueueHandsOverOneResultAFrameAndNoneDuringPlay) {
    Launch();
    std::vector<std::string> arrived;
    const auto request = [&](int file, const std::string& requester) {
        ResmgrNative::Instance().LoadFromStreamingAssets(
            std::to_string(file), "", [&, requester](auto&, auto&) { arrived.push_back(requester); });
    };
    for (int file = 0; file < 7; ++file) request(file, std::to_string(file));
    // A second request for file 0 takes over the first one's callback but keeps its place in the
    // queue, so "again" arrives first and "0" never does.
    request(0, "again");
    app.RunFrames(3);
    EXPECT_THAT(arrived, ElementsAre("again", "1"));

    const auto boards = SceneObject::Create("boards")->Add<WindowManager>();
    boards->SetEnabled(false);
    boards->currentBoard = WndName::gameplay;
    app.RunFrames(10);
    // Ten frames on the gameplay board add nothing to the two results.
    EXPECT_EQ(arrived.size(), 2u);

    boards->currentBoard = WndName::pause;
    // Five frames are just enough for the five files left, at one a frame.
    app.RunFrames(5);
    EXPECT_THAT(arrived, ElementsAre("again", "1", "2", "3", "4", "5", "6"));
}

TEST_F(LocalContent, BundlesComeFromTheConfigurationGroupOrStraightFromTheCache) {
    Files files = builtIn;
    files["config-147/skin"] = ZipBytes({{"a", "from config"}});
    Install(Published(10, files));
    Launch();
    auto& store = ResmgrNative::Instance();
    store.SaveToCache("loose/skin", ZipBytes({{"a", "from cache"}}));

    Files results;
    const auto keep = [&](const auto& bundle, const std::string& tag) {
        // A missing bundle is recorded as "none", so all four callbacks leave an entry and can be
        // awaited by count.
        results[tag] = bundle ? *bundle->LoadAsset("a") : "none";
    };
    // The request names the `resources` group, yet the bundle lies in the configuration group and
    // must be found there.
    store.LoadAssetBundleAsync("resources", "skin", "group", keep);
    store.LoadAssetBundleAsync("resources", "Notes/1.txt", "no zip", keep);
    store.LoadAssetBundleFromCache("loose/skin", "cache", keep);
    store.LoadAssetBundleFromCache("loose/missing", "missing", keep);
    ASSERT_TRUE(app.AwaitInRealTime([&] { return results.size() == 4; }));
    EXPECT_EQ(results,
              (Files{{"group", "from config"}, {"no zip", "none"}, {"cache", "from cache"}, {"missing", "none"}}));
}

}  // namespace
}  // namespace hm
