#pragma once

#include <gmock/gmock.h>

#include "content/resources/resource_manager.h"
#include "support/test_app.h"

namespace hm {

/// Bytes by path.
using Files = std::map<std::string, std::string>;

/// The files of a published version, given by "group/name", together with the version files that list them.
Files Published(int version, Files files);
/// Every file under a folder.
Files FilesUnder(const std::filesystem::path& folder);

/// A game with a small built-in content of its own.
class ResourceFixture : public testing::Test {
protected:
    ResourceFixture();

    void Install(const Files& files) const;
    /// Starts the game afresh as far as its local version tables.
    void Launch(const std::string& server = {});
    /// Launches, reads the configuration, checks the server and waits for the background downloads.
    void StartUp(const std::string& server = {});
    /// Launches and checks the server; returns the error of the check.
    ResourceError Check(const std::string& server);
    /// Runs frames until the queue is empty.
    void Drain();

    std::optional<std::string> Text(const std::string& file);
    std::shared_ptr<AudioClip> Audio(const std::string& file);
    static ResourceManager& Manager() { return *ResourceManager::Instance(); }
    std::filesystem::path Cache() const { return app.DataFolder() / "vercache"; }

    const Files builtIn = {{"config-147/Tables/a.txt", "built-in table"}, {"resources/Notes/1.txt", "built-in chart"}};
    TempFolder install;
    TestApp app;
};

}  // namespace hm
