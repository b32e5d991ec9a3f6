#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class WebRequest;

/// The running half of a WebRequest: it fills the request in as the answer arrives. Destroying it stops the work.
class Transfer {
public:
    static std::unique_ptr<Transfer> Start(WebRequest& request);
    virtual ~Transfer() = default;

protected:
    /// An answer over the network is bounded in length and time; a file is read whole.
    Transfer(WebRequest& request, bool overNetwork);

    // These return false once the request has failed.
    bool BeginBody(int status, std::optional<std::uint64_t> length);
    bool Receive(std::string_view bytes);
    /// Ends the request, with `error` unless it is empty or the request has failed already. Its handler may still be
    /// finishing the body then, and the request is done once that has settled.
    void Finish(std::string_view error);
    /// Once a frame after `Finish`, until the request is done.
    void Settle();
    /// `Finish` has been called.
    bool IsFinishing() const { return finishing_; }
    /// The answer has ended, and the handler is still finishing its body.
    bool IsSettling() const;

    /// Once a frame: why the answer must be given up now, on the real clock, or nothing.
    std::string OutOfTime() const;

    void AddResponseHeader(std::string_view name, std::string_view value);
    const WebRequest& Request() const { return request_; }
    const std::vector<std::string>& RequestHeaders() const;

private:
    template <typename Step>
    bool AskHandler(Step step);
    bool IsTooLong(std::uint64_t length) const;
    bool RefuseLongBody();

    WebRequest& request_;
    bool overNetwork_;
    double sentAt_;
    double lastByteAt_;
    bool finishing_ = false;
};

}  // namespace hm
