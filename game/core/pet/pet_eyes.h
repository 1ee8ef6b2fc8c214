// What the pet controller asks of a model's own blink driver (RandomEye of
// the faces): hold the blink while the pet sleeps, and let it go again.
#pragma once

#include "engine/core/component.h"

class PetEyes : public eng::Component {
    PG_COMPONENT(PetEyes, eng::Component)
public:
    virtual void Pause() {}
    virtual void Resume() {}
};
