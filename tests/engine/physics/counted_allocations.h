#pragma once

/// Counts the allocations of the calling thread through `operator new`. The sanitizers bring an allocator of their
/// own, so under them nothing is counted and `countsAllocations` is false.
namespace hm::CountedAllocations {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool countsAllocations = false;
#else
inline constexpr bool countsAllocations = true;
#endif

void Start();
/// Those since `Start`.
int Stop();

}  // namespace hm::CountedAllocations
