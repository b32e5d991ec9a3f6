#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/effects/gradient.h"

namespace hm {

/// A ribbon along the way its object has come. It starts afresh whenever it is enabled.
class TrailRenderer final : public Drawable {
public:
    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    void Submit(DrawQueue& queue) override;
    void OnEnable() override;
    void LateUpdate() override;

    float time = 0.3f;  ///< How long a point lasts, in seconds of game time.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float minVertexDistance = 0.1f;
    Gradient color;  ///< From the head to the tail.
    /// Lies along the object's x axis, like a tyre mark, in place of facing the camera.
    bool flat = false;

private:
    struct Point {
        Vec3 position;
        Vec3 across;
        double bornAt;
    };

    Point Head() const;

    std::deque<Point> points_;  // Newest first.
};

}  // namespace hm
