#pragma once

#include "engine/scene/transform.h"

namespace hm {

enum class RelativeTo { World, Self };

/// Shorthands for parts of a placement. Positions are in the world unless they say otherwise; scales are local.
namespace TransformExtensions {

inline Vec3 GetPosition(const Transform& t) {
    return t.Position();
}
inline float GetPosX(const Transform& t) {
    return t.Position().x;
}
inline float GetPosY(const Transform& t) {
    return t.Position().y;
}
inline float GetLocalPosY(const Transform& t) {
    return t.LocalPosition().y;
}
void SetPosition(Transform& t, const Vec3& position, RelativeTo space);
void SetPosition(Transform& t, float x, float y, float z);
void SetX(Transform& t, float x);
void SetY(Transform& t, float y);
void SetLocalPosition(Transform& t, const Vec3& position);
void SetLocalY(Transform& t, float y);
void SetLocalZ(Transform& t, float z);

inline Vec3 GetScale(const Transform& t) {
    return t.LocalScale();
}
inline float GetScaleX(const Transform& t) {
    return t.LocalScale().x;
}
inline float GetScaleY(const Transform& t) {
    return t.LocalScale().y;
}
void SetScale(Transform& t, float scale);
void SetScale(Transform& t, const Vec3& scale);
/// With a depth of 1.
void SetScale(Transform& t, float x, float y);
void SetScaleX(Transform& t, float x);
void SetScaleY(Transform& t, float y);
void SetScaleZ(Transform& t, float z);

inline Vec3 GetRotation(const Transform& t) {
    return t.Euler();
}
void SetRotation(Transform& t, const Vec3& degrees, RelativeTo space);
/// The angle about z, from -180 up to 180 degrees.
float GetRotation2D(const Transform& t, RelativeTo space);
void SetRotation2D(Transform& t, float degrees, RelativeTo space);

}  // namespace TransformExtensions
}  // namespace hm
