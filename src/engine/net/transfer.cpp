/*
 * Carries an answer into its request, whatever its source. A subclass calls BeginBody with the
 * status, Receive for each block and Finish at the end; the first two return false when the answer
 * must stop, with the error already written to the request. Finish asks the handler to complete,
 * and Settle is called again each frame until the handler is through. `done_` is set last, when
 * error and body are final.
 */
#include "engine/net/transfer.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/format/strings.h"
#include "engine/net/file_transfer.h"
#include "engine/net/http_transfer.h"
#include "engine/net/web_request.h"

namespace hm {
namespace {

/// HTTP/2 sends no reason phrase, and servers word theirs differently, so the text is made here.
std::string StatusText(int status) {
    static const std::map<int, std::string_view> reasons = {
        {400, " Bad Request"}, {401, " Unauthorized"},          {403, " Forbidden"},
        {404, " Not Found"},   {416, " Range Not Satisfiable"}, {500, " Internal Server Error"},
        {502, " Bad Gateway"}, {503, " Service Unavailable"},   {504, " Gateway Timeout"},
    };
    const auto reason = reasons.find(status);
    // 404 gives "HTTP/1.1 404 Not Found", and a code not listed, such as 418, just its number.
    return fmt::format("HTTP/1.1 {}{}", status, reason == reasons.end() ? "" : reason->second);
}

}  // namespace

// The stall clock starts at sending, so a server that never answers runs into it too.
Transfer::Transfer(WebRequest& request, bool overNetwork)
    : request_(request), overNetwork_(overNetwork), sentAt_(Time::Real()), lastByteAt_(sentAt_) {}

std::unique_ptr<Transfer> Transfer::Start(WebRequest& request) {
    if (request.Url().starts_with(fileScheme)) return std::make_unique<FileTransfer>(request);
    return std::make_unique<HttpTransfer>(request);
}

// Runs one step of the handler and turns a refusal or an exception into an error text that is
// never empty. Without a handler each step succeeds.
template <typename Step>
bool Transfer::AskHandler(Step step) {
    if (!request_.handler_) return true;
    // An exception must not unwind through the HTTP library.
    try {
        if (step(*request_.handler_)) return true;
        request_.error_ = request_.handler_->GetError();
    } catch (const std::exception& exception) {
        request_.error_ = exception.what();
    }
    if (request_.error_.empty()) request_.error_ = "The download handler refused the answer";
    return false;
}

bool Transfer::BeginBody(int status, std::optional<std::uint64_t> length) {
    request_.responseCode_ = status;
    if (status < 200 || status >= 300) {
        request_.httpError_ = true;
        request_.error_ = StatusText(status);
        return false;
    }
    request_.contentLength_ = length;
    // A handler that knows the size it expects hears first, so as to refuse a longer body in its own way.
    if (!AskHandler([&](DownloadHandler& handler) { return handler.ReceiveContentLengthHeader(length); })) return false;
    // A stated length over the limit is refused before any byte is taken; without one, Receive
    // finds out by counting.
    return !(length && IsTooLong(*length)) || RefuseLongBody();
}

bool Transfer::Receive(std::string_view bytes) {
    if (bytes.empty()) return true;
    request_.downloadedBytes_ += bytes.size();
    lastByteAt_ = Time::Real();
    if (!AskHandler([&](DownloadHandler& handler) { return handler.ReceiveData(bytes); })) return false;
    // Checked before appending, so the kept body stays within the limit; a length equal to it
    // passes.
    if (IsTooLong(request_.downloadedBytes_)) return RefuseLongBody();
    if (!request_.handler_) request_.body_ += bytes;
    return true;
}

void Transfer::Finish(std::string_view error) {
    // Only the first call counts, so CompleteContent is called at most once.
    if (std::exchange(finishing_, true)) return;
    if (!request_.Failed()) request_.error_ = error;
    if (!request_.Failed()) AskHandler([](DownloadHandler& handler) { return handler.CompleteContent(); });
    Settle();
}

void Transfer::Settle() {
    if (!finishing_ || request_.done_) return;
    bool underWay = false;
    if (!request_.Failed()) {
        AskHandler([&underWay](DownloadHandler& handler) {
            const std::optional<bool> settled = handler.Settle();
            // No value means still at work. It passes as true below, so that no error is recorded,
            // and the request waits for the next call.
            underWay = !settled.has_value();
            return settled.value_or(true);
        });
    }
    if (underWay) return;
    if (request_.Failed()) std::string().swap(request_.body_);  // Nobody can read it.
    request_.done_ = true;
}

bool Transfer::IsSettling() const {
    return finishing_ && !request_.done_;
}

std::string Transfer::OutOfTime() const {
    if (!overNetwork_ || finishing_ || request_.IsDone()) return {};
    const double now = Time::Real();
    if (now - sentAt_ > request_.timeoutSeconds_) {
        return fmt::format("Timed out: no end after {} seconds", request_.timeoutSeconds_);
    }
    if (now - lastByteAt_ > WebRequest::stallSeconds) {
        return fmt::format("Timed out: no byte for {} seconds", WebRequest::stallSeconds);
    }
    return {};
}

bool Transfer::IsTooLong(std::uint64_t length) const {
    // Local files have no limit.
    return overNetwork_ && length > request_.bodyLimit_;
}

bool Transfer::RefuseLongBody() {
    request_.error_ = fmt::format("The body is longer than {} bytes", request_.bodyLimit_);
    std::string().swap(request_.body_);
    return false;
}

void Transfer::AddResponseHeader(std::string_view name, std::string_view value) {
    // Names are kept in lower case, so "Content-Type" and "content-type" are one entry, and a
    // later value replaces an earlier one.
    request_.responseHeaders_[ToLowerAscii(name)] = value;
}

const std::vector<std::string>& Transfer::RequestHeaders() const {
    return request_.requestHeaders_;
}

}  // namespace hm
