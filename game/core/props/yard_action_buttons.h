// The yard's row of action buttons and the progress bar of the timed play
// items, as the play items see them. The yard's own button control derives
// from this; until a yard has one, every call does nothing.
#pragma once

#include <string>

#include "engine/core/component.h"

class YardActionButtons : public eng::Component {
    PG_COMPONENT(YardActionButtons, eng::Component)
public:
    // "Item1".."Item4" hide the whole row; "Item5" all but the fifth button;
    // "Item5_1" the fifth button itself.
    virtual void HideButton(const std::string& name) { (void)name; }
    // Any item's name brings the whole row back.
    virtual void ShowButton(const std::string& name) { (void)name; }
    // The bar, shown full.
    virtual void ShowProgerss() {}
    virtual void HideProgerss() {}
    // 0..1 of the bar.
    virtual void SetProgress(float v) { (void)v; }
};
