#pragma once

#include <cstring>

namespace hm {

constexpr int simdWidth = 4;

/// Floats that the processor works on side by side. The analysis only ever puts independent sums next to each other
/// (four frames, or four lags), so every element gets exactly the result that plain floats would give.
using SimdFloat = float __attribute__((vector_size(simdWidth * sizeof(float))));

inline SimdFloat LoadSimd(const float* values) {
    SimdFloat result;
    std::memcpy(&result, values, sizeof result);
    return result;
}

}  // namespace hm
