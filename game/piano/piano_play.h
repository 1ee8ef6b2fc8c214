// What both piano components do alike when they play: strike one of a key's
// two voices, and log the touches that neither land nor slide.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace piano {

// The audio source a voice object carries; null when the object is gone.
eng::AudioSource* VoiceSource(eng::GameObject* voice);

// Restarts `next` from the start of its clip at `pitch` and `volume`, and
// damps `other` (the key's previous note) to `offVolume` without stopping it.
// A missing voice is skipped.
void StrikeVoice(eng::AudioSource* next, eng::AudioSource* other, float pitch, float volume,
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

}  // namespace piano
