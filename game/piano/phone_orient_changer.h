// Holds the screen in one orientation while its scene lives and gives back
// the orientation found when it woke once it is destroyed.
#pragma once

#include "engine/core/component.h"
#include "engine/input/input.h"

class PhoneOrientChanger : public eng::Component {
    PG_COMPONENT(PhoneOrientChanger, eng::Component)

public:
    // Settings.
    eng::ScreenOrientation _OrientationTarget = eng::ScreenOrientation::LandscapeLeft;
    // Overwritten on waking: what is restored is always what was found then.
    eng::ScreenOrientation _OrientationSaved = eng::ScreenOrientation::AutoRotation;

    void OnCreate() override;
    void OnDestroy() override;
};
