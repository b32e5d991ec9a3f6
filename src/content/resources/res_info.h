#pragma once

#include <vector>

#include "content/resources/resource_callbacks.h"
#include "content/resources/versions/version_files.h"

namespace hm {

/// Which copy of a file is read. The values are stored in the cache's tables.
enum class ResState {
    ResState_Error = 0,
    ResState_UseLocal = 1,       ///< The built-in copy.
    ResState_UseDownloaded = 2,  ///< The copy in the cache folder.
    ResState_UseRemote = 3,      ///< Known only from the server: it must be downloaded first.
    ResState_NeedUpdate = 16,    ///< Added to the stored state while the server has a newer version.
    ResState_InUpdate = 32,
};

/// One file of a resource group, and the ways to fetch and read it. Always owned by a shared pointer.
class ResInfo : public std::enable_shared_from_this<ResInfo> {
public:
    using DownloadCallback = std::function<void(ResInfo& entry, const ResourceError& error)>;

    ResInfo(std::string groupName, std::string fileName, std::string digest, int sizeBytes);

    std::string FileName;  ///< The last part of `name`.
    std::vector<std::string> PathList;
    ResState state = ResState::ResState_UseLocal;
    bool needupdate = false;
    std::string group;
    std::string name;  ///< The path inside the group.
    int size = 0;
    std::string hash;
    /// The copy that the server listed and that is yet to be fetched: what a download must be. Empty when nothing is
    /// to be fetched, and in tables that older builds wrote.
    std::string remotehash;
    int remotesize = 0;
    /// The version of the server's table that listed `remotehash`; none when an older build recorded the listing.
    std::optional<int> remotever;
    /// The version of the server's table under whose listing the cached copy was taken; none when no copy is cached,
    /// when an older build took it, or when nothing said which listing it was.
    std::optional<int> cachedver;
    /// The cache's table lost the file's line while a copy of it lies in the cache, so that nothing tells of which
    /// release that copy is: the built-in copy is read, and the files read with it are read from the build too until
    /// the file is fetched again. The tables do not hold it.
    bool lineLostOverACopy = false;

    /// The digest and length that a download of this file must have, or none when nothing vouches for any.
    std::optional<ListedCopy> Expected() const;
    /// The entry keeps a listing that no content file could match, as an earlier build may have stored.
    bool HasUnusableListing() const { return !remotehash.empty() && !Expected(); }
    /// The copy read is on the device, built in or cached, and the server lists another that is yet to be fetched.
    bool HasNewerListedCopy() const {
        const bool onTheDevice = state == ResState::ResState_UseLocal || state == ResState::ResState_UseDownloaded;
        return needupdate && onTheDevice && Expected();
    }

    /// The same in the built-in folder, in the cache and on the server.
    std::string RelativePath() const { return group + "/" + name; }

    /// The entry as a cache table holds it.
    static std::shared_ptr<ResInfo> FromStored(const std::string& groupName, const GroupTable::File& stored);
    GroupTable::File ToStored() const;
    std::string ToString() const;

    /// Forgets the cached copy and deletes it: the built-in copy serves, or none, until the file is fetched again.
    /// False when there is no built-in copy. The tables are not saved.
    bool DropCachedCopy(std::string_view why);
    /// The same, only where a built-in copy can take the cached one's place; otherwise nothing changes.
    bool GiveWayToBuiltIn(std::string_view why);
    /// Deletes the cached copy and any partial download of the file, which the built-in copy has made obsolete.
    void DeleteCachedCopies() const;
    /// A cached copy that has gone or cannot be read gives way to the built-in one, and is flagged to be fetched
    /// again under the listing that it passed. False when there is no built-in copy either. Saves the tables.
    bool FallBackFromCache();
    /// The build ships a copy of the file.
    bool HasBuiltInCopy() const;
    /// A cached copy that must not be read now gives way to the built-in one, and is flagged to be fetched again under
    /// the listing that it passed. Where there is no built-in copy nothing changes, and it is false. The tables are not
    /// saved.
    bool GiveWayUntilFetchedAgain(std::string_view why);

    /// Fetches the server's copy into the cache, and takes it only when it is the listed one. An answer that is
    /// another file has the server asked again for its listings, as it may have published a newer version since it
    /// was checked, and the file is then fetched under the newer listing, together with the renewals of the files
    /// read with it. After a failure the entry still names its old copy and stays flagged.
    void Download(DownloadCallback onFinish, ProgressCallback onProgress, bool saveTables);
    /// Fetches the listed copy as Download does, but leaves it checked and whole beside the cached copy's place, for
    /// the files renewed with it to take their places together. The entry is left as it is; TakeListedCopy records
    /// the copy once it is in its place.
    void FetchWhole(const ListedCopy& expected, std::function<void(const ResourceError& error)> onFetched);
    /// Records that the cached copy is now `copy`. The entry stays flagged unless that is the copy that it lists now.
    void TakeListedCopy(const ListedCopy& copy);

    // These read the copy that the state names, and throw when it names none. An empty tag becomes the relative path.
    // Texts and bytes that cannot be read arrive as an empty text.
    void BeginLoadTextAsset(const std::string& tag, TextCallback onLoad);
    void BeginLoadString(const std::string& tag, TextCallback onLoad) { BeginLoadTextAsset(tag, std::move(onLoad)); }
    void BeginLoadAssetByte(const std::string& tag, BytesCallback onLoad);
    void BeginLoadAssetBundle(const std::string& tag, BundleCallback onLoad);
    void BeginLoadAssetAudio(const std::string& tag, AudioCallback onLoad);
    void BeginLoadAssetImage(const std::string& tag, ImageCallback onLoad);

private:
    /// Logs which copy is read unless `logPrefix` is empty.
    void BeginLoad(const std::string& tag, std::string_view logPrefix, RequestCallback onLoad);
    /// Records what a download brought, which was checked to be the `checked` copy. The entry stays flagged unless
    /// that is the copy that it lists now.
    ResourceError TakeDownload(const WebRequest& request, const ListedCopy& checked);
    /// Asks the queue for the expected copy: from the server, taking first what an earlier attempt or session left in
    /// the cache, or only the latter. Returns the copy that the request will be checked against: that of a request for
    /// the file under way, which this one joins.
    ListedCopy RequestCopy(const ListedCopy& expected, bool cachedOnly, RequestCallback onLoad,
                           ProgressCallback onProgress, bool keepWhole = false);
    /// Takes the file in the cached copy's place if it is the listed one, and saves the tables. Needs a listing.
    void TakeCopyInPlace(std::function<void(bool taken)> onTaken);
    /// Keeps the cached copy's digest as what the file is to be fetched as, unless a listing names one already.
    void KeepTheCachedCopysListing();
};

}  // namespace hm
