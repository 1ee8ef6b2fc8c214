#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/internal/anim_system.h"
#include "engine/anim/internal/graph.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng {

void Animation::AddClip(AnimationClip c) {
    if (!(c.length > 0)) {
        Log::Warning("Animation: clip \"" + c.name + "\" needs a length above 0; 1 s used");
        c.length = 1;
    }
    for (auto& e : c.events) e.time = std::clamp(e.time, 0.0f, 1.0f);
    for (auto& existing : clips_)
        if (existing.name == c.name) {
            existing = std::move(c);
            return;
        }
    clips_.push_back(std::move(c));
}

void Animation::RemoveClip(const std::string& name) {
    if (playing_ == name) Stop();
    std::erase_if(clips_, [&](const AnimationClip& c) { return c.name == name; });
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

float Animation::GetClipLength(const std::string& name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length : 0.0f;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
    if (!GetClip(name)) {
        Log::Warning("Animation on \"" + (gameObject() ? gameObject()->name : std::string("?")) + "\": no clip \"" +
                     name + "\"");
        return false;
    }
    playing_ = name;
    time_ = 0;
    firstStep_ = true;
    backward_ = false;
    return true;
}

bool Animation::PlayBackward(const std::string& name) {
    if (!Play(name)) return false;
    backward_ = true;
    return true;
}

float Animation::time() const {
    const AnimationClip* c = backward_ ? GetClip(playing_) : nullptr;
    if (!c) return static_cast<float>(time_);
    return static_cast<float>(std::max(0.0, static_cast<double>(c->length) - time_));
}

void Animation::Stop() {
    playing_.clear();
    time_ = 0;
    backward_ = false;
}

void Animation::Stop(const std::string& name) {
    if (playing_ == name) Stop();
}

void Animation::Step(float dt) {
    const AnimationClip* c = GetClip(playing_);
    if (!c) return;
    double from = time_ / c->length;
    time_ += std::max(0.0f, dt);
    double to = time_ / c->length;
    bool first = firstStep_;
    firstStep_ = false;
    std::string name = playing_;
    AnimationClip copy = *c;  // an event may replace or remove the clip
    // Backward is forward through the mirrored clip: an event at t fires at 1 - t.
    if (backward_) {
        for (auto& ev : copy.events) ev.time = 1.0f - ev.time;
        std::reverse(copy.events.begin(), copy.events.end());
    }
    anim::FireClipEvents(gameObject(), copy, from, copy.loop ? to : std::min(to, 1.0), first);
    if (!copy.loop && to >= 1.0 && playing_ == name && time_ >= copy.length) Stop();
}

void Animation::OnEnable() {
    anim::Register(this);
    if (playAutomatically && !clip.empty() && GetClip(clip)) Play(clip);
}

void Animation::OnDisable() {
    anim::Unregister(this);
    Stop();
}

void Animation::OnDestroy() { anim::Unregister(this); }

}  // namespace eng
