#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hm {

// Space is left-handed, with y up and z forward. These types are not initialised by default: write `Vec3 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Linear interpolation with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The unit vector along `v`, or zero when `v` has no direction to speak of.
inline Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0);
}

}  // namespace hm
