// The elapsed-time display "Time : N" of a line-drawing level, counting whole
// seconds from its start.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace GameDrawLine {

class Timer2 : public eng::Component {
    PG_COMPONENT(Timer2, eng::Component)
public:
    eng::Ptr<eng::Text> uiText;  // the text on the same object when not set
    bool isRunning = false;
    static inline int timeInSeconds = 0;

    void Start();
    void Stop();
    void ApplyTime();
    eng::Routine Wait();

    void OnCreate() override;

private:
    eng::RoutineHandle wait_;
};

}  // namespace GameDrawLine
