// Plays a clip at start, or after a wait and then on a loop countdown;
// without loopCheck it removes itself after its first play.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class SoundPlayTime : public eng::Component {
    PG_COMPONENT(SoundPlayTime, eng::Component)
public:
    bool playOnAwake = false;
    bool loopCheck = false;
    float waitTime = 1;
    float loopWaitTime = 0;
    std::shared_ptr<eng::AudioClip> sound01;

    int plays() const { return plays_; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void PlayOnce();
    eng::Ptr<eng::AudioSource> source_;
    float started_ = 0;
    float countdown_ = 0;
    int plays_ = 0;
};
