// The logo screen: after a few seconds it loads the scene "Main".
#pragma once

#include "engine/core/component.h"

namespace GameDrawLine {

class Logo : public eng::Component {
    PG_COMPONENT(Logo, eng::Component)
public:
    static constexpr const char* kMainScene = "Main";
    float sleepTime = 5.0f;

    void LoadMainScene();
    void OnStart() override { Invoke("LoadMainScene", sleepTime); }
};

}  // namespace GameDrawLine
