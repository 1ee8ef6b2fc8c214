// A back button of the screens: loads its scene, or, when it leaves the
// application, asks first in the dialog "ExitConfirmDialog".
#pragma once

#include <string>

#include "engine/core/component.h"

namespace GameDrawLine {

class EscapeEvent : public eng::Component {
    PG_COMPONENT(EscapeEvent, eng::Component)
public:
    static constexpr const char* kConfirmDialogName = "ExitConfirmDialog";

    std::string sceneName;
    bool leaveTheApplication = false;

    void OnEscapeClick();

private:
    bool loading_ = false;  // one load at a time
};

}  // namespace GameDrawLine
