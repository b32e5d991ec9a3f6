#pragma once

#include <ostream>

#include "output/resource_tree.h"

namespace hm::builder {

/// Where the builder reads.
struct Folders {
    std::filesystem::path assets;
    std::filesystem::path soundFont;
    std::filesystem::path cache;
};

/// The whole resource tree. Tables, scores and charts are all checked before anything slow begins.
Files BuildCatalogue(const Folders& folders, std::ostream& progress);

}  // namespace hm::builder
