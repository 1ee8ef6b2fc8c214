/*
 * Turns a drag on a scroll area into a stick deflection. OnDrag pulls the content back inside
 * m_Radius and stores its offset as a fraction, OnUpdate sends that fraction on while IsDrag
 * holds, and EndStick zeroes it and reports the end of the drag.
 */
#include "game/walk/flow/scroll_circle.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "game/walk/flow/ui_machine_control.h"

void ScrollCircle::OnCreate() {
    if (!VariableSet) VariableSet = GetComponent<ScrollCircleVariable>();
}

void ScrollCircle::OnStart() {
    m_ForceVector = glm::vec2(0.0f);
    if (VariableSet && VariableSet->IsAutoRadius) {
        const eng::RectTransform* rt = GetComponent<eng::RectTransform>();
        m_Radius = rt ? rt->rect().width / 2 : 0.0f;
    } else if (VariableSet) {
        m_Radius = VariableSet->Radius;
    }
    // A zero-width area would divide by zero below.
    m_Radius = std::max(m_Radius, 1.0f);
}

void ScrollCircle::OnBeginDrag(const eng::PointerEventData& e) {
    ScrollRect::OnBeginDrag(e);
    IsDrag = true;
}

void ScrollCircle::OnDrag(const eng::PointerEventData& e) {
    // The base class goes first; the clamp corrects the position it leaves.
    ScrollRect::OnDrag(e);
    if (!content) return;
    glm::vec2 p = content->anchoredPosition;
    // With m_Radius 50, an offset of (60, 80) has length 100 and is pulled back to (30, 40),
    // giving a force of (0.6, 0.8). The length test also keeps a zero offset away from normalize.
    if (glm::length(p) > m_Radius) p = glm::normalize(p) * m_Radius;
    content->anchoredPosition = p;
    m_ForceVector = p / m_Radius;
}

void ScrollCircle::OnEndDrag(const eng::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    EndStick();
}

void ScrollCircle::OnUpdate() {
    if (IsDrag && VariableSet && VariableSet->MachineUISet)
        VariableSet->MachineUISet->JoyStick(VariableSet->JoyStickId, m_ForceVector);
}

void ScrollCircle::OnDisable() {
    // Hidden mid-drag: the machine must not keep the last deflection.
    if (IsDrag) EndStick();
}

void ScrollCircle::EndStick() {
    m_ForceVector = glm::vec2(0.0f);
    IsDrag = false;
    if (VariableSet && VariableSet->MachineUISet) VariableSet->MachineUISet->JoyStickEnd(VariableSet->JoyStickId);
}
