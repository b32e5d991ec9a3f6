/*
 * Holds the measurements of ten cars and hands out their finished shapes by name. Each function
 * starts a Coachwork with a neon colour, lays down the body, wheels and details, and returns the
 * meshes from Build. Z runs from the tail to the nose, and only the right half is written down,
 * since parts off the centre line get a mirrored twin. The order of calls matters: Stripe draws on
 * the hull made last, Arch wraps the wheel made last, and the first Wheel has to be the rear one.
 * ShapeOf builds the whole set once and then only looks shapes up.
 */
#include "scenes/art/cars/car_designs.h"

#include <map>
#include <stdexcept>

#include "scenes/theme/theme.h"

namespace hm::Art {
namespace {

using C = Coachwork;

/// A wedge coupe with a louvred tail and one long lamp.
CarShape Ember() {
    C car(Theme::cyan);
    // Sections are {z, half width, bottom, top}, from tail to nose. The top falls from 0.72 at z =
    // -1 to 0.33 at the nose, which makes the wedge.
    car.Hull({{-1.5f, 0.68f, 0.24f, 0.68f},
              {-1.0f, 0.72f, 0.13f, 0.72f},
              {0.6f, 0.7f, 0.13f, 0.63f},
              {1.25f, 0.68f, 0.13f, 0.5f},
              {1.62f, 0.58f, 0.15f, 0.33f}});
    car.Cabin({-1.15f, 0.75f, 0.6f, 0.6f}, {-0.5f, 0.05f, 0.43f, 1.0f});
    // The tyre reaches from its outer face at x = 0.77 in to 0.77 - 0.28 = 0.49. As the first
    // wheel it also sets the shape's `rearWheel`, so the front pair must come after it.
    car.Wheel(0.77f, -0.92f, 0.29f, 0.28f);
    car.Arch();
    car.Wheel(0.76f, 0.92f, 0.26f, 0.24f);
    car.Arch();
    car.Wing(-1.4f, 0.86f, 0.66f, 0.24f, 0.66f);
    // Three boxes in layers, each lower in height than the one before. Their rear faces are at z =
    // -1.515, -1.53 and -1.54, so each stands clear of the last and none share a plane.
    car.Box({0, 0.5f, -1.5f}, {1.26f, 0.19f, 0.03f}, C::carbon);
    car.Box({0, 0.5f, -1.51f}, {1.18f, 0.11f, 0.04f}, C::tailLamp);
    car.Box({0, 0.5f, -1.52f}, {1.1f, 0.04f, 0.04f}, C::headLamp);
    car.Box({0, 0.22f, -1.42f}, {1.1f, 0.14f, 0.2f}, C::carbon);
    // The pipe runs 0.25 forward from its mouth. The mouth is 0.05 behind the carbon box above,
    // whose rear face is at -1.52, so it shows.
    car.Exhaust({0.34f, 0.24f, -1.57f}, 0.07f);
    car.Box({0.36f, 0.285f, 1.6f}, {0.32f, 0.06f, 0.08f}, C::headLamp);
    car.Box({0, 0.15f, 1.5f}, {1.24f, 0.05f, 0.34f}, C::carbon);
    car.Box({0.7f, 0.42f, -0.3f}, {0.05f, 0.14f, 0.4f}, C::carbon);
    car.Box({0.68f, 0.72f, 0.42f}, {0.14f, 0.07f, 0.07f}, C::darkPaint);
    // The strip spans z = -0.55 to 0.55 and so fits between the tyres, which end at -0.92 + 0.29 =
    // -0.63 and 0.92 - 0.26 = 0.66. Move a wheel and this length has to be checked.
    car.Box({0.69f, 0.15f, 0}, {0.04f, 0.03f, 1.1f}, car.Neon());
    return car.Build();
}

/// A short, tall rally hatchback with a roof spoiler and a row of lamps.
CarShape Pipit() {
    C car(Theme::mint);
    car.Hull({{-1.15f, 0.65f, 0.24f, 0.78f},
              {-0.8f, 0.69f, 0.18f, 0.8f},
              {0.55f, 0.69f, 0.18f, 0.78f},
              {1.1f, 0.66f, 0.18f, 0.68f},
              {1.28f, 0.58f, 0.22f, 0.58f}});
    // Starting at the centre line, the band and its mirrored half join into one stripe 0.4 wide.
    // It has to come before Wing, which makes a hull of its own.
    car.Stripe(0, 0.2f);
    car.Cabin({-1.12f, 0.65f, 0.61f, 0.72f}, {-0.9f, 0.15f, 0.5f, 1.22f});
    // Carries the stripe over the roof: as wide as the band on the hull, along the roof deck from
    // -0.9 to 0.14, and 0.015 above its height of 1.22.
    car.Box({0, 1.225f, -0.38f}, {0.4f, 0.02f, 1.04f}, C::white);
    car.Box({0, 1.26f, -0.02f}, {0.26f, 0.07f, 0.22f}, C::carbon);
    // With a chord of 0.3 the front edge lies at -1.05 + 0.15 = -0.9, right at the rear edge of
    // the roof.
    car.Wing(-1.05f, 1.27f, 0.54f, 0.3f, 1.15f);
    car.Wheel(0.76f, -0.72f, 0.29f, 0.24f);
    car.Arch(C::carbon);
    car.Wheel(0.76f, 0.76f, 0.29f, 0.24f);
    car.Arch(C::carbon);
    car.Box({0.62f, 0.17f, -1.08f}, {0.26f, 0.24f, 0.03f}, C::white);
    car.Box({0.5f, 0.6f, -1.15f}, {0.17f, 0.22f, 0.05f}, C::tailLamp);
    car.Box({0, 0.52f, -1.15f}, {0.4f, 0.12f, 0.03f}, C::white);
    car.Box({0, 0.31f, -1.14f}, {1.0f, 0.15f, 0.14f}, C::carbon);
    car.Exhaust({0.24f, 0.27f, -1.27f}, 0.075f);
    // This lamp and the next are each mirrored, which makes the row of four.
    car.Lamp({0.13f, 0.54f, 1.36f}, 0.09f, C::amberLamp);
    car.Lamp({0.42f, 0.5f, 1.32f}, 0.095f, C::headLamp);
    car.Box({0, 0.27f, 1.25f}, {1.16f, 0.15f, 0.16f}, C::carbon);
    car.Box({0.69f, 0.85f, 0.42f}, {0.14f, 0.09f, 0.06f}, C::white);
    return car.Build();
}

/// A long, square muscle car with twin stripes and a blower.
CarShape Brawler() {
    C car(Theme::orange);
    car.Hull({{-1.6f, 0.68f, 0.32f, 0.8f},
              {-1.3f, 0.71f, 0.22f, 0.77f},
              {0.3f, 0.69f, 0.17f, 0.74f},
              {1.5f, 0.69f, 0.17f, 0.69f},
              {1.65f, 0.67f, 0.26f, 0.65f}});
    // Starting off the centre, the band and its twin stay apart and leave a gap of 0.12 between
    // them.
    car.Stripe(0.06f, 0.24f);
    car.Cabin({-1.2f, 0.35f, 0.6f, 0.7f}, {-0.62f, -0.02f, 0.49f, 1.09f});
    // Continues the stripe on the roof: 0.15 - 0.09 = 0.06 to 0.24 across, the same limits as in
    // the Stripe call, and the length of the roof deck.
    car.Box({0.15f, 1.09f, -0.32f}, {0.18f, 0.02f, 0.6f}, C::white);
    car.Wheel(0.78f, -0.95f, 0.34f, 0.32f);
    car.Arch();
    car.Wheel(0.76f, 1.05f, 0.28f, 0.24f);
    car.Arch();
    // The lip on the tail. From here on it is the last hull, so the stripes had to be drawn before
    // it.
    car.Hull({{-1.66f, 0.64f, 0.84f, 0.9f}, {-1.4f, 0.62f, 0.72f, 0.79f}}, C::carbon);
    car.Box({0, 0.8f, 0.85f}, {0.34f, 0.18f, 0.4f}, C::steel);
    // The lens sits on the front face of the steel box, at 0.85 + 0.2 = 1.05, and the housing
    // behind it disappears into the box.
    car.Lamp({0.09f, 0.92f, 1.05f}, 0.06f, car.Neon());
    car.Box({0, 0.6f, -1.6f}, {1.24f, 0.22f, 0.03f}, C::carbon);
    for (const float x : {0.24f, 0.38f, 0.52f}) car.Box({x, 0.6f, -1.61f}, {0.1f, 0.16f, 0.04f}, C::tailLamp);
    car.Box({0, 0.39f, -1.6f}, {1.36f, 0.08f, 0.1f}, C::steel);
    car.Exhaust({0.42f, 0.26f, -1.62f}, 0.075f);
    car.Box({0, 0.48f, 1.65f}, {1.24f, 0.22f, 0.03f}, C::carbon);
    for (const float x : {0.32f, 0.52f}) car.Lamp({x, 0.48f, 1.68f}, 0.075f, C::headLamp);
    car.Box({0, 0.29f, 1.64f}, {1.36f, 0.08f, 0.12f}, C::steel);
    return car.Build();
}

/// A rounded open roadster with a hump behind each seat.
CarShape Zephyr() {
    C car(Theme::magenta);
    car.Hull({{-1.42f, 0.48f, 0.26f, 0.54f},
              {-1.15f, 0.64f, 0.16f, 0.66f},
              {-0.5f, 0.68f, 0.14f, 0.68f},
              {0.45f, 0.66f, 0.14f, 0.68f},
              {1.15f, 0.58f, 0.14f, 0.58f},
              {1.52f, 0.36f, 0.2f, 0.42f}});
    // A bulge round the rear wheel. At z = -0.9 it reaches out to 0.53 + 0.21 = 0.74, just short
    // of the tyre's face at 0.77.
    car.Hull({{-1.44f, 0.12f, 0.36f, 0.6f}, {-0.9f, 0.21f, 0.2f, 0.75f}, {-0.3f, 0.12f, 0.2f, 0.6f}}, C::paint, 0.53f);
    car.Hull({{0.25f, 0.12f, 0.2f, 0.58f}, {0.9f, 0.21f, 0.2f, 0.72f}, {1.38f, 0.14f, 0.28f, 0.58f}}, C::paint, 0.52f);
    // The hump ends at z = -0.48, exactly where the back of the seat below begins, and both are
    // centred on x = 0.25. Move them together.
    car.Hull({{-1.25f, 0.07f, 0.55f, 0.64f}, {-0.62f, 0.18f, 0.55f, 0.93f}, {-0.48f, 0.17f, 0.55f, 0.91f}}, C::paint,
             0.25f);
    // The open cockpit is no hole but a dark slab on the closed hull. Its top at 0.695 stands
    // 0.015 above the body's 0.68, and any lower it would sink out of sight.
    car.Box({0, 0.675f, -0.08f}, {0.96f, 0.04f, 0.8f}, C::carbon);
    car.Box({0.25f, 0.77f, -0.43f}, {0.3f, 0.24f, 0.1f}, C::white);
    // The zeros are the decks' rear edges, which a windscreen ignores. The pane leans back from z
    // = 0.45 to 0.18 while it rises from 0.66 to 0.98.
    car.Windscreen({0, 0.45f, 0.52f, 0.66f}, {0, 0.18f, 0.45f, 0.98f});
    car.Wheel(0.77f, -0.88f, 0.28f, 0.24f);
    car.Arch();
    car.Wheel(0.77f, 0.9f, 0.28f, 0.24f);
    car.Arch();
    car.Lamp({0.53f, 0.48f, -1.47f}, 0.09f, C::tailLamp);
    car.Lamp({0.29f, 0.43f, -1.45f}, 0.06f, C::tailLamp);
    car.Exhaust({0.09f, 0.27f, -1.5f}, 0.06f);
    car.Lamp({0.52f, 0.45f, 1.41f}, 0.1f, C::headLamp);
    car.Box({0, 0.3f, 1.52f}, {0.5f, 0.13f, 0.04f}, C::carbon);
    return car.Build();
}

/// A dune buggy: a tub and a roll cage on big bare wheels.
CarShape Dunehopper() {
    C car(Theme::gold);
    car.Hull({{-0.95f, 0.42f, 0.42f, 0.82f},
              {-0.4f, 0.47f, 0.3f, 0.78f},
              {0.5f, 0.44f, 0.3f, 0.78f},
              {1.3f, 0.28f, 0.42f, 0.6f}});
    car.Stripe(0, 0.08f);
    // No Arch follows either wheel, which leaves the tyres bare.
    car.Wheel(0.78f, -0.8f, 0.42f, 0.32f);
    car.Wheel(0.76f, 0.92f, 0.34f, 0.24f);
    car.Tube({0.55f, 0.42f, -0.8f}, {0.36f, 0.95f, -0.7f}, 0.045f, car.Neon());
    car.Tube({0.55f, 0.34f, 0.92f}, {0.25f, 0.62f, 0.85f}, 0.04f, C::steel);
    const Vec3 cage[] = {{0.4f, 0.75f, 0.55f}, {0.34f, 1.3f, 0.15f}, {0.34f, 1.3f, -0.45f}, {0.36f, 0.78f, -1.0f}};
    // Joins neighbouring points of the cage, so four points give three tubes on each side. The
    // next line adds a post down from the third point.
    for (std::size_t i = 1; i < std::size(cage); ++i) car.Tube(cage[i - 1], cage[i], 0.04f, C::steel);
    car.Tube(cage[2], {0.43f, 0.75f, -0.45f}, 0.04f, C::steel);
    // The roof panel rests on the cage, whose upper points are at the same height of 1.3.
    car.Hull({{-0.55f, 0.4f, 1.3f, 1.37f}, {0.2f, 0.4f, 1.3f, 1.36f}});
    for (const float x : {0.1f, 0.3f}) car.Lamp({x, 1.44f, 0.22f}, 0.07f, C::amberLamp);
    car.Box({0, 1.33f, -0.56f}, {0.6f, 0.05f, 0.04f}, C::tailLamp);
    car.Box({0, 0.78f, 0.02f}, {0.66f, 0.04f, 0.8f}, C::carbon);
    car.Box({0.18f, 0.95f, -0.32f}, {0.26f, 0.36f, 0.1f}, C::carbon);
    car.Box({0, 0.62f, -1.05f}, {0.5f, 0.34f, 0.26f}, C::carbon);
    car.Lamp({0.33f, 0.72f, -1.04f}, 0.075f, C::tailLamp);
    car.Exhaust({0.13f, 0.6f, -1.3f}, 0.085f);
    car.Lamp({0.3f, 0.72f, 1.12f}, 0.1f, C::headLamp);
    // Ends on the centre line, where it meets its mirrored half, so one call makes a whole bumper
    // that bows forward.
    car.Tube({0.4f, 0.42f, 1.36f}, {0, 0.42f, 1.42f}, 0.045f, C::steel);
    return car.Build();
}

/// A hot rod: a chopped cab far back, a bare engine and fat rear tyres.
CarShape Cinder() {
    C car(Theme::orange);
    car.Hull({{-1.4f, 0.38f, 0.36f, 0.66f},
              {-1.05f, 0.46f, 0.26f, 0.86f},
              {0.1f, 0.45f, 0.2f, 0.8f},
              {0.22f, 0.33f, 0.2f, 0.56f},
              {1.25f, 0.27f, 0.17f, 0.48f}});
    car.Cabin({-1.05f, 0.08f, 0.42f, 0.78f}, {-0.92f, -0.02f, 0.39f, 1.14f});
    car.Hull({{-0.98f, 0.41f, 1.12f, 1.18f}, {-0.5f, 0.43f, 1.12f, 1.21f}, {0.1f, 0.41f, 1.11f, 1.15f}});
    car.Hull({{1.2f, 0.28f, 0.16f, 0.78f}, {1.38f, 0.24f, 0.14f, 0.72f}});
    car.Box({0, 0.44f, 1.38f}, {0.36f, 0.46f, 0.03f}, C::carbon);
    // The bar at x = 0 is made once and the one at 0.11 twice, which gives three bars. They stand
    // 0.015 in front of the carbon plate.
    for (const float x : {0.0f, 0.11f}) car.Box({x, 0.44f, 1.39f}, {0.035f, 0.44f, 0.04f}, C::steel);
    car.Box({0, 0.64f, 0.68f}, {0.46f, 0.26f, 0.7f}, C::steel);
    car.Hull({{0.45f, 0.12f, 0.76f, 0.9f}, {0.9f, 0.19f, 0.8f, 1.0f}}, C::carbon);
    car.Lamp({0.08f, 0.9f, 0.92f}, 0.055f, car.Neon());
    // Each pipe sweeps back by 0.2 on its way down and ends at z = 0.25, 0.46 or 0.67. All three
    // ends lie along the thick tube of the next line, which runs from 0.72 to -0.35.
    for (const float z : {0.45f, 0.66f, 0.87f}) car.Tube({0.22f, 0.66f, z}, {0.52f, 0.32f, z - 0.2f}, 0.04f, C::steel);
    car.Tube({0.53f, 0.3f, 0.72f}, {0.55f, 0.3f, -0.35f}, 0.06f, C::steel);
    car.Wheel(0.79f, -0.88f, 0.44f, 0.33f);
    car.Wheel(0.66f, 1.15f, 0.26f, 0.15f);
    // The front axle lies at the height of the hubs, which equals the wheel's radius of 0.26. It
    // ends at x = 0.55, inside the tyre, whose inner face is at 0.51.
    car.Tube({0, 0.26f, 1.15f}, {0.55f, 0.26f, 1.15f}, 0.035f, C::steel);
    car.Lamp({0.39f, 0.6f, 1.34f}, 0.09f, C::headLamp);
    car.Lamp({0.24f, 0.53f, -1.43f}, 0.08f, C::tailLamp);
    car.Exhaust({0.2f, 0.27f, -1.46f}, 0.08f);
    return car.Build();
}

/// An armoured pickup. Like the endurance racer it is built larger, and driven at a smaller scale.
CarShape Bulwark() {
    C car(Theme::cyan);
    car.Hull({{-1.75f, 0.8f, 0.44f, 1.02f},
              {0.7f, 0.82f, 0.36f, 1.04f},
              {1.55f, 0.8f, 0.38f, 0.98f},
              {1.75f, 0.74f, 0.46f, 0.88f}});
    car.Cabin({-0.5f, 0.9f, 0.72f, 0.97f}, {-0.4f, 0.42f, 0.6f, 1.52f});
    car.Box({0, 1.03f, -1.1f}, {1.24f, 0.03f, 1.16f}, C::carbon);
    // The side of the load bed. Its lower edge at 0.95 is below the hull's top of 1.02 to 1.04, so
    // no gap shows along the foot.
    car.Fin(0.68f, {{-1.74f, 0.95f}, {-1.74f, 1.12f}, {-0.45f, 1.26f}, {-0.45f, 0.95f}}, C::darkPaint);
    car.Box({0, 1.04f, -1.73f}, {1.36f, 0.16f, 0.05f}, C::darkPaint);
    car.Tube({0.56f, 1.0f, -1.25f}, {0.52f, 1.54f, -0.55f}, 0.05f, C::steel);
    // Starts where the post above ends and stops at the centre, so that the two mirrored halves
    // close the hoop. The bar at the nose is made the same way.
    car.Tube({0.52f, 1.54f, -0.55f}, {0, 1.54f, -0.55f}, 0.05f, C::steel);
    car.Box({0, 1.57f, 0.3f}, {1.04f, 0.1f, 0.12f}, C::carbon);
    // Two boxes and their twins make four lamps. They are 0.15 deep against 0.12 for the bar
    // behind, so they stand out by 0.015.
    for (const float x : {0.13f, 0.38f}) car.Box({x, 1.57f, 0.3f}, {0.18f, 0.06f, 0.15f}, C::amberLamp);
    car.Wheel(0.92f, -1.05f, 0.43f, 0.34f);
    car.Arch(C::carbon);
    car.Wheel(0.92f, 1.08f, 0.43f, 0.34f);
    car.Arch(C::carbon);
    car.Box({0.83f, 0.38f, 0}, {0.14f, 0.07f, 1.0f}, C::steel);
    car.Box({0.63f, 0.76f, -1.75f}, {0.17f, 0.28f, 0.05f}, C::tailLamp);
    car.Box({0, 0.78f, -1.75f}, {0.9f, 0.16f, 0.03f}, C::carbon);
    car.Box({0, 0.48f, -1.76f}, {1.6f, 0.16f, 0.18f}, C::steel);
    car.Exhaust({0.4f, 0.33f, -1.82f}, 0.08f);
    car.Box({0, 0.68f, 1.75f}, {1.34f, 0.28f, 0.03f}, C::carbon);
    car.Box({0.53f, 0.72f, 1.76f}, {0.26f, 0.12f, 0.05f}, C::headLamp);
    car.Hull({{1.62f, 0.8f, 0.3f, 0.54f}, {1.92f, 0.6f, 0.36f, 0.5f}}, C::steel);
    car.Tube({0.3f, 0.5f, 1.86f}, {0.3f, 0.9f, 1.84f}, 0.045f, C::steel);
    car.Tube({0.3f, 0.9f, 1.84f}, {0, 0.9f, 1.84f}, 0.045f, C::steel);
    return car.Build();
}

/// An endurance racer: wheel pods, a bubble canopy, a spine fin and a full-width wing.
CarShape Nocturne() {
    C car(Theme::cyan);
    car.Hull({{-1.8f, 0.7f, 0.2f, 0.46f},
              {-0.8f, 0.8f, 0.1f, 0.56f},
              {0.8f, 0.76f, 0.1f, 0.52f},
              {1.9f, 0.5f, 0.1f, 0.22f}});
    car.Stripe(0, 0.14f);
    // The pods are hulls too, so the stripe had to be laid on the main body before them.
    car.Hull({{-1.85f, 0.17f, 0.24f, 0.62f}, {-1.1f, 0.23f, 0.12f, 0.8f}, {-0.2f, 0.17f, 0.12f, 0.52f}}, C::paint,
             0.65f);
    car.Hull({{0.4f, 0.16f, 0.12f, 0.54f},
              {1.15f, 0.23f, 0.12f, 0.77f},
              {1.55f, 0.21f, 0.12f, 0.62f},
              {1.86f, 0.17f, 0.12f, 0.32f}},
             C::paint, 0.65f);
    // The painted shell ends at z = 0.05, where the canopy of the next line begins. It is 0.01
    // wider and higher there, so it closes over the seam.
    car.Hull({{-1.6f, 0.1f, 0.4f, 0.55f}, {-0.25f, 0.4f, 0.4f, 1.0f}, {0.05f, 0.41f, 0.4f, 1.0f}});
    car.Hull({{0.05f, 0.4f, 0.4f, 0.99f}, {0.5f, 0.37f, 0.4f, 0.86f}, {0.95f, 0.22f, 0.4f, 0.52f}}, C::canopy);
    // At x = 0 the plate is made only once. Its top at 1.06 ends inside the wing, which at z =
    // -1.7 is about 1.03 to 1.07 high.
    car.Fin(0, {{-1.7f, 0.5f}, {-1.7f, 1.06f}, {-0.25f, 1.04f}, {-0.25f, 0.8f}}, C::white);
    car.Wing(-1.72f, 1.04f, 0.86f, 0.36f, 0.45f, C::carbon);
    // Follows the trailing edge of the wing: the rear is at -1.72 - 0.18 = -1.9, and the middle of
    // its thickness is 1.04 + 0.045 = 1.085.
    car.Box({0, 1.085f, -1.91f}, {1.56f, 0.035f, 0.03f}, C::tailLamp);
    car.Wheel(0.92f, -1.1f, 0.32f, 0.3f);
    car.Arch();
    car.Wheel(0.92f, 1.12f, 0.31f, 0.3f);
    car.Arch();
    car.Box({0.65f, 0.44f, -1.86f}, {0.1f, 0.28f, 0.04f}, C::tailLamp);
    car.Box({0, 0.2f, -1.76f}, {0.96f, 0.18f, 0.16f}, C::carbon);
    car.Exhaust({0.16f, 0.37f, -1.88f}, 0.085f);
    car.Tube({0.65f, 0.6f, 1.58f}, {0.65f, 0.35f, 1.84f}, 0.07f, C::headLamp, 4);
    car.Box({0, 0.1f, 1.78f}, {1.72f, 0.04f, 0.4f}, C::carbon);
    car.Box({0.81f, 0.16f, 0.05f}, {0.04f, 0.04f, 1.2f}, car.Neon());
    return car.Build();
}

/// An open-wheel racer.
CarShape Lancet() {
    C car(Theme::gold);
    car.Hull({{-1.35f, 0.16f, 0.2f, 0.46f},
              {-0.4f, 0.28f, 0.12f, 0.58f},
              {0.5f, 0.25f, 0.14f, 0.56f},
              {1.2f, 0.15f, 0.2f, 0.44f},
              {1.72f, 0.08f, 0.16f, 0.25f}});
    car.Stripe(0, 0.045f);
    car.Hull({{-0.85f, 0.1f, 0.12f, 0.28f}, {-0.25f, 0.2f, 0.1f, 0.46f}, {0.3f, 0.19f, 0.14f, 0.48f}}, C::paint, 0.4f);
    car.Box({0.42f, 0.33f, 0.3f}, {0.24f, 0.17f, 0.03f}, C::carbon);
    car.Hull({{-1.2f, 0.04f, 0.4f, 0.56f}, {-0.42f, 0.16f, 0.4f, 0.95f}, {-0.24f, 0.13f, 0.5f, 0.93f}});
    car.Hull({{-0.2f, 0.08f, 0.56f, 0.74f}, {-0.08f, 0.13f, 0.52f, 0.8f}, {0.08f, 0.1f, 0.54f, 0.75f}}, C::white);
    car.Box({0, 0.68f, 0.07f}, {0.17f, 0.06f, 0.06f}, car.Neon());
    car.Box({0, 0.1f, -0.25f}, {1.24f, 0.03f, 1.0f}, C::carbon);
    car.Wheel(0.78f, -1.05f, 0.32f, 0.34f);
    car.Wheel(0.76f, 0.98f, 0.28f, 0.26f);
    // The values are the z of the two axles above and must change with them. Each wheel gets two
    // arms, which start 0.2 behind and ahead of its axle and meet inside the tyre.
    for (const float z : {-1.05f, 0.98f}) {
        for (const float lean : {-0.2f, 0.2f})
            car.Tube({0.12f, 0.38f, z + lean}, {0.52f, 0.3f, z}, 0.022f, C::steel, 4);
    }
    car.Wing(-1.45f, 0.88f, 0.5f, 0.34f, 0.3f);
    car.Box({0, 0.925f, -1.63f}, {0.9f, 0.04f, 0.03f}, C::tailLamp);
    car.Hull({{1.38f, 0.72f, 0.14f, 0.21f}, {1.72f, 0.68f, 0.09f, 0.12f}}, C::white);
    car.Fin(0.72f, {{1.34f, 0.08f}, {1.34f, 0.3f}, {1.74f, 0.18f}, {1.74f, 0.08f}});
    car.Box({0.42f, 0.115f, 1.73f}, {0.4f, 0.03f, 0.03f}, C::headLamp);
    car.Box({0, 0.2f, -1.38f}, {0.14f, 0.1f, 0.08f}, C::tailLamp);
    // On the centre line, so there is one pipe and one entry in `exhausts`, where the other cars
    // but Halcyon have two.
    car.Exhaust({0, 0.42f, -1.5f}, 0.1f);
    return car.Build();
}

/// A jet streamliner with twin tail fins.
CarShape Halcyon() {
    C car(Theme::cyan);
    car.Hull({{-1.45f, 0.33f, 0.22f, 0.8f},
              {-0.6f, 0.44f, 0.14f, 0.82f},
              {0.5f, 0.4f, 0.14f, 0.68f},
              {1.35f, 0.24f, 0.16f, 0.48f},
              {1.95f, 0.03f, 0.24f, 0.29f}});
    car.Stripe(0, 0.05f);
    car.Hull({{-0.55f, 0.1f, 0.6f, 0.82f},
              {-0.05f, 0.25f, 0.55f, 1.02f},
              {0.4f, 0.23f, 0.5f, 0.92f},
              {0.95f, 0.08f, 0.45f, 0.58f}},
             C::canopy);
    car.Hull({{-1.35f, 0.7f, 0.3f, 0.4f}, {-0.6f, 0.66f, 0.28f, 0.42f}, {0.7f, 0.3f, 0.3f, 0.38f}}, C::darkPaint);
    car.Hull({{-1.6f, 0.08f, 0.3f, 0.48f},
              {-0.95f, 0.17f, 0.14f, 0.64f},
              {-0.45f, 0.15f, 0.14f, 0.56f},
              {0.05f, 0.03f, 0.28f, 0.36f}},
             C::white, 0.58f);
    car.Hull({{0.4f, 0.04f, 0.24f, 0.36f}, {0.95f, 0.14f, 0.12f, 0.52f}, {1.5f, 0.06f, 0.18f, 0.32f}}, C::white, 0.44f);
    car.Wheel(0.77f, -0.88f, 0.26f, 0.22f);
    car.Wheel(0.6f, 0.95f, 0.21f, 0.18f);
    // Leans outwards from its foot: at the tip x is 0.52 + 0.28 * (1.2 - 0.52) = 0.71.
    car.Fin(0.52f, {{-1.45f, 0.52f}, {-1.75f, 1.2f}, {-1.48f, 1.2f}, {-0.7f, 0.52f}}, C::paint, 0.28f);
    // Runs along the rear edge of the fin, so its ends are worked out from the fin's lean: 0.525
    // at y = 0.54 and 0.71 at y = 1.2. Change the two together.
    car.Tube({0.525f, 0.54f, -1.47f}, {0.71f, 1.2f, -1.76f}, 0.03f, C::tailLamp, 4);
    car.Tube({0, 0.52f, -1.58f}, {0, 0.52f, -1.3f}, 0.3f, C::carbon, 10);
    // The mouth is 0.1 behind the wide carbon collar, and the narrower pipe runs forward into it.
    car.Exhaust({0, 0.52f, -1.68f}, 0.23f);
    car.Box({0.44f, 0.26f, 1.5f}, {0.1f, 0.09f, 0.06f}, C::headLamp);
    car.Tube({0.41f, 0.45f, 0.5f}, {0.245f, 0.34f, 1.35f}, 0.022f, car.Neon(), 4);
    return car.Build();
}

}  // namespace

const CarShape& ShapeOf(const std::string& model) {
    // Filled on the first call, with all the cars at once, and kept until the program ends, so the
    // references handed out stay valid. A new design needs an entry here as well as its function.
    static const std::map<std::string, CarShape> shapes{
        {"ember", Ember()},           {"pipit", Pipit()},     {"brawler", Brawler()}, {"zephyr", Zephyr()},
        {"dunehopper", Dunehopper()}, {"cinder", Cinder()},   {"bulwark", Bulwark()}, {"nocturne", Nocturne()},
        {"lancet", Lancet()},         {"halcyon", Halcyon()},
    };
    const auto found = shapes.find(model);
    // Names have to match exactly, capitals included: "Ember" throws where "ember" is found.
    if (found == shapes.end()) throw std::invalid_argument("there is no car model " + model);
    return found->second;
}

}  // namespace hm::Art
