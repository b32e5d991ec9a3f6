#pragma once

#include "engine/math/vector.h"

namespace hm {

using Quat = glm::quat;

inline constexpr Quat noRotation{1, 0, 0, 0};

/// The rotation of Euler angles in degrees, applied z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// The Euler angles of a rotation, each in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// The rotation whose z axis is `forward` and whose y axis is as near to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = worldUp);
/// Interpolation along the shorter arc, with `t` clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
/// The angle between two directions, in degrees.
float AngleBetween(const Vec3& a, const Vec3& b);

}  // namespace hm
