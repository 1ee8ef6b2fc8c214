// ScrollCircle: a scroll rectangle of the canvas interface made into a
// round stick for the machines' work modes. Its content is the knob, held
// inside a circle; while it is dragged the knob's offset, scaled to -1..1,
// goes to the stick router every frame under the stick's id.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/scroll_rect.h"

class UIMachineControl;

class ScrollCircleVariable : public eng::Component {
    PG_COMPONENT(ScrollCircleVariable, eng::Component)
public:
    float Radius = 50.0f;
    bool IsAutoRadius = false;  // half the stick area's width
    int JoyStickId = 0;
    eng::Ptr<UIMachineControl> MachineUISet;
};

class ScrollCircle : public eng::ScrollRect {
    PG_COMPONENT(ScrollCircle, eng::ScrollRect)
public:
    eng::Ptr<ScrollCircleVariable> VariableSet;
    float m_Radius = 50.0f;
    bool IsDrag = false;

    glm::vec2 ForceVector() const { return m_ForceVector; }

    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(const eng::PointerEventData& e) override;
    void OnDrag(const eng::PointerEventData& e) override;
    void OnEndDrag(const eng::PointerEventData& e) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void EndStick();
    glm::vec2 m_ForceVector{0.0f};
};
