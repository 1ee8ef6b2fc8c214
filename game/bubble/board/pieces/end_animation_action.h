// EndAnimationAction: a panel that closes itself at the end of its show
// (bound to an animation event or a button), only while its image shows.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/graphic.h"

namespace bubble {

class EndAnimationAction : public eng::Component {
    PG_COMPONENT(EndAnimationAction, eng::Component)

public:
    eng::Ptr<eng::Image> parentImage;

    void OnStart() override;
    void closeAnimationPanel();
};

}  // namespace bubble
