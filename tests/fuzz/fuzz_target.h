#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A fuzz target is one file, <name>_fuzzer.cpp, that defines these two functions. It is linked with driver.cpp, and
// can as well be linked with a coverage-guided fuzzer.

/// Feeds one input to the code under test, and aborts if a promise of that code is broken.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace hm {

/// Valid inputs for the driver to start from; at least one.
std::vector<std::string> FuzzSeeds();

}  // namespace hm
