// TimeShowControl: the timer ring of a timed level. It counts up to the
// level's time once, then shows the seconds left; eight segments light by
// the share of time left.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/routines/routine.h"
#include "engine/ui/ui_label.h"

namespace bubble {

class TimeShowControl : public eng::Component {
    PG_COMPONENT(TimeShowControl, eng::Component)

public:
    static constexpr int kSegments = 8;
    eng::Ptr<eng::UILabel> text_num;
    std::array<eng::Ptr<eng::GameObject>, kSegments> image_list{};
    int current_num = 0, last_num = -1, last_ban_num = -1;
    bool time_start = false, time_is = false;
    float time = 0.0f;
    // Shown only while a timed level is played.
    bool onlyInTimedLevels = false;

    // Lit segments for n seconds of a level time: the smallest k with
    // n <= (time / 8)·k, 8 when none, 0 at n <= 0.
    static int LitSegments(int n, int levelTime);

    void OnStart() override;
    void OnUpdate() override;
    void changeBanVisible(int lit);
    eng::Routine BanAnimation();
};

}  // namespace bubble
