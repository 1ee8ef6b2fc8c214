// A plain blink on one blend shape, every 4 s (after a wait of 0 or 1 s);
// the pet controller holds it while the pet sleeps.
#pragma once

#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "game/core/pet/pet_eyes.h"

namespace eng {
class SkinnedMeshRenderer;
}

class RandomEye : public PetEyes {
    PG_COMPONENT(RandomEye, PetEyes)
public:
    eng::Ptr<eng::SkinnedMeshRenderer> BlendShapes;
    int CurrentEyeIndex = 0;  // the closed-eye shape

    void Pause() override;
    void Resume() override;
    void SetEyeBlink();

    void OnDisable() override;

private:
    eng::Routine Blink(float wait);
    void Weight(float w);
};
