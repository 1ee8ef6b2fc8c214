// AudioBubble: every sound of the bubble shooter. Effects obey the game's
// sound switch, the looping level music its music switch
// (CommonDataBubble::game_sound / game_music, not saved: both are on at each
// program start). Each sound gets a short-lived holder object; the player
// keeps a list of what it started and prunes it five times a second.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ptr.h"
#include "game/bubble/board/model/singleton.h"

namespace bubble {

class AudioBubble : public Singleton<AudioBubble> {
    PG_COMPONENT(AudioBubble, Singleton<AudioBubble>)

public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    struct ClipInfo {
        eng::Ptr<eng::AudioSource> source;
        float defaultVolume = 1.0f;
    };

    // The clip whose repeats are held back until the next prune.
    static constexpr const char* kProvoke = "provoke";

    // Once at volume 1 on the player's position, when the sound switch is on.
    eng::AudioSource* PlaySound(const Clip& clip);
    // Stops the current music, then (music switch on) loops the clip and
    // answers its source; none with the switch off.
    eng::AudioSource* PlayMusic(const Clip& clip, float volume);
    void stopMusic();
    void PauseMusic();
    void UnpauseMusic();
    // The full play: a holder "Audio: <clip>" under the emitter with its own
    // source; a one-shot holder destroys itself after the clip's length.
    // None for a missing clip.
    eng::AudioSource* Play(const Clip& clip, eng::Transform* emitter, float volume, bool loop);

    const std::vector<ClipInfo>& activeAudio() const { return _activeAudio; }
    eng::AudioSource* activeMusic() const { return _activeMusic.get(); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<ClipInfo> _activeAudio;
    eng::Ptr<eng::AudioSource> _activeMusic;
    float timeSet = 0.0f;  // since the last prune; also holds "provoke" back
};

// A clip once through the game's sound player; nothing for none.
void PlayBubbleSound(const AudioBubble::Clip& clip);

}  // namespace bubble
