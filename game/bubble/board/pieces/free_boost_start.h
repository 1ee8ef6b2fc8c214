// FreeBoostStart: a panel's watch-a-video button shows only while a
// rewarded ad can be shown, checked each time the panel opens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace bubble {

class FreeBoostStart : public eng::Component {
    PG_COMPONENT(FreeBoostStart, eng::Component)

public:
    eng::Ptr<eng::GameObject> rewardButton;
    void OnEnable() override;
};

}  // namespace bubble
