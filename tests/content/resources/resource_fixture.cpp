/*
 * Builds published content, version files included, and drives a game through the stages of a
 * start so that tests can ask what it ends up loading. The constructor installs version 10 on
 * disk. Launch restarts the game and sets its server, StartUp and Check go on from there to
 * different depths, and Drain runs frames until the manager reports its queue finished. Results
 * arrive through callbacks, so the helpers drain before they return.
 */
#include "resource_fixture.h"

#include "content/resources/resmgr_native.h"
#include "content/resources/versions/version_files.h"
#include "engine/host/host_settings.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"

namespace hm {

// Each path is split at its first slash: config-147/Tables/a.txt becomes Tables/a.txt in the group
// config-147. The tables have to be formatted before the index, which lists each one by the digest
// of its text.
Files Published(int version, Files files) {
    std::map<std::string, GroupTable> tables;
    for (const auto& [path, bytes] : files) {
        const auto slash = path.find('/');
        tables[path.substr(0, slash)].files.push_back(
            {path.substr(slash + 1), Sha1Base64(bytes), int(bytes.size()), 1});
    }
    VersionIndex index{version};
    for (auto& [group, table] : tables) {
        table.header = {version, static_cast<int>(table.files.size())};
        const std::string& text = files[group + ".ver.txt"] = FormatGroupTable(table);
        index.groups.push_back({group, Sha1Base64(text), table.header->fileCount});
    }
    files["allver-147.ver.txt"] = FormatVersionIndex(index);
    return files;
}

Files FilesUnder(const std::filesystem::path& folder) {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadFile(entry.path()).value();
    }
    return files;
}

ResourceFixture::ResourceFixture()
    : app([this](Environment& environment) { environment.installFolder = install.Path(); }) {
    // The game's clock all but stands still, so that a slow machine does not look like a silent server.
    app.frameSeconds = 1e-5;
    Install(Published(10, builtIn));
}

void ResourceFixture::Install(const Files& files) const {
    for (const auto& [path, bytes] : files) {
        ASSERT_FALSE(WriteFileAtomically(install.Path() / "content/android" / path, bytes));
    }
}

void ResourceFixture::Launch(const std::string& server) {
    app.Restart();
    Global<HostSettings>().resourceServerUrl = server;
    int calls = 0;
    Manager().BeginInit([&] { ++calls; });
    Drain();
    ASSERT_EQ(calls, 1);
}

void ResourceFixture::StartUp(const std::string& server) {
    Launch(server);
    int loads = 0, checks = 0;
    Manager().LoadAllConfig([&] { ++loads; });
    Manager().InitRemote([&] { ++checks; });
    Drain();
    ASSERT_EQ(loads, 1);
    ASSERT_EQ(checks, 1);
}

ResourceError ResourceFixture::Check(const std::string& server) {
    Launch(server);
    // A successful check yields an empty error, so this preset text tells a callback that did not
    // come from a success.
    ResourceError result = "no callback";
    ResmgrNative::Instance().InitRemote([&](const auto& error) { result = error; }, {"config-147", "resources"});
    Drain();
    return result;
}

void ResourceFixture::Drain() {
    // The flag is shared with the callback, which may still run after a timeout has ended this
    // function.
    const auto empty = std::make_shared<bool>(false);
    Manager().WaitforFinish([empty] { *empty = true; });
    ASSERT_TRUE(app.AwaitInRealTime([&] { return *empty; }, 20));
}

std::optional<std::string> ResourceFixture::Text(const std::string& file) {
    std::optional<std::string> result = "no callback";
    Manager().LoadText(file, [&](const auto& text) { result = text; });
    Drain();
    return result;
}

std::shared_ptr<AudioClip> ResourceFixture::Audio(const std::string& file) {
    // The outer optional tells whether the callback ran, the inner pointer whether it brought a
    // clip.
    std::optional<std::shared_ptr<AudioClip>> result;
    Manager().LoadAudio(file, [&](const auto& clip) { result = clip; });
    Drain();
    EXPECT_TRUE(result) << "no callback";
    return result.value_or(nullptr);
}

}  // namespace hm
