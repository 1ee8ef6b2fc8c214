// Animation: a simple clip player. Each clip has its own speed (negative
// plays it backwards), layer and weight. Playing a clip stops the others of
// its layer; clips of different layers play together, the weight telling how
// much of a clip shows over the layers below. A clip's events call operations
// of the object's components by name as its time passes them, either way.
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

    // Starts the clip from its beginning (its end when its speed is negative)
    // and stops the other clips of its layer; false (and a warning) for an
    // unknown name.
    bool Play();
    bool Play(const std::string& name);
    // Plays the clip once the other way: from its end, events in reverse order.
    bool PlayBackward(const std::string& name);
    // The clip last started runs backward (by its speed or by PlayBackward).
    bool playingBackward() const;
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Seconds into the clip last started (0 when nothing plays).
    float time() const;
    // Seconds into a playing clip; 0 when it does not play.
    float GetTime(const std::string& name) const;

    // Per-clip settings; they persist over plays. Unknown names are ignored
    // (setters) or read as the defaults: speed 1, layer 0, weight 1.
    void SetSpeed(const std::string& name, float speed);
    float GetSpeed(const std::string& name) const;
    void SetLayer(const std::string& name, int layer);
    int GetLayer(const std::string& name) const;
    void SetWeight(const std::string& name, float weight);  // clamped to [0, 1]
    float GetWeight(const std::string& name) const;

    // Advances the playing clips (the animation step calls it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ClipState {
        AnimationClip clip;
        float speed = 1.0f;
        float direction = 1.0f;  // -1 for this play only (PlayBackward)
        int layer = 0;
        float weight = 1.0f;
        bool playing = false;
        bool firstStep = true;
        double time = 0;
        long long startSerial = 0;
    };
    ClipState* Find(const std::string& name);
    const ClipState* Find(const std::string& name) const;
    const ClipState* LastStarted() const;

    std::vector<ClipState> clips_;
    long long plays_ = 0;
};

}  // namespace eng
