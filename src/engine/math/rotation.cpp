/*
 * Converts between quaternions, Euler angles and directions. Where a direction is too short to
 * use, Normalized makes it zero, and the functions that build a rotation from it then return no
 * rotation.
 */
#include "engine/math/rotation.h"

namespace hm {
namespace {

// The reference axis changes near the vertical, where the cross product with worldUp would shrink
// to nothing.
Vec3 AnyPerpendicular(const Vec3& unit) {
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? worldUp : worldRight, unit));
}

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, but a rounding error just below 0 becomes 0 and not nearly 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, worldUp) * AngleAxis(degrees.x, worldRight) * AngleAxis(degrees.z, worldForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    const float pitch = WrapDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (std::abs(sinPitch) > 0.999999f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? noRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions have no cross product to turn about, so the half turn needs an axis of
    // its own.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // (1 + cos, sin) points along the cosine and sine of half the angle: a right angle gives (1,
    // 1), which is 45 degrees, the half that a quaternion stores.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return noRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // atan2 stays accurate near 0 and 180, where acos of the dot product does not, and the lengths
    // cancel out.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

}  // namespace hm
