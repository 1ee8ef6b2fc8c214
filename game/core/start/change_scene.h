// An object (with a collider) that loads a named scene when it is touched;
// touches that land on an interface element are ignored.
#pragma once

#include <string>

#include "engine/core/component.h"

class ChangeScene : public eng::Component {
    PG_COMPONENT(ChangeScene, eng::Component)

public:
    std::string SceneName;

    void OnMouseDown() override;
};
