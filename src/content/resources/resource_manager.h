#pragma once

#include <map>
#include <set>

#include "content/resources/resource_callbacks.h"
#include "engine/render/sprite.h"
#include "framework/singletons/mono_singleton.h"

namespace hm {

/// The game's one way to its content: tables, songs, charts and pictures, from whichever copy is best. What has been
/// loaded is kept for the whole run.
///
/// Start-up calls BeginInit and, after its callback, LoadAllConfig, InitRemote and WaitforFinish.
///
/// A load of something kept calls back at once. Any other calls back in a later frame, but not while the play board
/// is shown, and with an empty result when it fails. A second request for a file that is still on its way replaces
/// the callbacks of the first. Callbacks can outlive their requester, so they capture a `Ref`, not `this`.
class ResourceManager final : public MonoSingleton<ResourceManager> {
public:
    using Completion = std::function<void()>;

    /// The server's address with "{0}" for a relative path, from the settings; empty for no server.
    std::string remoteUrl;

    void Init() override;
    void Update() override;

    /// Finds out what content is on this device.
    void BeginInit(Completion onFinish = nullptr);
    /// Reads the tables and the language table. Without a configuration group it never calls back.
    void LoadAllConfig(Completion onFinish = nullptr);
    /// Asks the server what is new, calls back whatever the outcome, and then runs BackgroudUpdate when the server
    /// answered.
    void InitRemote(Completion onFinish = nullptr);
    /// Calls back once, when no request waits or runs.
    void WaitforFinish(Completion onFinish = nullptr);
    /// Downloads the configuration files that have changed. They take effect at the next start.
    void BackgroudUpdate();

    /// `file` is a bare name ("1001") or a path ("Songs/1001.mp3"). A download with a progress callback is aborted
    /// when a game is being entered.
    void LoadAudio(const std::string& file, std::function<void(std::shared_ptr<AudioClip>)> onLoad,
                   ProgressCallback onProgress = nullptr);
    /// The clip if it has been loaded.
    std::shared_ptr<AudioClip> LoadAudio(const std::string& file) const;
    bool IsLoaded(const std::string& file) const { return LoadAudio(file) != nullptr; }

    /// `file` is a path with or without its ".txt". An empty file gives none.
    void LoadText(const std::string& file, std::function<void(const std::optional<std::string>&)> onLoad);
    /// The text if it has been loaded.
    std::optional<std::string> LoadText(const std::string& file) const;

    /// `file` is a bare name or a path ("Images/name.png").
    void LoadTexture(const std::string& file, std::function<void(SpritePtr)> onLoad);

    /// The progress of the request whose whole address is `file`.
    float GetProgress(const std::string& file) const;

    /// The files that the game reads from one release with `path` in the resources group ("Songs/1001.mp3" or
    /// "Notes/1001.txt"): for a song's audio, the charts that the song table gives it, and for a chart, the audio of
    /// its songs, with their other charts. Records that share an audio file share its charts. Only the song table is
    /// asked; none before it is read.
    static std::vector<std::string> PartnersOf(const std::string& path);

private:
    /// Reads the partners of a file that has been kept, unless they are kept or being read, so that the run keeps them
    /// all from one release: a renewal is started only once the copies on the device have been read.
    void KeepPartners(const std::string& path);
    /// Records which copy on this device a file that is now kept was read of.
    void RecordKept(const std::string& path);
    /// Forgets and reads again the kept partners of a file that has just been read whose copies on this device have
    /// been renewed since they were read, as a file fetched under a newer listing lands with their renewals: the run
    /// keeps the pair of the release that the file came of.
    void ReadRenewedPartnersAgain(const std::string& path);

    std::map<std::string, std::shared_ptr<AudioClip>> loadedAudio_;
    /// The clips whose reads are under way.
    std::set<std::string> audioBeingRead_;
    /// The texts whose reads are under way.
    std::set<std::string> textsBeingRead_;
    std::map<std::string, SpritePtr> loadedSprites_;
    /// The digests of the copies that the kept clips and texts were read of.
    std::map<std::string, std::string> keptCopies_;
};

}  // namespace hm
