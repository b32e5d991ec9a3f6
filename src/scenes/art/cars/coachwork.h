#pragma once

#include <array>
#include <initializer_list>

#include "engine/render/mesh/mesh_builder.h"

namespace hm::Art {

/// A car's meshes, in units of which a lane is about 1.6.
struct CarShape {
    MeshPtr paint;   ///< White where the paint shows in full.
    MeshPtr trim;    ///< Lit, in its own colours.
    MeshPtr lights;  ///< Unlit: lamps and glass.
    Bounds bounds;
    Color neon;
    Vec3 rearWheel{0};  ///< Where the right rear wheel touches the road.
    std::vector<Vec3> exhausts;
};

/// The tools with which a car is shaped. Whatever is placed off the centre line is repeated on the other side.
class Coachwork {
public:
    /// A cut across a hull.
    struct Section {
        float z;
        float halfWidth;
        float bottom;
        float top;
    };

    /// A level rectangle about the centre line.
    struct Deck {
        float rear;
        float front;
        float halfWidth;
        float y;
    };

    /// What a part is made of.
    struct Finish {
        enum class Kind { Paint, Trim, Light };
        Kind kind;
        Color color;
    };

    static constexpr Finish paint{Finish::Kind::Paint, Colors::white};
    static constexpr Finish darkPaint{Finish::Kind::Paint, {0.62f, 0.62f, 0.68f}};
    static constexpr Finish carbon{Finish::Kind::Trim, Color::FromHex(0x2e2554)};
    static constexpr Finish steel{Finish::Kind::Trim, Color::FromHex(0xb4b6d6)};
    static constexpr Finish white{Finish::Kind::Trim, Color::FromHex(0xe6e2f6)};
    static constexpr Finish canopy{Finish::Kind::Trim, Color::FromHex(0x1c4a86)};
    static constexpr Finish headLamp{Finish::Kind::Light, Color::FromHex(0xe9fbff)};
    static constexpr Finish tailLamp{Finish::Kind::Light, Color::FromHex(0xff4f7e)};
    static constexpr Finish amberLamp{Finish::Kind::Light, Color::FromHex(0xffc95c)};

    /// `neon` is the colour of the rims and of the glow under the car.
    explicit Coachwork(Color neon) : neon_(neon) {}
    Finish Neon() const { return {Finish::Kind::Light, neon_}; }

    /// A bevelled body through sections from the rear to the front.
    void Hull(std::initializer_list<Section> sections, Finish finish = paint, float x = 0);
    /// A band between two distances from the centre line, on the flat top of the last hull.
    void Stripe(float fromX, float toX, Finish finish = white);
    /// Painted pillars and a roof, with windows all round.
    void Cabin(const Deck& base, const Deck& roof);
    /// A pane of glass that leans from its lower edge to its upper one; only the decks' fronts count.
    void Windscreen(const Deck& base, const Deck& top);
    /// `outerX` is the wheel's outer face. The first one is the rear wheel.
    void Wheel(float outerX, float z, float radius, float width);
    /// A painted flare over the last wheel.
    void Arch(Finish finish = paint);
    /// An aerofoil on struts that stand at height `footY`.
    void Wing(float z, float y, float halfSpan, float chord, float footY, Finish finish = paint);
    /// A thin upright plate with that outline in (z, y), which leans outwards by `lean` for each unit it rises.
    void Fin(float x, std::initializer_list<Vec2> outline, Finish finish = paint, float lean = 0);
    void Box(const Vec3& centre, const Vec3& size, Finish finish);
    void Tube(const Vec3& from, const Vec3& to, float radius, Finish finish, int sides = 5);
    /// A round lamp in a dark housing, facing the nearer end of the car.
    void Lamp(const Vec3& centre, float radius, Finish finish);
    /// A glowing pipe that opens to the rear, where fever lights a flame.
    void Exhaust(const Vec3& mouth, float radius);

    CarShape Build() const;

private:
    void Add(const MeshBuilder& part, Finish::Kind kind, bool bothSides);
    void Window(const Vec3& lowLeft, const Vec3& highLeft, const Vec3& highRight, const Vec3& lowRight, float frame);

    struct Tyre {
        Vec3 hub;
        float radius;
        float width;
    };

    Color neon_;
    std::array<MeshBuilder, 3> meshes_;  // By kind of finish.
    std::vector<Section> lastHull_;
    std::vector<Tyre> wheels_;
    std::vector<Vec3> exhausts_;
};

}  // namespace hm::Art
