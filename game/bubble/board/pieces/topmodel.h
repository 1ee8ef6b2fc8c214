// Topmodel: a passing piece of the scene that removes itself once its show
// is over (bound to an animation event or a tween's completion).
#pragma once

#include "engine/core/component.h"

namespace bubble {

class Topmodel : public eng::Component {
    PG_COMPONENT(Topmodel, eng::Component)

public:
    void complete();
};

}  // namespace bubble
