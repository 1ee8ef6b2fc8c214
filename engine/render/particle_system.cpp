/*
 * Simulates particles on the CPU and draws each as a screen-aligned square of two triangles.
 * Advance is the heart: it ages and moves the live particles, removes the expired ones, then turns
 * elapsed time into new particles through Emit. Positions and velocities stay in the chosen
 * simulation space, and ToWorld converts them for wind, bounds and drawing. Play, Stop and Pause
 * only set the flags that Advance reads, apart from the optional clearing in Stop.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/internal/registry.h"
#include "engine/render/wind_zone.h"

namespace eng {

namespace {
std::uint32_t g_seedCounter = 0;
// Restarting the count makes systems created in the same order get the same random sequences
// again.
const bool g_resetSeeds = RegisterRunStaticReset([] { g_seedCounter = 0; });
constexpr float kGravity = -9.81f;
constexpr int kMaxParticlesCap = 100000;
}  // namespace

// The multiplier is odd, so different counter values give different seeds.
ParticleSystem::ParticleSystem() : rng_(0x9E3779B9u * (++g_seedCounter) + 1u) {
    render_internal::RegistryOf<ParticleSystem>().Add(this);
}
ParticleSystem::~ParticleSystem() { render_internal::RegistryOf<ParticleSystem>().Remove(this); }

const std::vector<ParticleSystem*>& ParticleSystem::Registered() {
    return render_internal::RegistryOf<ParticleSystem>().items();
}

float ParticleSystem::Uniform() {
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return (rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

// Resuming from a pause keeps the clock and the emission debt. A fresh start resets both but
// leaves particles that are still alive.
void ParticleSystem::Play() {
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const int cap = std::clamp(maxParticles, 0, kMaxParticlesCap);
    const bool world = simulationSpace == ParticleSystemSimulationSpace::World;
    // Picking the cosine evenly spreads directions evenly over the cone's area instead of crowding
    // them at the axis. At 25 degrees cosT runs from 1 down to about 0.906; at 0 every direction
    // is +z, at 180 the whole sphere is covered.
    const float cosMax = std::cos(glm::radians(std::clamp(shapeAngle, 0.0f, 180.0f)));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i) {
        // Uniform over the cone's cap of directions around +z.
        const float cosT = 1.0f - Uniform() * (1.0f - cosMax);
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = Uniform() * 6.2831853f;
        glm::vec3 dir(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
        Particle p;
        // In local space a particle starts at the origin heading around +z, and ToWorld applies
        // the transform later. In world space the transform is applied once here, so later moves
        // of the object leave the particle behind.
        if (world && transform()) {
            p.position = transform()->position();
            dir = transform()->rotation() * dir;
        }
        p.velocity = dir * startSpeed;
        p.startLifetime = p.remainingLifetime = std::max(startLifetime, 1e-4f);
        p.startSize = startSize;
        p.startColor = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float scaledDt, float unscaledDt) {
    const float dt = useUnscaledTime ? unscaledDt : scaledDt;
    // The negated test also turns away a dt that is not a number.
    if (paused_ || !(dt > 0)) return;
    glm::vec3 g(0, kGravity * gravityModifier, 0);
    // Local velocities need gravity in local axes, so that particles still fall along world -y
    // when the system is rotated.
    if (simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        g = glm::inverse(transform()->rotation()) * g;
    const bool windy = windInfluence != 0.0f && WindZone::Any();
    const bool local = simulationSpace == ParticleSystemSimulationSpace::Local && transform();
    const glm::quat toLocal = local ? glm::inverse(transform()->rotation()) : glm::quat(1, 0, 0, 0);
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += g * dt;
        if (windy) p.velocity += toLocal * (WindZone::Total(ToWorld(p.position)) * windInfluence) * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

    // Placed after the movement, so particles left by Stop(false) live on while nothing new is
    // emitted.
    if (!playing_) return;
    if (emitting_) {
        time_ += dt;
        if (emissionEnabled && emissionRate > 0) {
            // The fraction carries over between steps: 10 per second at 0.016 s adds 0.16, so the
            // seventh step reaches 1.12, emits one and keeps 0.12. The limit of 1e6 keeps the cast
            // to int in range. Particles that Emit refuses at the cap are not owed later.
            emitDebt_ += emissionRate * dt;
            const int n = static_cast<int>(std::min(emitDebt_, 1e6f));
            emitDebt_ -= float(n);
            Emit(n);
        }
        if (time_ >= duration) {
            // Wrapping keeps the excess: 5.02 with a duration of 5 becomes 0.02. A duration of 0
            // can't be wrapped, so emission ends even when looping.
            if (loop && duration > 0) time_ = std::fmod(time_, duration);
            else emitting_ = false;
        }
    }
    // A system that has finished emitting counts as playing until its last particle dies.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float seconds) {
    Play();
    while (seconds > 0) {
        // Small steps keep the motion close to that of normal frames: 0.12 s runs as 0.05, 0.05
        // and 0.02. Passing the step as both times makes useUnscaledTime irrelevant here.
        const float step = std::min(seconds, 0.05f);
        Advance(step, step);
        seconds -= step;
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

glm::vec3 ParticleSystem::ToWorld(const glm::vec3& p) const {
    if (simulationSpace == ParticleSystemSimulationSpace::World || !transform()) return p;
    const Transform* t = transform();
    // Particles follow the system's position and rotation, not its scale.
    return t->position() + t->rotation() * p;
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Bounds(transform()->position(), glm::vec3(std::abs(startSize)));
    Bounds b(ToWorld(particles_[0].position), glm::vec3(0));
    float size = 0;
    for (const auto& p : particles_) {
        b.Encapsulate(ToWorld(p.position));
        size = std::max(size, std::abs(p.startSize));
    }
    // The box so far encloses particle centres; half the largest size covers the squares around
    // them.
    b.extents += glm::vec3(size * 0.5f);
    return b;
}

void ParticleSystem::Collect(render_internal::DrawList& list) {
    if (particles_.empty()) return;
    const auto& view = list.view;
    const Color mat = sharedMaterial() ? sharedMaterial()->color : Color::white;
    const render_internal::Fog fog = render_internal::Fog::Current(view);
    const std::uint32_t first = list.BeginGroup();
    float depthSum = 0;
    int count = 0;
    for (const auto& p : particles_) {
        const glm::vec3 world = ToWorld(p.position);
        const glm::vec4 c = view.Clip(world);
        // Drops particles at or behind the eye, where dividing by w would fail, and those outside
        // the near and far planes.
        if (c.w <= 1e-6f || c.z < -c.w || c.z > c.w) continue;
        // The half size has a floor of 0.5, so distant particles still cover a pixel.
        const float half = std::max(0.5f, std::abs(p.startSize) * view.PixelsPerUnit(c) * 0.5f);
        if (half > 4096) continue;
        const PointF q = view.ToCanvas(c);
        const Rgba col = render_internal::ToRgba(fog.Apply(p.startColor * mat, world));
        const PointF a{q.x - half, q.y - half}, b{q.x + half, q.y - half}, d{q.x + half, q.y + half},
            e{q.x - half, q.y + half};
        // Through the depth buffer, so a big face sorted after the group
        // (the ground under falling dirt) never paints over particles in front of it.
        const float z = view.Depth(c);
        list.PushTriangle({{{a, col}, {b, col}, {d, col}}}, {z, z, z});
        list.PushTriangle({{{a, col}, {d, col}, {e, col}}}, {z, z, z});
        depthSum += z;
        ++count;
    }
    // The group is closed even if every particle was skipped, pairing the BeginGroup above; its
    // sort depth is the average of those drawn.
    list.EndGroup(first, count ? depthSum / count : 0.0f, true);
}

}  // namespace eng
