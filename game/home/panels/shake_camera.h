// A button's camera shake: one shake of the yard's rig "CameraOut" (or the
// living room's "CameraLiving") with this component's settings, deleted once
// it has faded out.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/rig/camera_shaker.h"

class ShakeCamera : public eng::Component {
    PG_COMPONENT(ShakeCamera, eng::Component)
public:
    float magn = 1.0f;
    float rough = 1.0f;
    float fadeIn = 0.1f;
    float fadeOut = 2.0f;
    glm::vec3 posInf{0.25f};
    glm::vec3 rotInf{1.0f};
    bool IsOut = true;
    eng::CameraShakePtr c;  // the running shake

    static constexpr const char* kYardRig = "CameraOut";
    static constexpr const char* kLivingRig = "CameraLiving";

    void Shake();
    void OnEnable() override;

private:
    eng::CameraShaker* Rig() const;
};
