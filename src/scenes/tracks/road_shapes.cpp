#include "scenes/tracks/road_shapes.h"

#include <numbers>

namespace hm {
namespace {

constexpr float pointSpacing = 3;
/// Degrees of lean for each unit of curvature.
constexpr float banking = 220;

// The cube of a sine leaves the straight with no jump in curvature, which the camera would show as a jolt.
float HeightAt(const std::vector<RoadShape::Swell>& swells, float share) {
    float height = 0;
    for (const auto& swell : swells) {
        if (share <= swell.from || share >= swell.to) continue;
        const float sine = std::sin(std::numbers::pi_v<float> * InverseLerp(swell.from, swell.to, share));
        height += swell.height * sine * sine * sine;
    }
    return height;
}

}  // namespace

std::vector<SplinePoint> RoadShape::Points() const {
    if (bends.empty() && hills.empty()) return {{{0, 0, 0}}, {{length / 2, 0, 0}}, {{length, 0, 0}}};

    // Pieces are joined by the direction of their outermost segments, so those lie exactly on the axis.
    const int steps = static_cast<int>(length / pointSpacing);
    const float stepLength = length / static_cast<float>(steps);
    const auto shareAt = [steps](int step) { return static_cast<float>(step - 1) / static_cast<float>(steps - 2); };
    const auto sideAt = [&](int step) { return HeightAt(bends, shareAt(step)); };

    std::vector<SplinePoint> points;
    for (int step = 0; step <= steps; ++step) {
        const float curvature = (sideAt(step - 1) - 2 * sideAt(step) + sideAt(step + 1)) / (stepLength * stepLength);
        points.push_back({{stepLength * static_cast<float>(step), HeightAt(hills, shareAt(step)), sideAt(step)},
                          AngleAxis(curvature * banking, worldRight) * worldUp});
    }
    return points;
}

// Bends stay within some six degrees of the axis and hills low, so that the narrow camera sees three seconds ahead.
std::span<const RoadShape> RoadShapes() {
    static const RoadShape shapes[] = {
        {"1", 96, {{2.8f}}, {{-0.7f}}},
        {"2", 96, {{-2.8f}}, {{0.45f}}},
        {"3", 120, {{2, 0, 0.65f}, {-2, 0.35f, 1}}, {{-0.9f}}},
        {"4", 120, {{-2, 0, 0.65f}, {2, 0.35f, 1}}, {{0.35f, 0, 0.6f}, {-0.4f, 0.4f, 1}}},
        {"10", 84, {{2.2f}}, {{0.35f}}},
        {"11", 84, {{-2.2f}}, {{-0.6f}}},
        {"adjust", 10, {}, {}},
        {"takeOff_xx3", 8, {}, {}},
        {"OldLine", 240, {}, {}},
        {"NewLine", 240, {}, {}},
    };
    return shapes;
}

const RoadShape& RoadShapeNamed(std::string_view name) {
    const auto shapes = RoadShapes();
    const auto found = std::ranges::find(shapes, name, &RoadShape::name);
    if (found == shapes.end()) throw std::out_of_range("no road shape named " + std::string(name));
    return *found;
}

}  // namespace hm
