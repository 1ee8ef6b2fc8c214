// VehicleDamageEffect: the smoke and fire of a dented car. Fire throws the
// pet out of the car it drives and marks the car as burning until a repair
// (the HUD's repair panel) resets it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioSource;
class GameObject;
class Transform;
}  // namespace eng

class VehicleDamageEffect : public eng::Component {
    PG_COMPONENT(VehicleDamageEffect, eng::Component)
public:
    static constexpr const char* kSmokeTemplate = "CarEffects/VehicleSmoke";
    static constexpr const char* kFireTemplate = "CarEffects/VehicleFire";

    eng::Ptr<eng::GameObject> referenceObject;
    eng::Ptr<eng::GameObject> smoke, fire;
    eng::Ptr<eng::GameObject> vehicle;
    eng::Ptr<eng::AudioSource> fireAudio;
    bool onFire = false;

    void AddSmokeOrFire(const std::string& aType);
    void ResetState();
    static eng::GameObject* FindChild(eng::GameObject* go, const std::string& aName);
    static void ResetToParent(eng::Transform* t, eng::GameObject* aParent);

private:
    eng::GameObject* MakeEffect(const char* path);
    void ThrowOutDriver();
};
