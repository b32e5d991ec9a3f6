#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "content/resources/resource_callbacks.h"
#include "engine/net/download_handler.h"
#include "engine/storage/files.h"

namespace hm {

class WebRequest;

/// Writes a download into a partial file beside its target, resuming what an earlier attempt left there. The target
/// is replaced in one step, and only by a complete file that is the one expected: a body that runs past the expected
/// size is refused as it arrives, and without an expectation every answer is.
///
/// The whole file is read back, checked and synced into its place on a worker thread, so that a frame never waits for
/// the disk; the request is done once that has settled. That work owns what it touches: a request that is aborted or
/// destroyed meanwhile leaves it to end on its own, and the target is still replaced by the checked file or not at all.
/// Only one such check of a target runs at a time. A quit waits for it a while and then leaves it, and what it has not
/// yet put in place stays as it was for the next session to take.
///
/// A folder that stands in the target's place, or in the partial file's, would refuse every download of the file: it
/// is removed, off the frame's thread like the check, before the file is written or moved there.
class DownloadTaskHandler final : public DownloadHandler {
public:
    /// What became of a partial file, or of a file in its place, that was checked as a whole.
    struct Checked {
        /// `Whole`: checked, and left beside its place for the files renewed with it.
        enum class Outcome { InPlace, Whole, Changed, Empty, NotListed, NotMoved, NoneWhole };
        Outcome outcome = Outcome::NotMoved;
        std::string bytes;  ///< The file, once a download has put it in its place.
        DurableMove move;
    };
    using Checking = std::shared_future<Checked>;

    /// A file that takes its place only together with others, all checked first.
    struct Partner {
        std::filesystem::path target;
        ListedCopy expected;
    };

    /// Asks `request`, which is yet to be sent, for the bytes that the partial file lacks. With `keepWhole` the checked
    /// file stays in the partial file, for MoveTogether to put in its place.
    DownloadTaskHandler(std::filesystem::path target, WebRequest& request, std::optional<ListedCopy> expected,
                        bool keepWhole = false);

    /// Takes what an earlier attempt or session left of the expected file, whatever the tables say of it: a partial
    /// file that is already whole, which a kill or a quit may have left before its move, or a file in the target's
    /// place that nothing recorded. A partial file as long as the listed file or longer is checked as a whole file,
    /// as no server would send more of it: if it is not the expected one it is deleted, so that the file is fetched
    /// afresh. A shorter one is kept to be resumed. This runs with the other checks, and a check of the same target
    /// that is under way is not repeated: its result is taken. Nothing when no file there can be the expected one.
    /// With `keepWhole` a whole partial file that is the expected one is left where it lies.
    static std::optional<Checking> TakeEarlierCopy(const std::filesystem::path& target, const ListedCopy& expected,
                                                   bool keepWhole = false);
    /// Puts the partners in their places once every one is checked: each is either in its place already (a session
    /// that ended between their moves left it there) or the whole partial file beside it. One that is neither leaves
    /// all of them as they are; a partial file that is not the expected one is deleted. Runs with the other checks.
    static Checking MoveTogether(std::vector<Partner> partners);
    /// Nothing until the check has ended; then logs what it has to say, and tells whether the expected file is in its
    /// place, or whole beside it where it was to be kept.
    static std::optional<bool> Settled(const Checking& checking, const std::filesystem::path& target);
    /// Some check or move of a finished download is under way. It goes at the pace of the disk, as a transfer goes at
    /// the network's, so a driver that runs frames faster than time passes paces them while it lasts.
    static bool AnyCheckUnderWay();

    /// Called when the answer begins.
    std::function<void()> StartDownloadEvent;

    bool ReceiveContentLengthHeader(std::optional<std::uint64_t> length) override;
    bool ReceiveData(std::string_view bytes) override;
    bool CompleteContent() override;
    std::optional<bool> Settle() override;
    /// The whole file, with what earlier attempts fetched.
    std::string_view GetData() const override;
    float GetProgress() const override;
    std::string_view GetError() const override { return error_; }

    /// Kilobytes a second, cut to two decimals.
    float Speed() const;
    /// Of the complete file; 0 while unknown.
    std::uint64_t FileSize() const { return totalFileSize_; }
    float DownloadProgress() const { return GetProgress(); }

    /// The file was resumed from what an earlier attempt left, and the whole is not the one listed: those earlier bytes
    /// were wrong, and they are gone now, so that a fresh attempt can succeed.
    bool ResumedWrongly() const { return resumedWrongly_; }

    /// Closes the partial file and keeps it for the next attempt.
    void Clean();
    /// Closes the partial file and deletes it.
    void CleanTemp();

    static std::string EmptyDownloadError(const std::string& url) { return "下载size==0" + url; }
    /// The error of an answer that came whole, or too long, and is not the file that the server lists.
    static bool IsNotTheListedFile(std::string_view error);

private:
    /// Logs what the move left to be said; true when the file is in its place.
    static bool ReportMove(const Checked& checked, const std::filesystem::path& partial);

    bool Fail(std::string error);
    /// Fails in a way that resuming cannot mend.
    bool Discard(std::string error);
    std::string LongerThanListed() const;
    void SampleSpeed();

    std::filesystem::path path_;
    std::filesystem::path partialPath_;
    std::optional<ListedCopy> expected_;
    bool keepWhole_ = false;
    const WebRequest& www_;
    std::ofstream fileStream_;
    Checking checking_;
    bool inPlace_ = false;
    std::string error_;

    std::uint64_t localFileSize_ = 0;  ///< What the partial file held before this attempt.
    std::uint64_t totalFileSize_ = 0;
    std::uint64_t curFileSize_ = 0;
    bool resumedWrongly_ = false;

    double lastTime_ = 0;
    std::uint64_t lastDataSize_ = 0;
    float bytesPerSecond_ = 0;
};

}  // namespace hm
