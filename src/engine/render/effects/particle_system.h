#pragma once

#include <array>
#include <random>

#include "engine/core/signal.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/gradient.h"
#include "engine/render/mesh/mesh.h"
#include "engine/render/overlay.h"

namespace hm {

/// A value drawn anew for each particle.
struct MinMax {
    constexpr MinMax(float value = 0) : min(value), max(value) {}
    constexpr MinMax(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// Emits, moves and draws particles. Lengths are in the object's own units, so they follow its scale.
/// It keeps its own random numbers: an effect never changes the course of the game.
class ParticleSystem final : public Drawable, public Overlay {
public:
    struct Main {
        float duration = 1;
        bool loop = false;
        bool playOnAwake = false;  ///< Plays each time it is enabled.
        bool worldSpace = false;   ///< Particles stay behind when the object moves.
        bool unscaledTime = false;
        MinMax startLifetime = 1;
        MinMax startSpeed = 1;
        MinMax startSize = 0.1f;
        Color startColor;
        std::vector<Color> palette;  ///< When not empty, each particle is tinted by one of these.
        MinMax spin;                 ///< Degrees per second.
        Vec3 gravity{0};             ///< Along the world's axes.
        float drag = 0;              ///< The rate at which speed is lost, per second.
        float endSizeFactor = 1;
        int maxParticles = 200;
    };

    struct Emission {
        int burst = 0;   ///< At the start of each cycle.
        float rate = 0;  ///< Per second.
    };

    /// Where particles start, and which way they leave.
    struct Shape {
        enum class Kind {
            Sphere,  ///< Within `radius`, outwards.
            Cone,    ///< From a disc of `radius`, up to `angle` degrees off the z axis.
            Box,     ///< Within `size`, along z.
            Ring,    ///< From a circle of `radius` about the z axis, `angle` degrees outwards of it.
        };
        Kind kind = Kind::Sphere;
        float radius = 0;
        float angle = 25;
        Vec3 size{1};
    };

    struct ColorOverLifetime {
        bool enabled = false;
        Gradient color;
    };

    // Each of these also acts on the systems below this object.
    /// Starts a new cycle; particles that are still alive stay.
    void Play();
    /// Ends the emission and lets the living particles run out.
    void Stop();
    void Clear();

    /// Emitting, or with particles alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Submit(DrawQueue& queue) override;
    Sorting OverlaySorting() const override { return sorting; }
    void DrawOverlay(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Main main;
    Emission emission;
    Shape shape;
    ColorOverLifetime colorOverLifetime;

    /// Each particle is this mesh, tumbling, in place of a square that faces the camera.
    MeshPtr mesh;
    /// Draws each square out along its path, by the distance of this many seconds.
    float stretchSeconds = 0;
    /// The least size of a particle, as a fraction of the view's height.
    float minParticleSize = 0;
    /// For an effect on a canvas: world units are screen pixels, and it is drawn among the canvases by its `sorting`.
    /// Set it before the system wakes.
    bool overlay = false;

    /// Raised when the last particle has gone after the emission ended.
    Signal<> onStopped;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    /// A particle as it shows, in world space.
    struct Look {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
    };

    /// Calls `act` on this system and those below it.
    void WithChildren(void (*act)(ParticleSystem&));
    void StartCycle();
    void Advance(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    float Draw(MinMax range);
    std::vector<Look> Looks() const;
    std::array<Vertex, 4> Square(const Look& look, const Vec3& right, const Vec3& up, const Vec3& sight) const;

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float cycleTime_ = 0;
    float owed_ = 0;  // Particles that are due but not yet emitted.
    bool emitting_ = false;
};

}  // namespace hm
