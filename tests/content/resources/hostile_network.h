#pragma once

#include "content/resources/res_info.h"
#include "resource_fixture.h"
#include "support/nginx_server.h"
#include "support/scripted_server.h"

namespace hm {

inline constexpr char songTable[] = "config-147/Tables/SoundData_cn.txt";
inline constexpr char languageTable[] = "config-147/Translator/Languages.txt";
inline constexpr char newSong[] = "resources/Songs/2001.mp3";
inline constexpr char newChart[] = "resources/Notes/2001.txt";

/// A file of the game's own built content.
std::string Built(const std::string& path);

/// Points the home folder, under which the desktop keeps its data, settings and caches, at an empty folder while it
/// lives.
class FreshHome {
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome&) = delete;
    FreshHome& operator=(const FreshHome&) = delete;

    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

/// The game's own tables with one installed song, as a device has them; and the next version on the server, which
/// adds a song to the catalogue and words the French loading text anew.
class HostileNetwork : public ResourceFixture {
protected:
    HostileNetwork();

    /// A session that starts, checks the server and quits before anything is downloaded.
    void ListOnly(const std::string& server);
    /// A session in which the player asks for the new song.
    void AskForTheNewSong(const std::string& server, bool expectPlayable);
    /// Rewrites the cache's tables as a build from before listings were kept and compared would have left them: four
    /// fields a line and an index that tells of no comparison. `change` then edits each line.
    void AsAnEarlierBuildLeftIt(const std::function<void(GroupTable::File&)>& change) const;
    /// The cache's entry for a file, as the last session left it.
    std::shared_ptr<ResInfo> Cached(const std::string& path);
    /// Starts offline and checks what the player sees. A partial file, kept to be resumed, is allowed only where said,
    /// and never longer than the file that the server lists.
    void ExpectIntact(bool updated, bool partialFilesKept = false);

    FreshHome home;
    NginxServer nginx;
    ScriptedServer rogue;
    Files installed;
    Files installedFiles;
    /// The files of the server's version, and the same with its version files.
    Files next;
    Files published;
    std::ptrdiff_t catalogueSize = 0;
};

}  // namespace hm
