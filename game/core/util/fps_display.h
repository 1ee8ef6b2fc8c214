// Frame-rate displays: ShowFPS draws "FPS:" and the rate in an immediate
// label; FpsToText writes a measured, optionally averaged and coloured rate
// into a canvas text.
#pragma once

#include <chrono>
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"

namespace eng {
class Text;
}

class ShowFPS : public eng::Component {
    PG_COMPONENT(ShowFPS, eng::Component)
public:
    float f_UpdateInterval = 0.5f;
    float fps() const { return fps_; }
    void OnStart() override;
    void OnUpdate() override;
    void OnGUI() override;

private:
    float lastInterval_ = 0;
    int frames_ = 0;
    float fps_ = 0;
};

class FpsToText : public eng::Component {
    PG_COMPONENT(FpsToText, eng::Component)
public:
    bool GroupSampling = true;
    int SampleSize = 20;
    eng::Ptr<eng::Text> TargetText;
    int UpdateTextEvery = 1;
    bool Smoothed = true;
    bool ForceIntResult = true;
    bool UseSystemTick = false;
    bool UseColors = true;
    eng::Color Good = eng::Color::green;
    eng::Color Okay = eng::Color::yellow;
    eng::Color Bad = eng::Color::red;
    float OkayBelow = 60;
    float BadBelow = 30;

    // The text and colour of a rate.
    static std::string RateText(float fps, bool forceInt);
    eng::Color RateColor(float fps) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    float Measure();
    std::vector<float> samples_;
    size_t next_ = 0;
    int frame_ = 0;
    float smoothDt_ = 0;
    std::deque<std::chrono::steady_clock::time_point> ticks_;
};
