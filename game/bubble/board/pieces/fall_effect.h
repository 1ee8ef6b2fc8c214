// FallEffect: lets a bubble drop off the board under 2D physics. It keeps a
// body and a collider while it falls; the pots below catch it, and a bubble
// that gets past them leaves play once it is below the screen, so no fall
// runs for ever; one that comes to rest anywhere but in a pot bursts.
#pragma once

#include "engine/core/component.h"

namespace bubble {

// Below this world height a falling or thrown ball is out of sight for good.
inline constexpr float kFallRemoveBelowY = -900.0f;

class FallEffect : public eng::Component {
    PG_COMPONENT(FallEffect, eng::Component)

public:
    static constexpr float kGravityScale = 60.0f;
    // A thrown ball already has its body and push: only the end below the
    // screen applies.
    bool keepBody = false;

    // Makes sure there is a solid circle collider and sets its radius.
    void SetCollidRange(float radiusTemp);

    void OnStart() override;
    void OnUpdate() override;

    // A fall slower than this (units a second) for this long has come to rest.
    static constexpr float kRestSpeed = 30.0f;
    static constexpr float kRestSeconds = 1.0f;

private:
    void MakeBody();
    void EndFall(bool burst);
    float restingFor_ = 0.0f;
};

}  // namespace bubble
