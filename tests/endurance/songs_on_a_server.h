/*
 * Sets up three places for a test: a data folder with an advanced save but no cache, an install
 * folder holding published content without its mp3 files, and a scripted server answering for the
 * full set. Installed() then ties them into one setup. Tests can compare what lands in the cache
 * with the bytes kept in published_.
 */
#pragma once

#include "content/resources/resource_fixture.h"
#include "data/constants/const.h"
#include "endurance/endurance.h"
#include "engine/storage/files.h"
#include "support/scripted_server.h"

namespace hm {

/// A returning player whose songs are only on a server, which answers for each of them with the whole file.
class SongsOnAServer : public testing::Test {
protected:
    SongsOnAServer() {
        WriteAdvancedSave(data_.Path(), 0, 100'000);
        std::filesystem::remove_all(data_.Path() / "vercache");  // It lists the songs as installed.
        Files files = FilesUnder(content_);
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".ver.txt"); });
        for (const auto& [path, bytes] : Published(2, files)) {
            published_[path] = bytes;
            server_.On("/android/" + path, ScriptedServer::Reply(200, bytes));
        }
        // Must come after the server loop, which still needs the mp3 files; erased earlier, they
        // would be missing from the server too.
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".mp3"); });
        for (const auto& [path, bytes] : Published(1, files)) {
            // The write returns something truthy on failure, hence EXPECT_FALSE.
            EXPECT_FALSE(WriteFileAtomically(install_.Path() / "content/android" / path, bytes));
        }
        std::filesystem::create_directory_symlink(ProgramFolder() / "assets", install_.Path() / "assets");
    }

    GameSetup Installed() const {
        GameSetup setup = ReturningPlayer(data_.Path());
        setup.environment.installFolder = install_.Path();
        setup.settings.resourceServerUrl = server_.Url();
        return setup;
    }

    static std::string SongPath(const SongPtr& song) { return "resources/" + Const::GetSongPath(song->File); }
    std::filesystem::path Cached(const std::string& path) const { return data_.Path() / "vercache" / path; }

    const std::filesystem::path content_ = ProgramFolder() / "content/android";
    TempFolder data_;
    TempFolder install_;
    ScriptedServer server_;
    // Keyed without the URL prefix: "a/b.mp3" here is served at "/android/a/b.mp3".
    Files published_;
};

}  // namespace hm
