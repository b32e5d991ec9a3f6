/*
 * Keeps timed line segments in one global list and, when a camera submits it, turns them into thin
 * quads that face the eye.
 */
#include "engine/render/effects/debug_draw.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/draw_queue.h"

namespace hm {

void DebugDraw::Line(const Vec3& from, const Vec3& to, Color color, float seconds) {
    DebugDraw& lines = Global<DebugDraw>();
    // The last entry is from an older frame only at a frame's first call, so expired lines go even
    // when nothing is submitted.
    if (!lines.segments_.empty() && lines.segments_.back().frame != Time::FrameCount()) lines.DropExpired();
    lines.segments_.push_back({from, to, color, Time::Now() + seconds, Time::FrameCount()});
}

void DebugDraw::Submit(DrawQueue& queue) {
    DropExpired();
    const View& eye = queue.Eye();
    std::vector<Vertex> quads;
    for (const Segment& line : segments_) {
        const Vec3 across = Normalized(glm::cross(line.to - line.from, line.from - eye.position));
        // Turns pixels into world units at that end: with a view 10 units high on 1000 pixels, 1
        // becomes 0.01, and the line is 0.02 wide.
        const auto corner = [&](const Vec3& end, float pixels) {
            quads.push_back(
                {.position = end + across * (pixels * eye.HeightAt(end) / Screen::Height()), .color = line.color});
        };
        corner(line.from, -1), corner(line.from, 1), corner(line.to, 1), corner(line.to, -1);
    }
    queue.AddQuads(quads, queue.MaterialFor(nullptr), {SortingLayer::Guide});
}

void DebugDraw::DropExpired() {
    std::erase_if(segments_, [](const Segment& line) {
        return line.frame != Time::FrameCount() && line.untilTime <= Time::Now();
    });
}

}  // namespace hm
