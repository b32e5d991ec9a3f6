/*
 * Decodes one file on a pool thread while the owner polls IsDone and then takes the result. Read
 * turns exceptions into an error text and tests the length twice, on the declared length before
 * decoding and on the real one afterwards.
 */
#include "analysis/import/clip_request.h"

#include "engine/core/application.h"
#include "engine/core/thread_pool.h"

namespace hm {
namespace {

ClipRequest::Result Read(const std::filesystem::path& file, const ClipRequest::LengthTest& accepts,
                         const std::stop_token& stop) {
    try {
        const auto decoder = AudioDecoder::Open(file);
        const auto declaredSeconds = static_cast<float>(decoder->Format().Seconds());
        if (!accepts(declaredSeconds)) return {.seconds = declaredSeconds};

        // A truncated file holds less than it declares.
        const auto clip = std::make_shared<AudioClip>(file.stem().string(), decoder->ReadAll(stop));
        return {.seconds = clip->Length(), .clip = accepts(clip->Length()) ? clip : nullptr};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

}  // namespace

// stop_ is declared before result_, so its token can be taken here. The job holds its own copies
// and never touches the request.
ClipRequest::ClipRequest(std::filesystem::path file, LengthTest accepts)
    : result_(Global<ThreadPool>().Submit([file = std::move(file), accepts = std::move(accepts),
                                           stop = stop_.get_token()] { return Read(file, accepts, stop); })) {}

bool ClipRequest::IsDone() const {
    return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace hm
