// The car's sounds: the engine's pitch follows the revolutions, the horn
// (and the air brake when it is let go), the siren, the crash and the
// gear-shift sounds.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/wheel_collider.h"

namespace walk {

class VehicleController;

class VehicleAudio : public eng::Component {
    PG_COMPONENT(VehicleAudio, eng::Component)
public:
    eng::Ptr<VehicleController> m_TruckController;
    eng::Ptr<eng::AudioSource> gearSource, hornSource, audioSource, vehicleBackingUp, specialSound;
    std::shared_ptr<eng::AudioClip> horn, airBrake, gearShiftClip;
    float gearVolume = 1.0f;
    float pitchMultiplier = 1.0f;
    float PitchMin = 0.4343f;
    float PitchMax = 1.7f;
    float crashVelocity = 10.0f;
    bool IsPlaySirenSound = true;
    bool IsAirBrake = false;
    eng::Ptr<eng::AudioSource> crashSound;

    void HornOn();
    void HornOff();
    void ChangeGear();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;
};

// The force between the two wheels of one axle, every physics step.
class AntiRoll : public eng::Component {
    PG_COMPONENT(AntiRoll, eng::Component)
public:
    eng::Ptr<eng::WheelCollider> WheelL, WheelR;
    float AntiRollValue = 3000.0f;

    // A wheel's share of its travel: 0 fully compressed, 1 in the air.
    static float Travel(const eng::WheelCollider& w);
    // The push each grounded wheel gets along its own up direction: both
    // wheels of the axle take the same signed push.
    static float Push(float travelL, float travelR, float antiRoll) { return -(travelL - travelR) * antiRoll; }
    void OnFixedUpdate() override;
};

}  // namespace walk
