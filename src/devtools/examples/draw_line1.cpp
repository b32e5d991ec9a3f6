/*
 * Turns the list of segments into points on a helix and gives them to the spline on the same
 * object. `positions` keeps the result and is cleared first, so `Refresh` can be called again
 * after a change.
 */
#include "devtools/examples/draw_line1.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/spline/spline_container.h"

namespace hm {

void DrawLine1::Refresh() {
    constexpr float pointsPerSegment = 5;
    positions.clear();
    for (int number = 0; const Segment& segment : Segments) {
        Log::Info("{} Segment {}", number++, segment.StartTime);
        for (float step = 0; step < pointsPerSegment; ++step) {
            // The step isn't divided here, unlike in the time below. Angles 10 and 45 give 10, 45,
            // 80, 115 and 150 degrees, while times 10 and 20 give 10, 12, 14, 16 and 18, so the
            // end time itself is not reached.
            const float angle = glm::radians(segment.StartAngle + step * (segment.EndAngle - segment.StartAngle));
            const float time = segment.StartTime + step * (segment.EndTime - segment.StartTime) / pointsPerSegment;
            positions.emplace_back(std::sin(angle) * radius, std::cos(angle) * radius, Speed * time);
        }
    }

    std::vector<SplinePoint> points;
    for (const Vec3& position : positions) {
        Log::Info("Points Is  x {} y {} z {}", position.x, position.y, position.z);
        points.push_back({position});
    }
    Object().Get<SplineContainer>()->SetPoints(std::move(points), Space::World);
}

}  // namespace hm
