#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <stop_token>
#include <string>

#include "engine/audio/audio_clip.h"

namespace hm {

/// Reads and decodes an audio file on the thread pool. Destroying the request gives the work up.
class ClipRequest {
public:
    /// Runs on the pool.
    using LengthTest = std::function<bool(float seconds)>;

    struct Result {
        std::string error;  ///< Empty when the file could be read.
        float seconds = 0;
        AudioClipPtr clip;  ///< Named after the file. Null after an error, and when the length was refused.
    };

    /// A file whose declared length is refused is never decoded.
    ClipRequest(std::filesystem::path file, LengthTest accepts);
    ~ClipRequest() { stop_.request_stop(); }

    bool IsDone() const;
    /// Once, when the request is done.
    Result Take() { return result_.get(); }

private:
    std::stop_source stop_;
    std::future<Result> result_;
};

}  // namespace hm
