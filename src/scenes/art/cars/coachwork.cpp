/*
 * Turns a car's measurements into three meshes, one for each kind of finish. The shaping methods
 * build a small mesh each and pass it to Add, which appends it to the mesh of its kind and, for
 * parts off the centre line, appends a mirrored copy. Some calls leave notes for later ones: the
 * sections of the last hull for Stripe, the wheels for Arch and Build, the exhaust mouths for
 * Build. Build comes last, needs at least one wheel, and gathers meshes, bounds and notes into a
 * CarShape.
 */
#include "scenes/art/cars/coachwork.h"

#include "engine/math/rotation.h"
#include "scenes/art/common/art_kit.h"

namespace hm::Art {
namespace {

using Kind = Coachwork::Finish::Kind;

constexpr Color rubber = Color::FromHex(0x272040);
constexpr Color glassLow = Color::FromHex(0x0d1236);
constexpr Color glassHigh = Color::FromHex(0x27508f);
constexpr Color glassGlint = Color::FromHex(0x4f86c4);
/// How far a decal stands off its surface.
constexpr float lift = 0.012f;

/// The right half of a hull's cut from the bottom up, as fractions of its half width and height, with the shade of the
/// panel above each point.
constexpr struct {
    // The last point ends at 0.42 of the half width, and the flat top lies between it and its twin
    // on the left.
    float x, y, shade;
} hullProfile[] = {{0.86f, 0, 0.55f}, {1, 0.26f, 0.92f}, {1, 0.68f, 1}, {0.86f, 0.93f, 1}, {0.42f, 1, 1}};

/// Clockwise as seen from behind, starting at the bottom left.
std::vector<Vec3> Outline(const Coachwork::Section& cut, float x) {
    std::vector<Vec3> outline(2 * std::size(hullProfile));
    // Fills the outline from both ends. Five profile points give ten corners: point 0 becomes
    // corners 0 and 9 at the bottom, point 4 becomes 4 and 5 at the top.
    for (std::size_t i = 0; i < std::size(hullProfile); ++i) {
        const float y = Lerp(cut.bottom, cut.top, hullProfile[i].y);
        outline[i] = {x - cut.halfWidth * hullProfile[i].x, y, cut.z};
        outline[outline.size() - 1 - i] = {x + cut.halfWidth * hullProfile[i].x, y, cut.z};
    }
    return outline;
}

/// Rear left, front left, front right, rear right.
std::array<Vec3, 4> Corners(const Coachwork::Deck& deck) {
    return {Vec3{-deck.halfWidth, deck.y, deck.rear}, Vec3{-deck.halfWidth, deck.y, deck.front},
            Vec3{deck.halfWidth, deck.y, deck.front}, Vec3{deck.halfWidth, deck.y, deck.rear}};
}

}  // namespace

void Coachwork::Hull(std::initializer_list<Section> sections, Finish finish, float x) {
    // Kept for Stripe. At least one section is needed, and they must run from rear to front, or
    // the side panels would face inwards.
    lastHull_ = sections;
    MeshBuilder hull;
    std::vector<Vec3> behind = Outline(lastHull_.front(), x);
    hull.Polygon(behind, finish.color);
    for (const Section& section : std::span(lastHull_).subspan(1)) {
        const std::vector<Vec3> ahead = Outline(section, x);
        for (std::size_t i = 0; i + 1 < ahead.size(); ++i) {
            // Both sides share the profile's shades: with ten corners the nine panels use entries
            // 0 1 2 3 4 3 2 1 0, so the top is brightest and the lowest panels are darkest.
            const float shade = hullProfile[std::min(i, ahead.size() - 2 - i)].shade;
            hull.Quad(behind[i], ahead[i], ahead[i + 1], behind[i + 1], Scaled(finish.color, shade));
        }
        hull.Quad(behind.back(), ahead.back(), ahead.front(), behind.front(), Scaled(finish.color, 0.3f));
        behind = ahead;
    }
    // The outline is clockwise from behind, which suits the rear end. The front end is seen from
    // the other side and needs the opposite order.
    std::ranges::reverse(behind);
    Add(hull.Polygon(behind, finish.color), finish.kind, x != 0);
}

void Coachwork::Stripe(float fromX, float toX, Finish finish) {
    MeshBuilder stripe;
    for (std::size_t i = 1; i < lastHull_.size(); ++i) {
        // Distances count from the car's centre line. On a hull of half width 0.68 the top is flat
        // out to 0.42 * 0.68 = 0.29, and a wider band would hang over the bevel.
        const auto at = [&](float x, std::size_t cut) { return Vec3(x, lastHull_[cut].top + lift, lastHull_[cut].z); };
        stripe.Quad(at(fromX, i - 1), at(fromX, i), at(toX, i), at(toX, i - 1), finish.color);
    }
    Add(stripe, finish.kind, true);
}

void Coachwork::Cabin(const Deck& base, const Deck& roof) {
    const auto low = Corners(base);
    const auto high = Corners(roof);
    MeshBuilder cabin;
    cabin.Polygon(high, Colors::white);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t next = (i + 1) % 4;
        // Sides come in the order left, front, right, rear, and the last wraps round to corner 0.
        // Seen from outside, `next` is the left corner, which is the order that Window expects.
        cabin.Quad(low[next], high[next], high[i], low[i], Colors::white);
        Window(low[next], high[next], high[i], low[i], 0.08f);
    }
    Add(cabin, Kind::Paint, false);
}

void Coachwork::Windscreen(const Deck& base, const Deck& top) {
    const auto low = Corners(base);
    const auto high = Corners(top);
    Window(low[2], high[2], high[1], low[1], 0);
    // The same pane with its corners swapped, so that it also shows from the seats.
    Window(low[1], high[1], high[2], low[2], 0);
    Tube(low[2], high[2], 0.028f, steel);
    // Only the right half of the top rail. Tube mirrors it, and the halves meet on the centre
    // line.
    Tube(high[2], {0, top.y, top.front}, 0.028f, steel);
}

void Coachwork::Window(const Vec3& lowLeft, const Vec3& highLeft, const Vec3& highRight, const Vec3& lowRight,
                       float frame) {
    // Points out of the pane towards the viewer, given corners named as seen from outside.
    const Vec3 off = Normalized(glm::cross(highLeft - lowLeft, lowRight - lowLeft)) * lift;
    const auto at = [&](float across, float up, Color color, float layer) {
        across = Lerp(frame, 1 - frame, across);
        // Leaves more of the pillar colour below than above: a frame of 0.08 puts the glass
        // between 0.176 and 0.888 of the height. A frame of 0 fills the whole pane.
        up = Lerp(2.2f * frame, 1 - 1.4f * frame, up);
        const Vec3 point = Lerp(Lerp(lowLeft, lowRight, across), Lerp(highLeft, highRight, across), up);
        return MeshBuilder::Corner{point + off * layer, color};
    };
    MeshBuilder glass;
    glass.Quad(at(0, 0, glassLow, 1), at(0, 1, glassHigh, 1), at(1, 1, glassHigh, 1), at(1, 0, glassLow, 1));
    // A slanting gleam on a second layer, so that it does not flicker against the pane. Its lower
    // edge has the pane's own colour and blends in.
    glass.Quad(at(0.12f, 0, glassLow, 2), at(0.3f, 1, glassGlint, 2), at(0.46f, 1, glassGlint, 2),
               at(0.28f, 0, glassLow, 2));
    Add(glass, Kind::Light, false);
}

void Coachwork::Wheel(float outerX, float z, float radius, float width) {
    constexpr int sides = 12;
    // The hub is as high as the radius, so the tyre stands on y = 0. Its x is the outer face, not
    // the middle of the tyre.
    const Vec3 hub(outerX, radius, z);
    wheels_.push_back({hub, radius, width});

    MeshBuilder tyre;
    tyre.Cylinder(hub - worldRight * width, hub, radius, radius, sides, rubber);
    for (int spoke = 0; spoke < 5; ++spoke) {
        const Quat turn = AngleAxis(72.0f * static_cast<float>(spoke), worldRight);
        const auto at = [&](float y, float side) { return hub + turn * Vec3(lift, y * radius, side * radius); };
        tyre.Quad(at(0, -0.12f), at(0.6f, -0.06f), at(0.6f, 0.06f), at(0, 0.12f), steel.color);
    }
    Add(tyre, Kind::Trim, true);

    MeshBuilder rim;
    // Lies one `lift` further out than the spokes and covers their ends, which reach 0.6 of the
    // radius.
    AddRing(rim, hub + worldRight * (2 * lift), worldUp, worldForward, 0.57f * radius, 0.69f * radius, neon_, neon_,
            sides);
    Add(rim, Kind::Light, true);
}

void Coachwork::Arch(Finish finish) {
    constexpr int steps = 5;
    // Needs an earlier Wheel, since the list must not be empty here.
    const Tyre& wheel = wheels_.back();
    const auto at = [&](int step, float gap, float inwards) {
        // Sweeps from 3.6 degrees behind the wheel, over its top, to 3.6 degrees above the road
        // side in front. The flare starts 0.025 away from the tyre.
        const float angle = glm::pi<float>() * Lerp(0.02f, 0.98f, static_cast<float>(step) / steps);
        return wheel.hub +
               Vec3(-inwards, std::sin(angle) * (wheel.radius + gap), -std::cos(angle) * (wheel.radius + gap));
    };
    MeshBuilder arch;
    for (int i = 0; i < steps; ++i) {
        arch.Quad(at(i, 0.025f, 0), at(i, 0.075f, 0), at(i + 1, 0.075f, 0), at(i + 1, 0.025f, 0), finish.color);
        arch.Quad(at(i, 0.075f, 0), at(i, 0.11f, wheel.width), at(i + 1, 0.11f, wheel.width), at(i + 1, 0.075f, 0),
                  finish.color);
    }
    Add(arch, finish.kind, true);
    // The inside of the flare, which shows in the gap round the tyre.
    MeshBuilder well;
    AddRing(well, wheel.hub - worldRight * 0.03f, worldUp * (wheel.radius + 0.04f),
            worldForward * (wheel.radius + 0.04f), 0, 1, Colors::black, Colors::black, 10);
    Add(well, Kind::Light, true);
}

void Coachwork::Wing(float z, float y, float halfSpan, float chord, float footY, Finish finish) {
    const float rear = z - chord / 2;
    const float front = z + chord / 2;
    // Replaces the last hull, so a Stripe after this would land on the wing. `finish` colours only
    // this blade, not the plates and struts.
    Hull({{rear, halfSpan, y + 0.02f, y + 0.07f}, {front, halfSpan, y - 0.03f, y}}, finish);
    Fin(halfSpan, {{rear - 0.03f, y - 0.07f}, {rear - 0.05f, y + 0.13f}, {front, y + 0.05f}, {front, y - 0.07f}},
        darkPaint);
    Fin(halfSpan * 0.5f, {{z, footY}, {z - chord / 4, y + 0.02f}, {z + chord / 4, y}, {front + 0.05f, footY}}, carbon);
}

void Coachwork::Fin(float x, std::initializer_list<Vec2> outline, Finish finish, float lean) {
    constexpr float halfThickness = 0.022f;
    std::vector<Vec3> right, left;
    for (const Vec2 point : outline) {
        // The first point of the outline fixes where the plate stands at `x`; higher points move
        // outwards. The outline must run clockwise as seen from the right, or its faces turn
        // inwards.
        const float centre = x + lean * (point.y - outline.begin()->y);
        right.emplace_back(centre + halfThickness, point.y, point.x);
        left.emplace_back(centre - halfThickness, point.y, point.x);
    }
    MeshBuilder fin;
    for (std::size_t i = 0; i < right.size(); ++i) {
        const std::size_t next = (i + 1) % right.size();
        fin.Quad(left[i], left[next], right[next], right[i], finish.color);
    }
    std::ranges::reverse(left);
    Add(fin.Polygon(right, finish.color).Polygon(left, finish.color), finish.kind, x != 0);
}

void Coachwork::Box(const Vec3& centre, const Vec3& size, Finish finish) {
    // A box across the middle needs x to be exactly 0, or it gets an overlapping twin.
    Add(MeshBuilder().Box(centre, size, finish.color), finish.kind, centre.x != 0);
}

void Coachwork::Tube(const Vec3& from, const Vec3& to, float radius, Finish finish, int sides) {
    Add(MeshBuilder().Cylinder(from, to, radius, radius, sides, finish.color), finish.kind, from.x != 0 || to.x != 0);
}

void Coachwork::Lamp(const Vec3& centre, float radius, Finish finish) {
    // The sign of z decides, so a lamp at z = 0.22 on a roof faces forward, and one at exactly 0
    // faces the rear.
    const Vec3 outwards(0, 0, centre.z > 0 ? 1 : -1);
    Tube(centre - outwards * 0.12f, centre, radius * 1.25f, carbon, 8);
    MeshBuilder lens;
    AddRing(lens, centre + outwards * lift, worldUp, worldRight * -outwards.z, 0, radius, Colors::white, finish.color,
            8);
    Add(lens, finish.kind, centre.x != 0);
}

void Coachwork::Exhaust(const Vec3& mouth, float radius) {
    Tube(mouth, mouth + worldForward * 0.25f, radius, steel, 8);
    MeshBuilder heat;
    AddRing(heat, mouth - worldForward * lift, worldUp, worldRight, 0, radius * 0.75f, Colors::white, neon_, 8);
    Add(heat, Kind::Light, mouth.x != 0);
    exhausts_.push_back(mouth);
    // Add mirrors only meshes, so the second mouth is listed by hand. A pipe on the centre line
    // has one entry.
    if (mouth.x != 0) exhausts_.emplace_back(-mouth.x, mouth.y, mouth.z);
}

void Coachwork::Add(const MeshBuilder& part, Kind kind, bool bothSides) {
    const MeshPtr mesh = part.Build();
    // The order of Kind is the order of `meshes_`, and Build relies on it when it names 0, 1 and
    // 2.
    MeshBuilder& whole = meshes_[static_cast<std::size_t>(kind)];
    whole.Append(*mesh);
    if (bothSides) whole.Append(*mesh, mirrorX);
}

CarShape Coachwork::Build() const {
    CarShape shape{meshes_[0].Build("paint"), meshes_[1].Build("trim"), meshes_[2].Build("lights")};
    for (const MeshPtr& mesh : {shape.paint, shape.trim, shape.lights}) {
        shape.bounds.Include(mesh->LocalBounds().min);
        shape.bounds.Include(mesh->LocalBounds().max);
    }
    // Throws std::out_of_range if the car has no wheel.
    const Tyre& rear = wheels_.at(0);
    // The middle of the tyre's width on the road: an outer face at 0.77 and a width of 0.28 give x
    // = 0.63.
    shape.rearWheel = {rear.hub.x - rear.width / 2, 0, rear.hub.z};
    shape.neon = neon_;
    shape.exhausts = exhausts_;
    return shape;
}

}  // namespace hm::Art
