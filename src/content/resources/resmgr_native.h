#pragma once

#include <map>
#include <memory>

#include "content/resources/downloads/download_queue.h"
#include "content/resources/versions/local_version.h"
#include "content/resources/versions/remote_version.h"

namespace hm {

/// The resource store: knows for every file whether to read the built-in copy or the cached one, or to download it
/// first. The game reaches it through ResourceManager.
class ResmgrNative final : public DownloadQueue {
public:
    static constexpr char noServerError[] = "No resource server is set";
    /// A server that keeps sending files or tables other than those it lists is not asked for its index without end.
    static constexpr int maxChecksAgain = 3;

    static ResmgrNative& Instance();
    ResmgrNative();

    std::string localurl;   ///< The address of the built-in folder.
    std::string remoteurl;  ///< The server's address with "{0}" for a relative path; empty for no server.
    std::string cacheurl;   ///< The path of the cache folder.
    std::shared_ptr<LocalVersion> verLocal = std::make_shared<LocalVersion>();
    std::shared_ptr<RemoteVersion> verRemote = std::make_shared<RemoteVersion>();

    /// The files that are read from one release with a file of the group, such as a song's audio and its charts; none
    /// when nothing pairs it. The game gives it, as only its song table knows the pairs.
    using PartnerLookup = std::function<std::vector<std::string>(const std::string& group, const std::string& path)>;
    PartnerLookup partnersOf;

    /// Builds the local version tables. This never fails.
    void BeginInit(std::string serverUrl, CheckCallback onFinish, std::vector<std::string> groups, int maxRunning);
    /// Compares them with the server's. A failed check changes nothing. A table that is not the one that the index
    /// lists has the server checked again, as often as AskServerAgain may, before the check ends.
    void InitRemote(CheckCallback onFinish, std::vector<std::string> groups);
    /// Checks the server again, as a download that is not its listed file may come from a version published since the
    /// last check. Calls back once that check has ended, whatever its outcome; at once, without asking, when there is
    /// no server or this run has asked again as often as it may. A request that comes during a check waits for it, and
    /// when `news` is given and tells that the check brought nothing new, the server is asked once more.
    void AskServerAgain(std::function<void()> onChecked, std::function<bool()> news = nullptr);
    bool HasServer() const { return !remoteurl.empty(); }
    /// A check of the server has succeeded in this run, so that renewals may be listed.
    bool HasServerAnswered() const { return serverAnswered_; }

    // Requests by relative path.
    DownTask& LoadFromRemote(const std::string& path, const std::string& tag, RequestCallback onLoad,
                             ProgressCallback onProgress, bool download);
    void LoadFromStreamingAssets(const std::string& path, const std::string& tag, RequestCallback onLoad);
    void LoadFromStreamingAssetsCache(const std::string& path, const std::string& tag, RequestCallback onLoad);

    // Lookups by group and name.
    VerInfo* GetVerInfo(const std::string& group) const { return verLocal->Find(group); }
    std::shared_ptr<ResInfo> GetResInfo(const std::string& group, const std::string& path) const;
    bool CheckGroupExist(const std::string& group) const { return GetVerInfo(group) != nullptr; }
    bool CheckResInfoExist(const std::string& group, const std::string& path) const;
    /// The table names a copy on this device.
    bool CheckFileExist(const std::string& group, const std::string& path) const;
    /// The file lies in the cache folder, whatever the table says.
    bool CheckFileExistCache(const std::string& group, const std::string& path) const;
    /// Reading the entry can succeed. For a file known only from the server that needs a built-in copy, which a newer
    /// build of the game may have brought.
    bool HasReadableCopy(const ResInfo& entry) const;
    std::vector<std::shared_ptr<ResInfo>> GetNeedDownloadRes(const std::vector<std::string>& groups) const;

    /// Whether a text that was read is what its file must be, such as a chart that parses.
    using TextCheck = std::function<bool(const std::string& text)>;

    // Loads by group and name, downloading what has no copy here. A group without a table gives none at once. Clips
    // and pictures that are read come with their path in place of the tag.
    //
    // A copy on this device is read at once, even when the server lists a renewal of it: the renewal is then fetched in
    // the background, and read from the next load on. Only a copy that cannot be read (it does not decode, or is empty,
    // or fails the text's check) waits for its renewal, and gives none when that fails too.
    //
    // A cached copy that has gone or cannot be read, where no renewal is listed, gives way to the built-in one, and
    // where there is none, while a server is set, is downloaded for this load as a file that was never fetched is.
    void LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                            TextCallback onLoad, ProgressCallback onProgress = nullptr, TextCheck readable = nullptr);
    void LoadAssetByteAsync(const std::string& group, const std::string& path, const std::string& tag,
                            BytesCallback onLoad, ProgressCallback onProgress = nullptr);
    /// Prefers a copy in the configuration group to a download.
    void LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                              BundleCallback onLoad, ProgressCallback onProgress = nullptr);
    void LoadAssetAudioAsync(const std::string& group, const std::string& path, const std::string& tag,
                             AudioCallback onLoad, ProgressCallback onProgress = nullptr);
    void LoadAssetImageAsync(const std::string& group, const std::string& path, const std::string& tag,
                             ImageCallback onLoad);
    /// Fetches, once a check of the server has succeeded, the listed renewals of a file on this device and of its
    /// partners, for later loads. Each is fetched whole and checked beside its place, and they take their places only
    /// together, once all have come; until then all of them are read from the copies on the device, and a renewal that
    /// fails for one leaves them all as they are. Nobody waits for it, so a game being entered does not abort it.
    /// Renewals are fetched one at a time, in the order asked, so that however many songs are previewed they leave the
    /// other places of the queue to the player's own loads.
    void RenewInBackground(const std::string& group, const std::string& path);
    /// The file and its partners, in order of name.
    std::vector<std::string> WithPartners(const std::string& group, const std::string& path) const;
    /// A file read with this one has no copy on this device, or its cached copy has gone, so that it is to be fetched
    /// from the server.
    bool LacksAPartnerCopy(const std::string& group, const std::string& path) const;
    /// Of this file and those read with it, some have a copy on this device and some are to be fetched.
    bool MixesCopies(const std::string& group, const std::string& path) const;
    /// The file has no copy here: none was fetched, or the one fetched has gone.
    bool LacksCopy(const std::string& group, const std::string& name) const;
    /// Partners of the file list renewals too, or are to be fetched with its renewal, so that its renewal is taken only
    /// together with theirs.
    bool RenewedWithPartners(const std::string& group, const std::string& path) const;

    /// Fetches the file's listed copy for a read that cannot take the copy here, or finds none, or for a download that
    /// came of an older listing, together with its partners' renewals, ahead of the renewals in the background.
    void FetchRenewalFirst(const std::string& group, const std::string& path, ResInfo::DownloadCallback onFinish,
                           ProgressCallback onProgress);
    /// Downloads a file that its group's table lists. Nothing could vouch for any other, so it is refused. While the
    /// renewal of the file with its partners is under way, the download waits for it.
    void Download(const std::string& group, const std::string& path, ResInfo::DownloadCallback onFinish,
                  ProgressCallback onProgress = nullptr);

    // The cache folder by relative path, past the version tables.
    void SetCacheUrl(std::string folder) { cacheurl = std::move(folder); }
    std::filesystem::path CachePath(const std::string& path) const { return cacheurl + "/" + path; }
    std::optional<std::string> LoadFromCacheDirect(const std::string& path) const;
    bool SaveToCache(const std::string& path, std::string_view bytes) const;
    void LoadAssetBundleFromCache(const std::string& path, const std::string& tag, BundleCallback onLoad);
    void LoadBytesFromCache(const std::string& path, const std::string& tag, BytesCallback onLoad);

private:
    bool IsWriting() const override { return VersionFilesBeingWritten() || !moves_.empty(); }
    /// Reads a copy of a file into a result, which it hands to the callback.
    template <typename Result>
    using Reader = std::function<void(ResInfo& entry, LoadCallback<Result> onRead)>;

    /// Hands `onLoad` what `read` gives for the file's copy on this device, downloading the file first when it has
    /// none. A copy on the device whose renewal the server lists is read as it is, and the renewal is fetched then;
    /// only a result that is not `readable` waits for that renewal and is read again.
    ///
    /// A session that ended between the moves of partners into their places leaves one of them renewed in its place,
    /// unrecorded: the others are then taken with it before it is read, unless `takeEarlier` is false.
    template <typename Result>
    void WithCopy(const std::string& group, const std::string& path, const std::string& tag,
                  ProgressCallback onProgress, Reader<Result> read, std::function<bool(const Result&)> readable,
                  LoadCallback<Result> onLoad, bool takeEarlier = true);
    void RenewNext();
    void FetchNextPartner();
    /// Hands the downloads that waited for the renewal their outcome, or starts them when it was not taken, save those
    /// of files without a copy here, which would land apart from their partners. A renewal that a publication since
    /// its listing spoilt has the server asked again, and is fetched anew under a newer listing.
    void EndRenewal(bool taken);

    /// The entries of the file and its partners that list renewals of their copies on this device, the file's first;
    /// the file's own also when it has no copy here and is listed.
    std::vector<std::shared_ptr<ResInfo>> RenewalsWith(const std::string& group, const std::string& path) const;
    /// The renewals with the file whose moves a session left half done: one of them lies in its place, unrecorded.
    /// None when there are none such.
    std::vector<std::shared_ptr<ResInfo>> LeftBetweenMoves(const std::string& group, const std::string& path) const;
    /// The entry's listed renewal lies in its place, unrecorded, as a session that ended between the moves of partners
    /// leaves it.
    bool RenewalInPlace(const ResInfo& entry) const;
    /// Where the file or a partner is to be read from the build while the others have cached copies, which may be of
    /// another release, those give way to the built-in ones, so that all are read of the release that the build ships
    /// until they are renewed together: its table lost its line while its copy lies in the cache, or its cached copy
    /// has gone or been cut, or it is read from the build while the server listed its renewal already when a partner's
    /// cached copy was taken without it.
    void ReadTheBuildsPairWhereCopiesWouldMix(const std::string& group, const std::string& path);
    /// Moves the whole and checked copies of partners into their places together, off the frame's thread, then records
    /// them and saves the tables. `onTaken` tells whether they were taken; if not, none has moved.
    void TakeTogether(const std::string& group, std::vector<std::shared_ptr<ResInfo>> members,
                      std::vector<ListedCopy> listed, std::function<void(bool taken)> onTaken);

    /// The group and name of a file.
    using FileKey = std::pair<std::string, std::string>;
    /// A file's renewal with its partners'.
    struct Renewal {
        std::string group;
        std::vector<std::shared_ptr<ResInfo>> members;
        std::vector<ListedCopy> listed;  ///< What each member is to be, as listed when the renewal began.
        std::size_t fetched = 0;
        bool failed = false;
        /// A member came of a version published since it was listed.
        bool unlisted = false;
        struct Waiting {
            std::string path;
            ResInfo::DownloadCallback onFinish;
            ProgressCallback onProgress;
        };
        std::vector<Waiting> downloads;

        bool Includes(const std::string& inGroup, const std::string& path) const;
    };
    /// Hands a download that waited for a renewal its outcome, or starts it.
    void HandOnAfterRenewal(const std::string& group, Renewal::Waiting download, bool taken);
    /// The renewals still to be fetched, and the one being fetched.
    std::deque<FileKey> renewals_;
    std::optional<Renewal> renewing_;
    /// The downloads that `Download` started apart from any renewal, while they are under way. A renewal that fetches
    /// one of them joins its request, which then calls only the renewal back: the renewal takes such a download over
    /// and hands it its outcome, as it does for the downloads that wait for it.
    struct DownloadUnderWay {
        Renewal::Waiting waiting;
        std::shared_ptr<bool> takenOver;
    };
    std::map<FileKey, DownloadUnderWay> downloadsUnderWay_;
    /// Downloads of files whose renewals with their partners are queued first, by the group of each.
    std::vector<std::pair<std::string, Renewal::Waiting>> waitingForRenewals_;
    /// Partners being moved into their places together, and the reads of them that wait for that.
    struct Moves {
        int id = 0;
        std::string group;
        std::vector<std::string> names;
        std::vector<std::function<void()>> reads;

        bool Include(const std::string& inGroup, const std::string& path) const;
    };
    std::vector<Moves> moves_;
    int lastMoves_ = 0;

    /// A check of the server has succeeded in this run.
    bool serverAnswered_ = false;
    /// A check of the server is under way, and these wait for its end.
    bool checking_ = false;
    std::vector<std::function<void()>> waitingForCheck_;
    /// How many more times this run may check the server again.
    int checksAgainLeft_ = maxChecksAgain;
};

}  // namespace hm
