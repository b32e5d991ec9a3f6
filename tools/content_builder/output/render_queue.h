#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "output/resource_tree.h"

namespace hm::builder {

/// A file that is slow to make.
struct RenderJob {
    std::string path;
    std::string inputs;  ///< Everything that the result depends on, apart from the renderer's own code.
    std::function<std::string()> render;
};

/// The jobs' files. Those whose inputs the cache folder knows are taken from there; the others are rendered on all
/// processors, reported to `progress` and stored. Several builders may share one cache folder at the same time.
Files RenderAll(const std::vector<RenderJob>& jobs, const std::filesystem::path& cache, std::ostream& progress);

}  // namespace hm::builder
