#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hm {

/// Takes the body of a request as it arrives, in place of the request's own buffer. It hears only of answers with a
/// success status, never of an error page, and always on the main thread. Returning false fails the request;
/// a handler must not abort or destroy a request itself.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// Called once, before any data. The status and the headers of the request can be read from here on.
    virtual bool ReceiveContentLengthHeader(std::optional<std::uint64_t> length) = 0;
    virtual bool ReceiveData(std::string_view bytes) = 0;
    /// Called only when the whole body has arrived.
    virtual bool CompleteContent() = 0;
    /// Polled once a frame after `CompleteContent` has returned true, for a handler that finishes the body on another
    /// thread: nothing while that is under way, and then, as above, false to fail the request. The request is done
    /// only once this has answered, and no limit on time gives it up meanwhile.
    virtual std::optional<bool> Settle() { return true; }

    /// What the request reports as its data and as its progress (0 to 1).
    virtual std::string_view GetData() const = 0;
    virtual float GetProgress() const = 0;
    /// Why the handler returned false.
    virtual std::string_view GetError() const = 0;
};

}  // namespace hm
