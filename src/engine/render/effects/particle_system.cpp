/*
 * Runs a particle effect from its first burst to the quads that show it. Starting a cycle only
 * sets state; LateUpdate then moves the living particles, emits those that are due and raises
 * onStopped once nothing is left. Particles are stored in the object's space, or in world space
 * when `main.worldSpace` is set, and Looks brings both to world space. From there Submit builds
 * meshes or squares that face the camera, while DrawOverlay builds squares along fixed axes.
 */
#include "engine/render/effects/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/pipeline/draw_queue.h"
#include "engine/render/pipeline/render_world.h"
#include "engine/scene/scene_object.h"

namespace hm {

void ParticleSystem::Play() {
    WithChildren([](ParticleSystem& system) { system.StartCycle(); });
}

void ParticleSystem::Stop() {
    WithChildren([](ParticleSystem& system) {
        // Only a system that was emitting with no particle alive ends here; with some alive,
        // LateUpdate raises the signal when the last has gone. The flag falls before the signal,
        // so a handler may call Play again.
        const bool ends = system.emitting_ && system.particles_.empty();
        system.emitting_ = false;
        if (ends) system.onStopped.Emit();
    });
}

void ParticleSystem::Clear() {
    WithChildren([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::WithChildren(void (*act)(ParticleSystem&)) {
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
        if (system) act(*system);
    }
}

void ParticleSystem::OnEnable() {
    if (overlay) {
        AddOverlay(this);
    } else {
        Drawable::OnEnable();
    }
    // The generator's first numbers follow a small seed closely, so the count is scattered first.
    random_.seed(++Global<RenderWorld>().effectsStarted * 2654435761u);
    if (main.playOnAwake) StartCycle();
}

// Drops everything without raising onStopped, so an effect that is enabled again shows no old
// particles.
void ParticleSystem::OnDisable() {
    if (overlay) RemoveOverlay(this);
    Drawable::OnDisable();
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::StartCycle() {
    if (!IsLive()) return;
    emitting_ = true;
    cycleTime_ = 0;
    // The burst waits for the end of the frame: a pooled effect is placed only after it has been activated.
    owed_ = static_cast<float>(emission.burst);
}

void ParticleSystem::LateUpdate() {
    if (!IsPlaying()) return;
    const float seconds = main.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, so a new particle first shows at its starting point, with age
    // 0.
    Advance(seconds);
    if (emitting_) RunEmission(seconds);
    if (!IsPlaying()) onStopped.Emit();
}

void ParticleSystem::Advance(float seconds) {
    // World-space velocities already carry the object's scale, so gravity is scaled to match. In
    // local space it is turned into the object's axes, and Looks applies the scale later.
    const Vec3 gravity =
        main.worldSpace ? main.gravity * Object().WorldScale().y : glm::inverse(Object().Rotation()) * main.gravity;
    // The exponential makes the loss independent of the frame rate: with a drag of 1, a second
    // keeps about 0.37 of the speed, in one step or in sixty.
    const float kept = std::exp(-main.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    owed_ += emission.rate * seconds;
    cycleTime_ += seconds;
    if (cycleTime_ >= main.duration) {
        emitting_ = main.loop;
        cycleTime_ = 0;
        if (main.loop) owed_ += static_cast<float>(emission.burst);
    }
    // Fractions carry over: at 30 per second and frames of 0.02 s, 0.6 is due, then 1.2, so the
    // second frame emits 1 and keeps 0.2.
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    // What exceeds maxParticles is dropped, not owed, and a negative count emits nothing.
    Emit(std::min(count, main.maxParticles - ParticleCount()));
}

void ParticleSystem::Emit(int count) {
    for (; count > 0; --count) {
        const float around = Draw({0, glm::two_pi<float>()});
        const Vec3 spoke(std::cos(around), std::sin(around), 0);
        const auto leaning = [&](float degrees) {
            return spoke * std::sin(glm::radians(degrees)) + worldForward * std::cos(glm::radians(degrees));
        };

        Vec3 position(0);
        Vec3 direction = worldForward;
        switch (shape.kind) {
            case Shape::Kind::Sphere:
                // A cosine drawn evenly from -1 to 1 spreads the directions evenly over the
                // sphere; an evenly drawn angle would crowd the poles.
                direction = leaning(glm::degrees(std::acos(Draw({-1, 1}))));
                position = direction * Draw({0, shape.radius});
                break;
            case Shape::Kind::Cone: {
                // The root spreads the starts evenly over the disc, and the same value sets the
                // lean: a draw of 0.25 gives half the radius and half the angle.
                const float offCentre = std::sqrt(Draw({0, 1}));
                direction = leaning(shape.angle * offCentre);
                position = spoke * (shape.radius * offCentre);
                break;
            }
            case Shape::Kind::Box:
                for (int axis = 0; axis < 3; ++axis) position[axis] = shape.size[axis] * Draw({-0.5f, 0.5f});
                break;
            case Shape::Kind::Ring:
                direction = leaning(shape.angle);
                position = spoke * shape.radius;
                break;
        }

        Particle particle{position, direction * Draw(main.startSpeed), main.startColor, Draw(main.startSize)};
        particle.spin = Draw(main.spin);
        particle.angle = particle.spin == 0 ? 0 : Draw({0, 360});
        // Kept above 0 because Looks divides by it.
        particle.lifetime = std::max(Draw(main.startLifetime), 1e-3f);
        if (!main.palette.empty()) particle.color = particle.color * main.palette[random_() % main.palette.size()];
        // The scale is applied once, at birth, which is why Looks uses a scale of 1 for these
        // particles.
        if (main.worldSpace) {
            particle.position = Object().TransformPoint(particle.position);
            particle.velocity = glm::mat3(Object().LocalToWorld()) * particle.velocity;
            particle.size *= std::abs(Object().WorldScale().x);
        }
        particles_.push_back(particle);
    }
}

float ParticleSystem::Draw(MinMax range) {
    return Lerp(range.min, range.max, static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max()));
}

std::vector<ParticleSystem::Look> ParticleSystem::Looks() const {
    const Mat4 placement = main.worldSpace ? Mat4(1) : Object().LocalToWorld();
    const float scale = main.worldSpace ? 1 : std::abs(Object().WorldScale().x);
    std::vector<Look> looks;
    looks.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        // Stays below 1, since Advance has removed the particles that reached their lifetime.
        const float t = particle.age / particle.lifetime;
        const Color fade = colorOverLifetime.enabled ? colorOverLifetime.color.Evaluate(t) : Colors::white;
        looks.push_back({placement * Vec4(particle.position, 1), placement * Vec4(particle.velocity, 0),
                         particle.color * fade, particle.size * scale * Lerp(1.0f, main.endSizeFactor, t),
                         particle.angle});
    }
    return looks;
}

std::array<Vertex, 4> ParticleSystem::Square(const Look& look, const Vec3& right, const Vec3& up,
                                             const Vec3& sight) const {
    const float half = look.size / 2;
    const float cos = std::cos(glm::radians(look.angle));
    const float sin = std::sin(glm::radians(look.angle));
    Vec3 u = (right * cos + up * sin) * half;
    Vec3 v = (up * cos - right * sin) * half;
    // The cross product vanishes for a particle at rest or moving straight along the line of
    // sight, which then stays a plain square. Otherwise the angle is ignored and the length is the
    // size plus speed times stretchSeconds: 0.2 + 10 * 0.05 = 0.7.
    if (const Vec3 across = Normalized(glm::cross(look.velocity, sight)); stretchSeconds > 0 && across != Vec3(0)) {
        u = Normalized(look.velocity) * half + look.velocity * (stretchSeconds / 2);
        v = across * half;
    }
    const Color32 color = look.color;
    return {Vertex{look.position - u + v, -sight, {0, 0}, color}, Vertex{look.position + u + v, -sight, {1, 0}, color},
            Vertex{look.position + u - v, -sight, {1, 1}, color}, Vertex{look.position - u - v, -sight, {0, 1}, color}};
}

void ParticleSystem::Submit(DrawQueue& queue) {
    if (particles_.empty()) return;
    const Material& material = SharedMaterial() ? *materials.front() : queue.MaterialFor(nullptr);
    const View& eye = queue.Eye();
    std::vector<Vertex> quads;
    for (Look look : Looks()) {
        // Where the view is 10 units high, a minimum of 0.01 makes the particle at least 0.1 units
        // in size.
        look.size = std::max(look.size, minParticleSize * eye.HeightAt(look.position));
        if (mesh) {
            constexpr Vec3 tumblingAxis(0.6f, 0.64f, 0.48f);
            const Mat4 placed =
                glm::rotate(glm::translate(Mat4(1), look.position), glm::radians(look.angle), tumblingAxis);
            queue.AddMesh(*mesh, glm::scale(placed, Vec3(look.size)), material, sorting, look.color);
        } else {
            const auto square = Square(look, eye.right, eye.up, Normalized(look.position - eye.position));
            quads.insert(quads.end(), square.begin(), square.end());
        }
    }
    queue.AddQuads(quads, material, sorting);
}

void ParticleSystem::DrawOverlay(DrawList& list) {
    std::vector<Vertex2D> quads;
    for (const Look& look : Looks()) {
        // No camera is involved, so the squares lie along the world's axes and minParticleSize has
        // no part.
        for (const Vertex& corner : Square(look, worldRight, worldUp, worldForward)) {
            quads.push_back({corner.position, corner.uv, corner.color});
        }
    }
    const MaterialPtr material = SharedMaterial();
    list.AddQuads(material ? Paint{material->MainTexture().get(), material->blend == Blend::Additive} : Paint{}, quads);
}

}  // namespace hm
