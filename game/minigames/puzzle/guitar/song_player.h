// Plays a song's clip on its object's audio source and keeps the song clock:
// seconds of clip time, advanced by frame time, negative before the clip
// starts, pulled back to the audio position only on a drift over 0.1 s (not
// before the clip starts nor in its last 3 s). Ends the song once, handing
// over to the play controller beside it.
#pragma once

#include "engine/core/component.h"
#include "engine/routines/routine.h"
#include "game/minigames/puzzle/guitar/song_data.h"

namespace eng {
class AudioSource;
}

namespace Guitar {

class SongPlayer : public eng::Component {
    PG_COMPONENT(SongPlayer, eng::Component)
public:
    static constexpr float kMaxDrift = 0.1f;
    static constexpr float kUncorrectedTail = 3.0f;

    SongData Song;
    float SmoothAudioTime = 0.0f;
    bool WasPlaying = false;
    bool IsSongPlaying = false;

    // Refuses (logged, nothing changes) a song without a clip or one that
    // SongData::Problem refuses.
    bool SetSong(const SongData& song);
    // Runs the clock; a song already playing or waiting for its clip is left alone.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return IsSongPlaying; }
    float GetCurrentBeat(bool songDataEditor = false);

    // The clip's play position on the audio source (0 without one).
    float AudioTime() const;

    void OnUpdate() override;

private:
    bool hasSong_ = false;
    eng::RoutineHandle leadIn_;
    eng::Routine StartAfter(float seconds);
    eng::AudioSource* Source() const;
    void EndCheck();
};

}  // namespace Guitar
