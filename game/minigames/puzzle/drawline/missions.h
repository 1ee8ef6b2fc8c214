// The mission list screen: loads the saved progress and shows each mission's
// lock (a locked mission's button takes no press).
#pragma once

#include "engine/core/component.h"

namespace GameDrawLine {

class Missions : public eng::Component {
    PG_COMPONENT(Missions, eng::Component)
public:
    static constexpr const char* kLockName = "Lock";
    bool enableLockFeature = true;

    void OnCreate() override;
};

}  // namespace GameDrawLine
