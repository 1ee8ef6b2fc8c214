// Particles emitted in a cone along the transform's forward axis, moved by
// their velocity and gravity, and drawn as small squares. Simulated with the
// frame's animation step (headless too), with its own random numbers so it
// leaves the game's random sequence alone.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace eng {

enum class ParticleSystemSimulationSpace { Local, World };

class ParticleSystem : public Renderer {
    PG_COMPONENT(ParticleSystem, Renderer)
public:
    struct Particle {
        glm::vec3 position{0.0f};  // in the simulation space
        glm::vec3 velocity{0.0f};
        float startLifetime = 0;
        float remainingLifetime = 0;
        float startSize = 0;
        Color startColor;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    // Settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float gravityModifier = 0.0f;
    // How strongly wind zones push the particles; 0 leaves them alone.
    float windInfluence = 0.0f;
    int maxParticles = 1000;
    float emissionRate = 10.0f;  // particles per second while emitting
    bool emissionEnabled = true;
    float shapeAngle = 25.0f;    // half-angle of the emission cone, degrees
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;

    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Pause() { paused_ = true; }
    void Clear() { particles_.clear(); }
    // Emits now, playing or not (up to maxParticles).
    void Emit(int count);
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Copies the live particles into `out`; returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;

    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;

    // --- engine bookkeeping ------------------------------------------------
    void Advance(float scaledDt, float unscaledDt);
    static const std::vector<ParticleSystem*>& Registered();

private:
    glm::vec3 ToWorld(const glm::vec3& p) const;
    float Uniform();

    std::vector<Particle> particles_;
    bool playing_ = false, paused_ = false, emitting_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::uint32_t rng_;
};

}  // namespace eng
