/*
 * Shakes are noise scaled by magnitude and a fade level, and each rig adds up its own. Every late
 * update advances the rig's shakes, drops the finished ones and writes rest pose plus offset.
 * Since the offset is added to the stored rest pose and not to the current one, it doesn't build
 * up over frames.
 */
#include "engine/rig/camera_shaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace eng {

namespace {

// A lattice gradient in -1..1 from an integer point and a seed.
float Gradient(int i, unsigned seed) {
    // Unsigned arithmetic, so the overflow wraps by definition and a negative lattice point hashes
    // as well as a positive one.
    unsigned h = static_cast<unsigned>(i) * 374761393u + seed * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits map 0 to -1 and 65535 to 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

// Smooth 1-D gradient noise, about -1..1, zero on the lattice points.
float Noise(float x, unsigned seed) {
    const float fl = std::floor(x);
    const int i = static_cast<int>(fl);
    const float f = x - fl;
    const float a = Gradient(i, seed) * f;
    const float b = Gradient(i + 1, seed) * (f - 1.0f);
    // The blend has zero slope at both ends, so neighbouring cells join without a kink. Halfway
    // between gradients 1 and -1, a and b are both 0.5 and the result is 1, the peak.
    const float s = f * f * (3.0f - 2.0f * f);
    return 2.0f * (a + (b - a) * s);
}

}  // namespace

// --- CameraShakeInstance -------------------------------------------------------------

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeIn, float fadeOut, bool sustain,
                                         unsigned seed)
    : Magnitude(magnitude), Roughness(roughness), sustain_(sustain), seed_(seed) {
    // Start the noise away from a lattice point, so the first frames move.
    tick_ = 0.37f + static_cast<float>(seed % 97u);
    // Kept for UpdateShake, which starts a one-shot's fade-out when its fade-in completes.
    fadeOutAfterIn_ = fadeOut;
    if (fadeIn > 0) {
        StartFadeIn(fadeIn);
    } else {
        fade_ = 1.0f;
        if (!sustain_) StartFadeOut(fadeOut);
    }
}

// The rates are tested before the level: a shake that has just begun to fade in still has level 0
// and would otherwise count as inactive and be dropped. Each start method zeroes the other rate,
// so the two are not set together.
CameraShakeInstance::State CameraShakeInstance::CurrentState() const {
    if (fadeInRate_ > 0) return State::FadingIn;
    if (fadeOutRate_ > 0) return State::FadingOut;
    if (fade_ <= 0.0f) return State::Inactive;
    return State::Sustained;
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    fadeInRate_ = 0;
    if (seconds <= 0) {
        fade_ = 0;
        fadeOutRate_ = 0;
        return;
    }
    // The rate covers the full range from the current level: fading out over 2 seconds from level
    // 0.5 takes 1 second.
    fadeOutRate_ = 1.0f / seconds;
}

void CameraShakeInstance::StartFadeIn(float seconds) {
    fadeOutRate_ = 0;
    if (seconds <= 0) {
        fade_ = 1.0f;
        fadeInRate_ = 0;
        return;
    }
    fadeInRate_ = 1.0f / seconds;
}

glm::vec3 CameraShakeInstance::UpdateShake(float dt) {
    if (fadeInRate_ > 0) {
        fade_ += dt * fadeInRate_;
        if (fade_ >= 1.0f) {
            fade_ = 1.0f;
            fadeInRate_ = 0;
            if (!sustain_) StartFadeOut(fadeOutAfterIn_);
        }
    } else if (fadeOutRate_ > 0) {
        fade_ -= dt * fadeOutRate_;
        if (fade_ <= 0.0f) {
            fade_ = 0.0f;
            fadeOutRate_ = 0;
        }
    }
    // Rougher shakes run through the noise faster; a weak shake also slows down.
    tick_ += dt * Roughness * (0.5f + 0.5f * fade_) * 4.0f;
    // One tick with three seeds gives each axis its own noise, so they don't move in step.
    const glm::vec3 n(Noise(tick_, seed_), Noise(tick_, seed_ + 1013u), Noise(tick_, seed_ + 2029u));
    return n * Magnitude * fade_;
}

// --- CameraShaker -----------------------------------------------------------------------

CameraShaker* CameraShaker::GetInstance(const std::string& name) {
    for (CameraShaker* rig : FindObjectsOfType<CameraShaker>(true))
        if (!rig->state().destroyQueued && rig->RigName() == name) return rig;
    return nullptr;
}

const std::string& CameraShaker::RigName() const { return rigName.empty() ? gameObject()->name : rigName; }

void CameraShaker::OnCreate() { TakeRestPose(); }

// Call it while no shake is offsetting the object; otherwise the offset becomes part of the rest
// pose.
void CameraShaker::TakeRestPose() {
    RestPosition = transform()->localPosition();
    RestRotation = transform()->localRotation();
}

CameraShakePtr CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeInTime, fadeOutTime, false, nextSeed_);
    // Each shake gets another seed, so shakes started together don't trace the same path.
    nextSeed_ += 7919u;
    // The caller shares ownership, so its handle stays valid after the rig drops the shake, though
    // the rig no longer advances it.
    shakes_.push_back(shake);
    return shake;
}

CameraShakePtr CameraShaker::StartShake(float magnitude, float roughness, float fadeInTime) {
    auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeInTime, 0.0f, true, nextSeed_);
    nextSeed_ += 7919u;
    shakes_.push_back(shake);
    return shake;
}

void CameraShaker::StopAll() {
    shakes_.clear();
    ApplyRest();
}

void CameraShaker::ApplyRest() {
    transform()->SetLocalPosition(RestPosition);
    transform()->SetLocalRotation(RestRotation);
}

void CameraShaker::OnLateUpdate() {
    // With no shakes the transform is left alone, and other code may move it.
    if (shakes_.empty()) return;
    const float dt = Time::deltaTime();
    glm::vec3 position(0.0f);
    glm::vec3 rotation(0.0f);
    for (const CameraShakePtr& s : std::vector<CameraShakePtr>(shakes_)) {
        const glm::vec3 n = s->UpdateShake(dt);
        position += n * s->PositionInfluence;
        rotation += n * s->RotationInfluence;
    }
    // Erased after summing, so the frame that drops the last shake still writes the pose below;
    // its level is 0 by then, which leaves the object exactly at rest.
    std::erase_if(shakes_, [](const CameraShakePtr& s) {
        return s->DeleteOnInactive && s->CurrentState() == CameraShakeInstance::State::Inactive;
    });
    transform()->SetLocalPosition(RestPosition + position);
    // The offset is multiplied on the right, so it turns about the rest pose's own axes.
    transform()->SetLocalRotation(RestRotation * glm::quat(glm::radians(rotation)));
}

}  // namespace eng
