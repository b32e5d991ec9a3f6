#include "content/resources/downloads/download_task_handler.h"

#include <charconv>
#include <cmath>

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

/// Fails with the reason unless the file is in its place.
std::optional<std::string> MoveIntoPlace(const std::filesystem::path& partial, const std::filesystem::path& target) {
    const std::error_code error = MoveFileDurably(partial, target);
    if (!error) return std::nullopt;
    GameLog::Error("(DownTaskHandler) Cannot move {0} into place: {1}", partial.string(), error.message());
    return "Cannot write " + target.string();
}

}  // namespace

bool DownloadTaskHandler::FinishFromPartial(const std::filesystem::path& target,
                                            const std::optional<ListedCopy>& expected) {
    const auto partial = PartialPath(target);
    std::error_code missing;
    const auto size = std::filesystem::file_size(partial, missing);
    if (missing || !expected || size < expected->size) return false;
    const auto bytes = size == expected->size ? ReadFile(partial) : std::nullopt;
    const bool whole = bytes && Sha1Base64(*bytes) == expected->hash;
    if (whole && !MoveIntoPlace(partial, target).has_value()) return true;
    GameLog::Debug("(DownTaskHandler) {0} is not the listed file and is fetched afresh", partial.string());
    FileUtility::SafeDeleteFile(partial);
    return false;
}

DownloadTaskHandler::DownloadTaskHandler(std::filesystem::path target, WebRequest& request,
                                         std::optional<ListedCopy> expected)
    : path_(std::move(target)), partialPath_(PartialPath(path_)), expected_(std::move(expected)), www_(request) {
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

    auto bytes = ReadFile(partialPath_);
    if (!bytes || bytes->size() != curFileSize_) {
        GameLog::Debug("(DownTaskHandler) Download Failure {0}", partialPath_.string());
        return Discard("The partial file changed during the download");
    }
    if (bytes->empty()) return Discard(EmptyDownloadError(www_.Url()));
    if (bytes->size() != expected_->size || Sha1Base64(*bytes) != expected_->hash) {
        resumedWrongly_ = localFileSize_ > 0;
        return Discard("The file is not the one that the server lists");
    }
    if (auto error = MoveIntoPlace(partialPath_, path_)) return Discard(std::move(*error));
    data_ = std::move(*bytes);
    return true;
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
    return fmt::format("The file is longer than the {} bytes that the server lists", expected_->size);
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
