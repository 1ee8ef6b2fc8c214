/*
 * Plays clips by name from one list, in which each entry holds a clip with its settings and its
 * playback position. Play marks an entry as playing and stops the others of its layer, and Step
 * moves the playing entries on and fires the events they pass. Positions are kept in seconds and
 * turned into fractions of the clip length for the events. An increasing serial number, given out
 * by Play, tells which clip started last and whether a clip was started again during its own
 * events.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/internal/anim_system.h"
#include "engine/anim/internal/graph.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng {

// The pointer goes into clips_, so adding or removing a clip can leave it dangling. Look the name
// up again after anything that may run other code, as Step does.
Animation::ClipState* Animation::Find(const std::string& name) {
    for (auto& c : clips_)
        if (c.clip.name == name) return &c;
    return nullptr;
}

const Animation::ClipState* Animation::Find(const std::string& name) const {
    for (auto& c : clips_)
        if (c.clip.name == name) return &c;
    return nullptr;
}

void Animation::AddClip(AnimationClip c) {
    // Written as a negation so that a NaN length is caught too. Step divides by the length, so it
    // has to be above 0.
    if (!(c.length > 0)) {
        Log::Warning("Animation: clip \"" + c.name + "\" needs a length above 0; 1 s used");
        c.length = 1;
    }
    // Event times are fractions of the clip, not seconds: 0.5 in a 2 s clip is at 1 s.
    for (auto& e : c.events) e.time = std::clamp(e.time, 0.0f, 1.0f);
    if (ClipState* existing = Find(c.name)) {
        // Speed, layer, weight and position stay with the entry; only the clip itself is
        // exchanged.
        existing->clip = std::move(c);  // a playing clip plays on with the new one
        return;
    }
    clips_.push_back(ClipState{std::move(c)});
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(clips_, [&](const ClipState& c) { return c.clip.name == name; });
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    const ClipState* c = Find(name);
    return c ? &c->clip : nullptr;
}

float Animation::GetClipLength(const std::string& name) const {
    const AnimationClip* c = GetClip(name);
    return c ? c->length : 0.0f;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(const std::string& name) {
    ClipState* c = Find(name);
    if (!c) {
        Log::Warning("Animation on \"" + (gameObject() ? gameObject()->name : std::string("?")) + "\": no clip \"" +
                     name + "\"");
        return false;
    }
    // This loop also clears the chosen clip when it is already playing, and the lines below set it
    // going again from its start.
    for (auto& other : clips_)
        if (other.layer == c->layer) other.playing = false;
    c->playing = true;
    c->direction = 1.0f;
    c->time = c->speed < 0 ? c->clip.length : 0.0;
    c->firstStep = true;
    // Counting up first makes the earliest serial 1, so 0 means never played.
    c->startSerial = ++plays_;
    return true;
}

bool Animation::PlayBackward(const std::string& name) {
    if (!Play(name)) return false;
    // Play has already set the position for a forward run, so it is worked out again with the
    // direction included. With speed -1 the product is +1: the clip then starts at 0 and runs
    // forward.
    ClipState* c = Find(name);
    c->direction = -1.0f;
    c->time = c->speed * c->direction < 0 ? c->clip.length : 0.0;
    return true;
}

bool Animation::playingBackward() const {
    const ClipState* c = LastStarted();
    return c && c->speed * c->direction < 0;
}

// Only playing clips count. When the latest one stops, the answer falls back to the next latest
// that still plays on another layer.
const Animation::ClipState* Animation::LastStarted() const {
    const ClipState* last = nullptr;
    for (auto& c : clips_)
        if (c.playing && (!last || c.startSerial > last->startSerial)) last = &c;
    return last;
}

void Animation::Stop() {
    for (auto& c : clips_) c.playing = false;
}

void Animation::Stop(const std::string& name) {
    if (ClipState* c = Find(name)) c->playing = false;
}

bool Animation::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& c) { return c.playing; });
}

bool Animation::IsPlaying(const std::string& name) const {
    const ClipState* c = Find(name);
    return c && c->playing;
}

float Animation::time() const {
    const ClipState* last = LastStarted();
    return last ? static_cast<float>(last->time) : 0.0f;
}

float Animation::GetTime(const std::string& name) const {
    const ClipState* c = Find(name);
    return c && c->playing ? static_cast<float>(c->time) : 0.0f;
}

void Animation::SetSpeed(const std::string& name, float speed) {
    if (ClipState* c = Find(name)) c->speed = speed;
}
float Animation::GetSpeed(const std::string& name) const {
    const ClipState* c = Find(name);
    return c ? c->speed : 1.0f;
}
void Animation::SetLayer(const std::string& name, int layer) {
    if (ClipState* c = Find(name)) c->layer = layer;
}
int Animation::GetLayer(const std::string& name) const {
    const ClipState* c = Find(name);
    return c ? c->layer : 0;
}
void Animation::SetWeight(const std::string& name, float weight) {
    if (ClipState* c = Find(name)) c->weight = std::clamp(weight, 0.0f, 1.0f);
}
float Animation::GetWeight(const std::string& name) const {
    const ClipState* c = Find(name);
    return c ? c->weight : 1.0f;
}

void Animation::Step(float dt) {
    // Names first: an event may add, replace or remove clips.
    std::vector<std::string> names;
    for (auto& c : clips_)
        if (c.playing) names.push_back(c.clip.name);
    // Each name is looked up anew, because events of an earlier clip may have stopped or removed
    // this one.
    for (const std::string& name : names) {
        ClipState* c = Find(name);
        if (!c || !c->playing) continue;
        // The events get a copy, since one of them may replace or remove the clip while they are
        // being fired.
        const AnimationClip copy = c->clip;
        const double length = copy.length;
        const double from = c->time / length;
        // A negative dt counts as 0; running backward comes from speed and direction alone.
        c->time += static_cast<double>(std::max(0.0f, dt)) * c->speed * c->direction;
        const double to = c->time / length;
        const bool first = c->firstStep;
        c->firstStep = false;
        const long long serial = c->startSerial;
        // A 2 s clip at 1.9 s stepped by 0.2 s goes from 0.95 to 1.05 and ends. The last test
        // keeps a clip that has just started at 0 alive through a step of zero length.
        const bool ended = !copy.loop && (to >= 1.0 || to <= 0.0) && to != from;
        if (to >= from) {
            anim::FireClipEvents(gameObject(), copy, from, copy.loop ? to : std::min(to, 1.0), first);
        } else {
            // Backwards: the events between the two times, the start included on the first step.
            anim::FireClipEvents(gameObject(), copy, copy.loop ? to : std::max(to, 0.0), from, first);
        }
        c = Find(name);  // the events may have changed the list
        // An event may have started this same clip again. Its serial then differs, and the new run
        // must not be stopped by the end of the old one.
        if (ended && c && c->playing && c->startSerial == serial) c->playing = false;
    }
}

void Animation::OnEnable() {
    anim::Register(this);
    // The lookup comes first so that a default clip that was never added is passed over without
    // the warning Play would log.
    if (playAutomatically && !clip.empty() && GetClip(clip)) Play(clip);
}

void Animation::OnDisable() {
    anim::Unregister(this);
    // Nothing resumes after a disable; speed, layer and weight are kept for the next Play.
    Stop();
}

void Animation::OnDestroy() { anim::Unregister(this); }

}  // namespace eng
