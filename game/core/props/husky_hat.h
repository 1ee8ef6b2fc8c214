// The dogs' hats of the husky builds, shown or hidden by the saved switch
// "HuskyHat" (0 shown, 1 hidden), and the switch's button.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

class HuskyHat final : public eng::Component {
    PG_COMPONENT(HuskyHat, eng::Component)
public:
    std::vector<eng::Ptr<eng::GameObject>> Hats;  // both dogs'
    static eng::Ptr<HuskyHat> Instance;           // the enabled switch

    // Flips the saved switch and shows the hats by it.
    void Click();
    void OnEnable() override;

private:
    void Apply();
};

class HuskyUI final : public eng::Component {
    PG_COMPONENT(HuskyUI, eng::Component)
public:
    void Click();
};
