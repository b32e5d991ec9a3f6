#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace hm {

class DrawQueue;

/// Lines in the world for a developer's eyes, which the main camera shows.
class DebugDraw {
public:
    /// Shows the line for that much game time, and at least in this frame.
    static void Line(const Vec3& from, const Vec3& to, Color color = Colors::white, float seconds = 0);

    void Submit(DrawQueue& queue);

private:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
        double untilTime;
        std::int64_t frame;
    };

    void DropExpired();

    std::vector<Segment> segments_;
};

}  // namespace hm
