/*
 * Checks that a spline is measured by distance rather than by control point, and that a follower
 * moves along it at a steady speed. The first tests sample a bare Spline; the last runs frames so
 * that a SplineFollower reads its road from a SplineContainer, applies its offset and signals the
 * end.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/spline/spline_follower.h"
#include "support/test_app.h"

namespace hm {
namespace {

TEST(Spline, EqualStepsInPercentAreEqualStepsAlongACurve) {
    std::vector<SplinePoint> points;
    for (int degrees = 0; degrees <= 180; degrees += 10)
        points.push_back({AngleAxis(degrees, worldUp) * Vec3(20, 0, 0)});
    const Spline arc(points);

    EXPECT_NEAR(arc.Length(), 20 * glm::pi<double>(), 0.02);
    for (int i = 0; i < 500; ++i) {
        const float step = glm::distance(arc.Evaluate(i / 500.0).position, arc.Evaluate((i + 1) / 500.0).position);
        ASSERT_NEAR(step, arc.Length() / 500, 0.001) << i;
    }
}

TEST(Spline, AShortOrEmptySegmentBetweenLongOnesNeverTurnsBack) {
    // The segments are 50, 0, 0.01 and 49.99 long. The empty one has no direction of its own, yet
    // the rotation must still face +x there.
    const Spline line({{{0, 0, 0}}, {{50, 0, 0}}, {{50, 0, 0}}, {{50.01f, 0, 0}}, {{100, 0, 0}}});
    for (double distance = 49.9; distance < 50.1; distance += 0.001) {
        const SplineSample sample = line.Evaluate(line.Travel(0, distance));
        ASSERT_NEAR(sample.position.x, distance, 0.001);
        ASSERT_NEAR((sample.rotation * worldForward).x, 1, 0.001) << distance;
    }
}

TEST(SplineFollower, FollowsAPlacedSplineAndReportsItsEndOnce) {
    TestApp app;
    const auto road = SceneObject::Create("road")->Add<SplineContainer>();
    road->SetPoints({{{0, 0, 0}}, {{0, 0, 10}}}, Space::Local);
    road->Object().SetPosition({1, 2, 0});
    road->Object().SetEuler({0, 90, 0});
    // From here the points stay where the road had placed them, so the move to (50, 50, 50) must
    // not carry the path along.
    road->SetSpace(Space::World);
    road->Object().SetPosition({50, 50, 50});

    const auto follower = SceneObject::Create("car")->Add<SplineFollower>();
    follower->spline = road;
    follower->followSpeed = 7;
    follower->offset = {0.5f, 0};
    int ends = 0;
    follower->onEndReached.ConnectForever([&](double) { ++ends; });

    app.RunFrames(60);
    // Turned by 90 degrees the road runs along +x from (1, 2, 0). Sixty frames at speed 7 give x =
    // 1 + 7, and the offset of 0.5 to the right is z = -0.5.
    EXPECT_LT(glm::distance(follower->Object().Position(), Vec3(8, 2, -0.5f)), 0.001f);
    app.RunFrames(60);
    EXPECT_NEAR(follower->Object().Position().x, 11, 0.001f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace hm
