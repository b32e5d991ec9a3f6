#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/download_handler.h"

namespace hm {

class Transfer;

/// One GET of an "http://", "https://" or "file://" address. It advances once a frame, on the main thread, and is
/// never done in the frame that sent it. Certificates are verified. Destroying the request aborts it.
///
/// An answer over the network is always bounded, whatever its server does: its body by a length, and its time, on the
/// real clock of the frames, by a limit without a byte and by an overall deadline. A caller may change the length and
/// the deadline, never lift them. A file is read whole.
///
///     WebRequest request(url);
///     request.Send();
///     while (!request.IsDone()) co_await NextFrame{};
///     if (!request.Failed()) Use(request.Text());
class WebRequest {
public:
    explicit WebRequest(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // To be set before Send.
    void SetRequestHeader(std::string_view name, std::string_view value);
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) { handler_ = std::move(handler); }
    /// The longest body of an answer: some 80 times the largest text that a service or the content server sends.
    static constexpr std::uint64_t defaultBodyLimit = 4 << 20;
    /// How long an answer may go without a byte, from the request on.
    static constexpr double stallSeconds = 20;
    static constexpr double defaultTimeoutSeconds = 60;

    /// Fails the request when it has not ended after this much real time from `Send`. A time that is not above zero
    /// leaves the deadline as it was.
    void SetTimeout(double seconds);
    /// Fails the request as soon as its body, as announced or as received, is longer than this. Only a caller that
    /// knows the size of what it asks for raises it.
    void SetBodyLimit(std::uint64_t bytes) { bodyLimit_ = bytes; }

    void Send();
    /// Ends a request that is not done with a network error, "Request aborted" unless another is given.
    void Abort(std::string_view error = {});

    const std::string& Url() const { return url_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    /// The server answered with a status other than success; the error reads "HTTP/1.1 404 Not Found".
    bool IsHttpError() const { return httpError_; }
    /// Any other failure: no connection, a broken transfer, a missing file, an abort.
    bool IsNetworkError() const { return Failed() && !httpError_; }
    const std::string& Error() const { return error_; }

    /// The status of the answer, 0 before there is one. A file that can be read answers 200.
    int ResponseCode() const { return responseCode_; }
    /// The name's letter case does not matter.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    /// From 0 to 1; 0 while the length is unknown.
    float DownloadProgress() const;
    std::uint64_t DownloadedBytes() const { return downloadedBytes_; }

    /// The bytes of the body. Empty unless the request has succeeded.
    std::string_view Data() const;
    /// The body without a leading byte order mark.
    std::string Text() const;

private:
    friend class Transfer;

    std::string url_;
    std::vector<std::string> requestHeaders_;
    std::shared_ptr<DownloadHandler> handler_;
    double timeoutSeconds_ = defaultTimeoutSeconds;
    std::uint64_t bodyLimit_ = defaultBodyLimit;
    std::unique_ptr<Transfer> transfer_;

    bool done_ = false;
    bool httpError_ = false;
    std::string error_;
    int responseCode_ = 0;
    std::map<std::string, std::string> responseHeaders_;  ///< By lower-case name.
    std::optional<std::uint64_t> contentLength_;
    std::uint64_t downloadedBytes_ = 0;
    std::string body_;
};

/// The address of a file. What follows "file://" is the path as it stands: nothing in it is escaped.
std::string FileUrl(const std::filesystem::path& path);

/// Escapes a relative path for use in an HTTP address, keeping its slashes.
std::string EscapeUrlPath(std::string_view path);

}  // namespace hm
