#include "game/piano/piano_play.h"

#include <charconv>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace piano {
namespace {

std::string OneDecimal(float v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string("nan");
}

}  // namespace

eng::AudioSource* VoiceSource(eng::GameObject* voice) {
    return voice ? voice->GetComponent<eng::AudioSource>() : nullptr;
}

void StrikeVoice(eng::AudioSource* next, eng::AudioSource* other, float pitch, float volume,
                 float offVolume) {
    if (next) {
        if (next->isPlaying()) next->Stop();
        next->SetPitch(pitch);
        next->SetVolume(volume);
    }
    if (other) other->SetVolume(offVolume);
    if (next) next->Play();
}

void DampIfPlaying(eng::AudioSource* voice, float offVolume) {
    if (voice && voice->isPlaying()) voice->SetVolume(offVolume);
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
