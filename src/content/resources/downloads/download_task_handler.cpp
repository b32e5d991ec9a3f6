#include "content/resources/downloads/download_task_handler.h"

#include <charconv>
#include <cmath>
#include <map>

#include "engine/core/application.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/storage/digest.h"
#include "engine/storage/files.h"
#include "framework/log/game_log.h"
#include "framework/utility/file_utility.h"

namespace hm {
namespace {

constexpr int partialContentStatus = 206;
constexpr float speedSampleSeconds = 1;
constexpr char notListedError[] = "The file is not the one that the server lists";
constexpr char longerThanListedError[] = "The file is longer than the {} bytes that the server lists";

/// The number that follows `mark` in a header such as "bytes 300-999/1000".
std::optional<std::uint64_t> NumberAfter(std::string_view text, char mark) {
    const auto position = text.find(mark);
    std::uint64_t number = 0;
    if (position == text.npos) return std::nullopt;
    if (std::from_chars(text.data() + position + 1, text.data() + text.size(), number).ec != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

/// The length that the response's header gives, or else the one that the platform reports.
std::optional<std::uint64_t> DeclaredLength(const WebRequest& request, std::optional<std::uint64_t> reported) {
    const std::string header = request.GetResponseHeader("Content-Length").value_or("");
    if (header.empty()) return reported;
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), length);
    if (error == std::errc{} && end == header.data() + header.size()) return length;
    GameLog::Warn("Down Task {0}", "Content-Length is no number: " + header);
    return reported;
}

std::filesystem::path PartialPath(const std::filesystem::path& target) {
    return target.string() + ".temp";
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::directory;
}

/// Removes a folder that stands where a file is to be, which would refuse that file for good.
void ClearFolder(const std::filesystem::path& place, Abandonment& owner) {
    if (!IsFolder(place)) return;
    owner.Unless([&] {
        std::error_code error;
        std::filesystem::remove_all(place, error);
        if (error)
            GameLog::Warn("(DownTaskHandler) Cannot remove the folder {0}: {1}", place.string(), error.message());
    });
}

using Checked = DownloadTaskHandler::Checked;
using Checking = DownloadTaskHandler::Checking;

/// The threads that check finished downloads and sync them into their places, and the checks by target. They are not
/// the application's pool, whose work on the game's own data a frame may be made to wait for: like the transfer that
/// it ends, this goes at the pace of the disk, and nothing waits for it but a quit, and that only for a while.
class Finishers {
public:
    /// A check of a target that is under way, if any.
    std::optional<Checking> UnderWay(const std::filesystem::path& target) {
        std::erase_if(checks_, [](const auto& check) {
            return check.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        const auto found = checks_.find(target);
        if (found == checks_.end()) return std::nullopt;
        return found->second;
    }

    /// Runs `check(owner)` once the check of the same target under way, if any, has ended.
    template <typename Check>
    Checking Run(const std::filesystem::path& target, Check check) {
        auto earlier = UnderWay(target);
        Checking checking =
            pool_
                .Submit([earlier = std::move(earlier), check = std::move(check), owner = pool_.Owner()] {
                    if (earlier) earlier->wait();
                    return check(*owner);
                })
                .share();
        checks_.insert_or_assign(target, checking);
        return checking;
    }

    bool Busy() const { return pool_.IsBusy(); }

private:
    ThreadPool pool_{2, DiskWorkAtQuit()};
    std::map<std::filesystem::path, Checking> checks_;
};

/// Deletes a file unless the work has been abandoned.
void Delete(const std::filesystem::path& file, Abandonment& owner) {
    owner.Unless([&] {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    });
}

/// Takes the partial file into the target's place if it is `received` bytes long and the listed file, or only leaves it
/// whole with `keepWhole`, and deletes it otherwise. It touches nothing but those two files, so it may run on any
/// thread.
Checked CheckAndMove(const std::filesystem::path& partial, const std::filesystem::path& target,
                     const ListedCopy& expected, std::uint64_t received, Abandonment& owner, bool keepWhole) {
    using enum Checked::Outcome;
    Checked checked;
    auto bytes = ReadFile(partial);
    if (!bytes || bytes->size() != received) {
        checked.outcome = Changed;
    } else if (bytes->empty()) {
        checked.outcome = Empty;
    } else if (bytes->size() != expected.size || Sha1Base64(*bytes) != expected.hash) {
        checked.outcome = NotListed;
    } else if (keepWhole) {
        checked.outcome = Whole;
        return checked;
    } else {
        ClearFolder(target, owner);
        checked.move = MoveFileDurably(partial, target, &owner);
        if (!checked.move.error) {
            checked.outcome = InPlace;
            checked.bytes = std::move(*bytes);
            return checked;
        }
    }
    Delete(partial, owner);
    return checked;
}

bool IsTheListedFile(const std::filesystem::path& file, const ListedCopy& expected) {
    std::error_code missing;
    if (std::filesystem::file_size(file, missing) != expected.size || missing) return false;
    const auto bytes = ReadFile(file);
    return bytes && bytes->size() == expected.size && Sha1Base64(*bytes) == expected.hash;
}

/// What an earlier attempt or session left of the expected file: a whole partial file, or the file in its place.
Checked TakeEarlier(const std::filesystem::path& target, const ListedCopy& expected, Abandonment& owner,
                    bool keepWhole) {
    const auto partial = PartialPath(target);
    ClearFolder(partial, owner);
    std::error_code missing;
    const auto size = std::filesystem::file_size(partial, missing);
    Checked checked{Checked::Outcome::NoneWhole};
    if (!missing && size == expected.size) {
        checked = CheckAndMove(partial, target, expected, size, owner, keepWhole);
        checked.bytes.clear();  // The request reads the file from its place.
        if (checked.outcome == Checked::Outcome::InPlace || checked.outcome == Checked::Outcome::Whole) return checked;
    } else if (!missing && size > expected.size) {
        checked.outcome = Checked::Outcome::NotListed;
        Delete(partial, owner);
    }
    if (IsTheListedFile(target, expected)) return {Checked::Outcome::InPlace};
    return checked;
}

/// Every partner is checked before the first move, so that one that is not whole leaves all the older copies.
Checked MoveAll(const std::vector<DownloadTaskHandler::Partner>& partners, Abandonment& owner) {
    std::vector<std::filesystem::path> toMove;
    for (const auto& [target, expected] : partners) {
        if (IsTheListedFile(target, expected)) continue;
        const auto partial = PartialPath(target);
        if (IsTheListedFile(partial, expected)) {
            toMove.push_back(target);
            continue;
        }
        std::error_code missing;
        if (std::filesystem::file_size(partial, missing) >= expected.size && !missing) Delete(partial, owner);
        return {Checked::Outcome::NotListed};
    }
    // A power loss amid the moves must not leave one partner renewed and the other's renewal gone: each lies whole
    // under its partial name first, so that the next session finds the rest beside their places and moves them.
    const Bytes bytes = toMove.size() > 1 ? Bytes::Durable : Bytes::Unsynced;
    if (bytes == Bytes::Durable) {
        for (const auto& target : toMove) {
            if (const auto error = MakeDurable(PartialPath(target))) return {Checked::Outcome::NotMoved, {}, {error}};
        }
    }
    Checked checked{Checked::Outcome::InPlace};
    for (const auto& target : toMove) {
        ClearFolder(target, owner);
        checked.move = MoveFileDurably(PartialPath(target), target, &owner, bytes);
        if (checked.move.error) return {Checked::Outcome::NotMoved, {}, checked.move};
    }
    return checked;
}

}  // namespace

bool DownloadTaskHandler::ReportMove(const Checked& checked, const std::filesystem::path& partial) {
    const DurableMove& move = checked.move;
    if (move.error) {
        GameLog::Error("(DownTaskHandler) Cannot move {0} into place: {1}", partial.string(), move.error.message());
    }
    // The file is in its place, and only a power loss before the folder reaches the disk could still undo that.
    if (move.folderError) {
        GameLog::Warn("(DownTaskHandler) Cannot sync the folder {0}: {1}", partial.parent_path().string(),
                      move.folderError.message());
    }
    return checked.outcome == Checked::Outcome::InPlace || checked.outcome == Checked::Outcome::Whole;
}

std::optional<Checking> DownloadTaskHandler::TakeEarlierCopy(const std::filesystem::path& target,
                                                             const ListedCopy& expected, bool keepWhole) {
    auto& finishers = Global<Finishers>();
    if (auto underWay = finishers.UnderWay(target)) return underWay;
    // What the files' lengths rule out needs no check, and costs the request no wait.
    std::error_code missing;
    const bool wholePartial = std::filesystem::file_size(PartialPath(target), missing) >= expected.size && !missing;
    const bool inPlace = std::filesystem::file_size(target, missing) == expected.size && !missing;
    if (!wholePartial && !inPlace && !IsFolder(PartialPath(target))) return std::nullopt;
    return finishers.Run(target, [target, expected, keepWhole](Abandonment& owner) {
        return TakeEarlier(target, expected, owner, keepWhole);
    });
}

Checking DownloadTaskHandler::MoveTogether(std::vector<Partner> partners) {
    std::ranges::sort(partners, {}, &Partner::target);
    const auto first = partners.empty() ? std::filesystem::path() : partners.front().target;
    return Global<Finishers>().Run(
        first, [partners = std::move(partners)](Abandonment& owner) { return MoveAll(partners, owner); });
}

bool DownloadTaskHandler::AnyCheckUnderWay() {
    return Global<Finishers>().Busy();
}

std::optional<bool> DownloadTaskHandler::Settled(const Checking& checking, const std::filesystem::path& target) {
    if (checking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    const Checked& checked = checking.get();
    const auto partial = PartialPath(target);
    if (ReportMove(checked, partial)) return true;
    if (checked.outcome == Checked::Outcome::NotListed) {
        GameLog::Debug("(DownTaskHandler) {0} is not the listed file and is fetched afresh", partial.string());
    }
    return false;
}

DownloadTaskHandler::DownloadTaskHandler(std::filesystem::path target, WebRequest& request,
                                         std::optional<ListedCopy> expected, bool keepWhole)
    : path_(std::move(target)),
      partialPath_(PartialPath(path_)),
      expected_(std::move(expected)),
      keepWhole_(keepWhole),
      www_(request) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(partialPath_, missing);
    curFileSize_ = localFileSize_ = missing ? 0 : size;
    request.SetRequestHeader("Range", fmt::format("bytes={}-", localFileSize_));
}

bool DownloadTaskHandler::ReceiveContentLengthHeader(std::optional<std::uint64_t> reported) {
    if (!expected_) return Fail("Nothing lists the file, so it cannot be checked");
    const auto length = DeclaredLength(www_, reported);
    GameLog::Debug("(ResmgrNative)Total File Size  {0}  {1} {2}", length.value_or(0), localFileSize_,
                   reported.value_or(0));
    if (www_.ResponseCode() == partialContentStatus) {
        const std::string range = www_.GetResponseHeader("Content-Range").value_or("");
        if (NumberAfter(range, ' ') != localFileSize_) return Discard("The server sent another range: " + range);
        totalFileSize_ = NumberAfter(range, '/').value_or(length ? localFileSize_ + *length : 0);
    } else {
        curFileSize_ = localFileSize_ = 0;  // The server ignored the range and sends the whole file.
        totalFileSize_ = length.value_or(0);
    }
    if (std::max(totalFileSize_, curFileSize_) > expected_->size) return Discard(LongerThanListed());

    std::error_code ignored;
    std::filesystem::create_directories(partialPath_.parent_path(), ignored);
    fileStream_.open(partialPath_, std::ios::binary | (localFileSize_ > 0 ? std::ios::app : std::ios::trunc));
    if (!fileStream_) return Fail("Cannot write " + partialPath_.string());

    lastTime_ = Time::Now();
    lastDataSize_ = curFileSize_;
    if (StartDownloadEvent) StartDownloadEvent();
    return true;
}

bool DownloadTaskHandler::ReceiveData(std::string_view bytes) {
    if (bytes.size() > expected_->size - curFileSize_) return Discard(LongerThanListed());
    if (!fileStream_.write(bytes.data(), std::ssize(bytes)).flush())
        return Fail("Cannot write " + partialPath_.string());
    curFileSize_ += bytes.size();
    SampleSpeed();
    return true;
}

void DownloadTaskHandler::SampleSpeed() {
    const double now = Time::Now();
    if (now - lastTime_ < speedSampleSeconds) return;
    bytesPerSecond_ = static_cast<float>(static_cast<double>(curFileSize_ - lastDataSize_) / (now - lastTime_));
    lastTime_ = now;
    lastDataSize_ = curFileSize_;
}

bool DownloadTaskHandler::CompleteContent() {
    Clean();
    if (curFileSize_ < totalFileSize_) return Fail("The server sent only a part of the file");
    checking_ = Global<Finishers>().Run(path_, [partial = partialPath_, target = path_, expected = *expected_,
                                                received = curFileSize_, keepWhole = keepWhole_](Abandonment& owner) {
        return CheckAndMove(partial, target, expected, received, owner, keepWhole);
    });
    return true;
}

std::optional<bool> DownloadTaskHandler::Settle() {
    using enum Checked::Outcome;
    if (checking_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    const Checked& checked = checking_.get();
    if (ReportMove(checked, partialPath_)) {
        inPlace_ = true;
        return true;
    }
    if (checked.outcome == Changed) {
        GameLog::Debug("(DownTaskHandler) Download Failure {0}", partialPath_.string());
        return Fail("The partial file changed during the download");
    }
    if (checked.outcome == Empty) return Fail(EmptyDownloadError(www_.Url()));
    if (checked.outcome == NotListed) {
        resumedWrongly_ = localFileSize_ > 0;
        return Fail(notListedError);
    }
    return Fail("Cannot write " + path_.string());
}

std::string_view DownloadTaskHandler::GetData() const {
    return inPlace_ ? std::string_view(checking_.get().bytes) : std::string_view();
}

float DownloadTaskHandler::GetProgress() const {
    return totalFileSize_ == 0 ? 0 : static_cast<float>(curFileSize_) / static_cast<float>(totalFileSize_);
}

float DownloadTaskHandler::Speed() const {
    return std::trunc(bytesPerSecond_ / 1024 * 100) / 100;
}

void DownloadTaskHandler::Clean() {
    bytesPerSecond_ = 0;
    fileStream_.close();
}

void DownloadTaskHandler::CleanTemp() {
    Clean();
    FileUtility::SafeDeleteFile(partialPath_);
}

std::string DownloadTaskHandler::LongerThanListed() const {
    return fmt::format(longerThanListedError, expected_->size);
}

bool DownloadTaskHandler::IsNotTheListedFile(std::string_view error) {
    const std::string_view longer = longerThanListedError;
    const auto number = longer.find("{}");
    return error == notListedError ||
           (error.starts_with(longer.substr(0, number)) && error.ends_with(longer.substr(number + 2)));
}

bool DownloadTaskHandler::Fail(std::string error) {
    error_ = std::move(error);
    return false;
}

bool DownloadTaskHandler::Discard(std::string error) {
    CleanTemp();
    return Fail(std::move(error));
}

}  // namespace hm
