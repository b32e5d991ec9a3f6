/*
 * Finds which jobs have no file in the cache, renders those on several threads, and then reads
 * every job's result back from the cache. A file's name there is derived from the renderer's
 * version and the job's inputs, so a change to either leads to a new file.
 */
#include "output/render_queue.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "output/encoding.h"
#include "source/source_text.h"

namespace hm::builder {
namespace {

/// Raise this with every change to the code that alters what the same inputs render to.
constexpr int rendererVersion = 1;
/// A song in the making takes about 150 MB.
constexpr unsigned mostWorkers = 8;

std::filesystem::path CachePath(const RenderJob& job, const std::filesystem::path& cache) {
    std::string name = Digest(fmt::format("{} {}", rendererVersion, job.inputs));
    // Base64 may contain a slash, which would split the name into folders.
    std::ranges::replace(name, '/', '_');
    return cache / (name + std::filesystem::path(job.path).extension().string());
}

}  // namespace

Files RenderAll(const std::vector<RenderJob>& jobs, const std::filesystem::path& cache, std::ostream& progress) {
    std::vector<const RenderJob*> missing;
    for (const RenderJob& job : jobs) {
        if (!std::filesystem::exists(CachePath(job, cache))) missing.push_back(&job);
    }

    std::atomic<size_t> next = 0;
    std::mutex reporting;
    size_t done = 0;
    const auto work = [&] {
        // The atomic increment gives each index to one worker alone.
        for (size_t i = next++; i < missing.size(); i = next++) {
            WriteAtomically(CachePath(*missing[i], cache), missing[i]->render());
            // Guards both the stream and `done`.
            const std::scoped_lock lock(reporting);
            progress << fmt::format("[{}/{}] Rendered {}", ++done, missing.size(), missing[i]->path) << std::endl;
        }
    };
    // hardware_concurrency() may return 0, which the clamp raises to one worker.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, mostWorkers));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows what a job threw; the remaining futures then wait for their workers as they
    // are destroyed.
    for (auto& worker : workers) worker.get();

    Files files;
    for (const RenderJob& job : jobs) files[job.path] = ReadFile(CachePath(job, cache));
    return files;
}

}  // namespace hm::builder
