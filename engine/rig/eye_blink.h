// The eye randomiser of a face: blinks at random intervals by driving one
// blend shape of the face mesh (weight 100 while the lids are shut). It is
// the stand-in for a face-animation package's eye randomiser; only the blink
// switch is here so far.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {

class SkinnedMeshRenderer;

class EyeBlinkRandomizer : public Component {
    PG_COMPONENT(EyeBlinkRandomizer, Component)
public:
    EyeBlinkRandomizer();

    Ptr<SkinnedMeshRenderer> face;  // may be empty: the blink is only timed
    int blinkShape = -1;            // blend shape of shut lids; -1 none
    float minInterval = 2.0f;       // seconds between blinks
    float maxInterval = 6.0f;
    float blinkDuration = 0.15f;

    bool blinkEnabled() const { return enabled_; }
    // Switching off in the middle of a blink opens the lids at once, so a
    // caller that shuts them right after (sleep) keeps them shut.
    void SetBlinkEnabled(bool on);
    bool eyesShut() const { return shut_; }

    void OnUpdate() override;
    void OnDisable() override;

private:
    float NextInterval();
    void Shut(bool shut);

    bool enabled_ = true;
    bool shut_ = false;
    float timer_ = 0;
    std::uint32_t rng_;
};

}  // namespace eng
