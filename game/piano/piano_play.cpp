/*
 * Holds the shared playing steps: strike a key's voices in alternation, damp them by volume,
 * refresh the finger positions and log resting touches. The caller keeps the voices and the note
 * selector, and a null voice is passed over. Damped voices are not stopped, only turned to the off
 * volume.
 */
#include "game/piano/piano_play.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace piano {
namespace {

// 64 characters hold any finite float in this form: at most a sign, 39 digits, the point and one
// decimal.
std::string OneDecimal(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("nan");
}

void StrikeVoice(eng::AudioSource* next, eng::AudioSource* other, float pitch, float volume,
                 float offVolume) {
    // Stopping first makes Play begin at the start; pitch and volume are set before Play so the
    // note does not open with the previous strike's values.
    if (next) {
        if (next->isPlaying()) next->Stop();
        next->SetPitch(pitch);
        next->SetVolume(volume);
    }
    if (other) other->SetVolume(offVolume);
    if (next) next->Play();
}

}  // namespace

eng::AudioSource* VoiceSource(eng::GameObject* voice) {
    return voice ? voice->GetComponent<eng::AudioSource>() : nullptr;
}

void StrikeKey(int& note, eng::AudioSource* voice1, eng::AudioSource* voice2, float pitch, float volume,
               float offVolume) {
    const bool first = note == 1;
    StrikeVoice(first ? voice1 : voice2, first ? voice2 : voice1, pitch, volume, offVolume);
    note = first ? 2 : 1;
}

void DampIfPlaying(eng::AudioSource* voice, float offVolume) {
    if (voice && voice->isPlaying()) voice->SetVolume(offVolume);
}

void RefreshFingers(const FingerPositions& fingers, int touchCount) {
    for (int m = 0; m < kFingerCount; ++m) {
        // With 3 touches, fingers 3..9 repeat touch 0, so no stale position keeps a key held.
        // Touch 0 is read even for a zero count, so callers must have a touch.
        const int from = touchCount > m ? m : 0;
        *fingers[static_cast<std::size_t>(m)] = ToDrawing(eng::Input::GetTouch(from).position, eng::Screen::height());
    }
}

std::string FormatPosition(glm::vec2 p) { return "(" + OneDecimal(p.x) + ", " + OneDecimal(p.y) + ")"; }

void LogRestingTouch(const eng::Touch& touch) {
    const std::string index = "Touch index " + std::to_string(touch.fingerId);
    switch (touch.phase) {
        case eng::TouchPhase::Stationary:
            eng::Log::Debug(index + " is stationary at position " + FormatPosition(touch.position));
            break;
        case eng::TouchPhase::Ended:
            eng::Log::Debug(index + " ended at position " + FormatPosition(touch.position));
            break;
        case eng::TouchPhase::Canceled:
            eng::Log::Debug(index + " cancelled");
            break;
        default:
            break;
    }
}

}  // namespace piano
