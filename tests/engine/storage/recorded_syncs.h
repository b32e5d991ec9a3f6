#pragma once

#include <filesystem>
#include <vector>

/// Records what the calling thread hands to `fsync`, in order, as the path that each file has at that moment: so that
/// a test can tell whether a file was on the disk before it was renamed, and its folder after.
namespace hm::RecordedSyncs {

void Start();
/// Those since `Start`.
std::vector<std::filesystem::path> Stop();

}  // namespace hm::RecordedSyncs
