// Animation: a simple clip player. One clip plays at a time; its events call
// operations of the object's components by name as its time passes them.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/component.h"

namespace eng {

class Animation : public Component {
    PG_COMPONENT(Animation, Component)
public:
    Animation() { state().ticks = false; }

    std::string clip;               // the default clip
    bool playAutomatically = true;  // plays `clip` when enabled

    void AddClip(AnimationClip c);  // replaces a clip of the same name
    void RemoveClip(const std::string& name);
    const AnimationClip* GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    float GetClipLength(const std::string& name) const;  // 0 when absent

    // Starts the clip from its beginning; false (and a warning) for an unknown name.
    bool Play();
    bool Play(const std::string& name);
    // Plays the clip from its end back to its start: time() counts down and
    // the events come in reverse order.
    bool PlayBackward(const std::string& name);
    bool playingBackward() const { return backward_ && !playing_.empty(); }
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const { return !playing_.empty(); }
    bool IsPlaying(const std::string& name) const { return !playing_.empty() && playing_ == name; }
    // Seconds into the playing clip (from its start, also when backward).
    float time() const;

    // Advances the playing clip (the animation step calls it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<AnimationClip> clips_;
    std::string playing_;
    double time_ = 0;
    bool firstStep_ = true;
    bool backward_ = false;
};

}  // namespace eng
