// PanelMoveControl: keeps a scrolled panel between local heights -421 and
// 290; past either end the scroll stops and the panel is put back at it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/scroll_rect.h"

namespace bubble {

class PanelMoveControl : public eng::Component {
    PG_COMPONENT(PanelMoveControl, eng::Component)

public:
    static constexpr float kTop = 290.0f;
    static constexpr float kBottom = -421.0f;
    eng::Ptr<eng::ScrollRect> rect;

    void OnStart() override;
    void OnUpdate() override { MobileUpdate(); }
    void MobileUpdate();
};

}  // namespace bubble
