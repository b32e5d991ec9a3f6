/*
 * Holds the state of one request while the transfer made in `Send` writes into it as a friend.
 * `done_` and `error_` gate the result, so `Data` and `Text` stay empty until the request has
 * ended well.
 */
#include "engine/net/web_request.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/format/strings.h"
#include "engine/net/file_transfer.h"

namespace hm {

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

// Defined here because destroying `transfer_` needs the whole `Transfer` type, which the header
// only declares.
WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    requestHeaders_.push_back(fmt::format("{}: {}", name, value));
}

void WebRequest::SetTimeout(double seconds) {
    // NaN fails the comparison and infinity is refused as well, so the deadline can be moved but
    // not lifted.
    if (seconds > 0 && std::isfinite(seconds)) timeoutSeconds_ = seconds;
}

void WebRequest::Send() {
    // A second call changes nothing, nor does one after an `Abort`, which has set `done_`.
    if (!transfer_ && !done_) transfer_ = Transfer::Start(*this);
}

void WebRequest::Abort(std::string_view error) {
    // The transfer goes first, so it can no longer write into the fields changed below.
    transfer_.reset();
    if (std::exchange(done_, true)) return;
    if (!Failed()) error_ = error.empty() ? "Request aborted" : error;
    // The swap gives the memory back, where `clear` could keep the capacity.
    std::string().swap(body_);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    const auto found = responseHeaders_.find(ToLowerAscii(name));
    if (found == responseHeaders_.end()) return std::nullopt;
    return found->second;
}

float WebRequest::DownloadProgress() const {
    if (done_ && !Failed()) return 1;
    if (handler_) return handler_->GetProgress();
    // An unknown length counts as zero, which also keeps the division from a zero divisor; 512 of
    // 2048 bytes give 0.25.
    const auto length = contentLength_.value_or(0);
    return length == 0 ? 0 : static_cast<float>(downloadedBytes_) / static_cast<float>(length);
}

std::string_view WebRequest::Data() const {
    if (!done_ || Failed()) return {};
    return handler_ ? handler_->GetData() : std::string_view(body_);
}

std::string WebRequest::Text() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view data = Data();
    return std::string(data.substr(data.starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

std::string FileUrl(const std::filesystem::path& path) {
    return std::string(fileScheme) + path.string();
}

std::string EscapeUrlPath(std::string_view path) {
    constexpr std::string_view plainPunctuation = "/-._~";
    std::string escaped;
    for (const unsigned char c : path) {
        // Bytes from 128 up are escaped one by one whatever the locale says of them: "a b" becomes
        // "a%20b", and a two-byte UTF-8 letter becomes two escapes.
        if ((c < 128 && std::isalnum(c)) || plainPunctuation.find(static_cast<char>(c)) != std::string_view::npos) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

}  // namespace hm
