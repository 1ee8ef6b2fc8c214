// A handle to a running tween, and sequences of tweens.
//
// A Tween is a small value that names a live tween; once the tween has ended
// (completed with auto-kill, killed, or its target destroyed) every call on
// the handle does nothing and the queries answer "not active". Setters chain:
//
//     tween::Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f)
//         .OnComplete([this] { Arrived(); });
//
// Timing: a tween made during a frame first advances on the next frame, by
// that frame's scaled delta (or unscaled one with SetUpdate(true)) times its
// own time scale. Start values are read when the tween starts, after its
// delay. Settings that shape the tween (loops, relative, speed-based, path
// options) count when set before it starts; ease, time scale and callbacks
// may change at any time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/ease.h"

namespace eng {

class Object;

enum class LoopType {
    Restart,      // each pass starts again from the start value
    Yoyo,         // every other pass runs backward
    Incremental,  // each pass continues from where the last one ended
};

enum class PathType { Linear, CatmullRom };

// A set of axes (per-axis locks of paths).
enum class Axis : unsigned { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
constexpr Axis operator|(Axis a, Axis b) { return Axis(unsigned(a) | unsigned(b)); }
constexpr bool HasAxis(Axis set, Axis a) { return (unsigned(set) & unsigned(a)) != 0; }

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    // Used by the builders; game code gets handles from them.
    explicit Tween(std::uint64_t handle) : id_(handle) {}

    // --- settings (chain) ------------------------------------------------
    Tween& SetEase(Ease ease);                // default Ease::OutQuad (sequences: Linear)
    Tween& SetDelay(float seconds);           // once, before the first pass
    // count passes; -1 loops forever. Restart by default.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The duration argument becomes a speed: units (degrees for rotations)
    // per second.
    Tween& SetSpeedBased(bool on = true);
    // Runs on unscaled time, so it keeps going at time scale 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool on = true);
    // Values are written rounded to whole numbers.
    Tween& SetSnapping(bool on = true);
    // On by default: a completed tween is killed. Off keeps it for Restart.
    Tween& SetAutoKill(bool on);
    Tween& SetId(std::string id);
    // The tween dies with its target; builders set it to what they drive.
    Tween& SetTarget(Object* target);
    // Playback speed of this tween (1 normal; negative reads as 0).
    Tween& SetTimeScale(float scale);

    // Path tweens only (ignored by others).
    // Turns the object to look at the point this fraction of the whole path
    // ahead (0 = no orientation).
    Tween& SetLookAhead(float fraction);
    // Rotation about these axes keeps its start value.
    Tween& SetLockRotation(Axis axes);
    // Position along these axes keeps its start value.
    Tween& SetLockPosition(Axis axes);

    // --- callbacks -------------------------------------------------------
    Tween& OnStart(Callback fn);         // once, when it starts after its delay
    Tween& OnUpdate(Callback fn);        // after every advance
    Tween& OnStepComplete(Callback fn);  // at the end of every pass
    Tween& OnComplete(Callback fn);      // at the end of the last pass
    Tween& OnKill(Callback fn);          // when killed (also by auto-kill)
    // Path tweens: waypoint index reached, in order, every index once per
    // pass; 0 is the start position, 1 the first given point.
    Tween& OnWaypointChange(std::function<void(int)> fn);

    // --- control ---------------------------------------------------------
    void Pause();
    void Play();
    void TogglePause();
    // From the start again (a completed tween too when auto-kill is off).
    void Restart(bool includeDelay = true);
    // Jumps to the end value and fires OnComplete; an endless tween ends
    // its current pass.
    void Complete();
    // Ends the tween; with complete it first jumps to the end (OnComplete
    // fires), without it the value stays where it is and no completion runs.
    void Kill(bool complete = false);
    // Jumps to a time (seconds from the start of the first pass, loops
    // included) without firing per-step callbacks; landing on the end
    // completes. Pauses unless andPlay.
    void Goto(float seconds, bool andPlay = false);

    // --- queries ---------------------------------------------------------
    bool IsActive() const;    // alive: not killed, target not gone
    bool IsPlaying() const;   // active, not paused, not complete
    bool IsComplete() const;  // reached the end (kept when auto-kill is off)
    // Seconds of one pass, or of all passes (endless: infinity). A
    // speed-based tween knows its duration once started (0 before).
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay, of all passes or of the current one.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    float timeScale() const;

    std::uint64_t handle() const { return id_; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

protected:
    std::uint64_t id_ = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween. Add to it
// before it starts; added tweens must not have started and are then driven
// by the sequence only (their own delay counts inside it; endless loops count
// once; speed-based tweens cannot join).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t handle) : Tween(handle) {}

    Sequence& Append(Tween t);                   // after everything so far
    Sequence& Join(Tween t);                     // with the last added item
    Sequence& Insert(float at, Tween t);         // at a time
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float at, Callback fn);
};

}  // namespace eng
