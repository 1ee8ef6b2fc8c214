// What both piano components do alike when they play: one frame's touch
// loop, the strike of one of a key's two voices, and the debug lines of the
// touches that neither land nor slide.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "game/piano/piano_keys.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace piano {

// The audio source a voice object carries; null when the object is gone.
eng::AudioSource* VoiceSource(eng::GameObject* voice);

// Restarts the voice that `note` selects (1: `voice1`, else `voice2`) from
// the start of its clip at `pitch` and `volume`, damps the other one (the
// key's previous note) to `offVolume` without stopping it, and points `note`
// at the other voice for the next strike. A missing voice is skipped.
void StrikeKey(int& note, eng::AudioSource* voice1, eng::AudioSource* voice2, float pitch, float volume,
               float offVolume);

// Sets the volume of a voice that is playing; a silent one is left alone.
void DampIfPlaying(eng::AudioSource* voice, float offVolume);

// A touch position as the platform prints a 2-D vector: "(12.0, 3.5)".
std::string FormatPosition(glm::vec2 p);

// Writes the debug line of a Stationary, Ended or Canceled touch; other
// phases write nothing.
void LogRestingTouch(const eng::Touch& touch);

// A touch position (y up from the bottom) in drawing coordinates (y down).
inline glm::vec2 ToDrawing(glm::vec2 p, int screenHeight) {
    return {p.x, static_cast<float>(screenHeight) - p.y};
}

using FingerPositions = std::array<glm::vec2*, kFingerCount>;

// Finger m takes touch m's position, or touch 0's past the touch count, in
// drawing coordinates.
void RefreshFingers(const FingerPositions& fingers, int touchCount);

// One frame with at least one touch. Each touch in turn strikes every key it
// lands on (Began) or slides onto while the key is not held (Moved), lower key
// numbers first; then every key that no finger holds is let go. The release
// pass runs after every touch, so a touch past the tenth finger lets go the
// key it struck unless a finger holds it too.
//   holds(key, p): the key's hit areas hold drawing point p
//   isHeld(key), strike(key), letGo(key): the component's own key state
template <class Holds, class IsHeld, class Strike, class LetGo>
void PlayTouches(int touchCount, const FingerPositions& fingers, Holds holds, IsHeld isHeld, Strike strike,
                 LetGo letGo) {
    // Within a frame the fingers come out the same after every touch, and
    // strikes do not read them, so one refresh serves every release pass.
    RefreshFingers(fingers, touchCount);
    for (int i = 0; i < touchCount; ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        const glm::vec2 q = ToDrawing(touch.position, eng::Screen::height());
        if (touch.phase == eng::TouchPhase::Began || touch.phase == eng::TouchPhase::Moved) {
            const bool landed = touch.phase == eng::TouchPhase::Began;
            for (int k = 0; k < kKeyCount; ++k)
                if (holds(k, q) && (landed || !isHeld(k))) strike(k);
        } else {
            LogRestingTouch(touch);
        }

        for (int k = 0; k < kKeyCount; ++k) {
            bool held = false;
            for (const glm::vec2* f : fingers) held = held || holds(k, *f);
            if (!held) letGo(k);
        }
    }
}

}  // namespace piano
