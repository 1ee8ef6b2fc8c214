#include "game/minigames/puzzle/guitar/song_player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"

namespace Guitar {

eng::AudioSource* SongPlayer::Source() const { return GetComponent<eng::AudioSource>(); }

float SongPlayer::AudioTime() const {
    const eng::AudioSource* source = Source();
    return source ? source->time() : 0.0f;
}

bool SongPlayer::SetSong(const SongData& song) {
    std::string problem = song.BackgroundTrack ? song.Problem() : "no clip";
    if (!problem.empty()) {
        eng::Log::Error("song \"" + song.Name + "\" refused: " + problem);
        return false;
    }
    Stop();
    Song = song;
    hasSong_ = true;
    if (eng::AudioSource* source = Source()) {
        source->SetTime(0.0f);
        source->SetClip(song.BackgroundTrack);
        source->SetPitch(1.0f);
    }
    SmoothAudioTime = MyMath::BeatsToSeconds(-song.AudioStartBeatOffset, song.BeatsPerMinute);
    return true;
}

void SongPlayer::Play() {
    // A second start would lay a second lead-in or restart the clip.
    if (!hasSong_ || IsSongPlaying) return;
    IsSongPlaying = true;
    eng::AudioSource* source = Source();
    if (SmoothAudioTime < 0.0f) {
        leadIn_ = StartRoutine(StartAfter(-SmoothAudioTime));
    } else if (source) {
        source->Play();
        SmoothAudioTime = source->time();
    }
}

eng::Routine SongPlayer::StartAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    eng::AudioSource* source = Source();
    if (!source) co_return;
    // The wait ends up to a frame after the clock passed 0; the clip starts
    // where the clock stands so that sound and notes agree from the start.
    if (SmoothAudioTime > 0.0f) source->SetTime(SmoothAudioTime);
    source->Play();
}

void SongPlayer::Pause() {
    IsSongPlaying = false;
    // A lead-in waits again from where the clock stands when play goes on.
    StopRoutine(leadIn_);
    if (eng::AudioSource* source = Source()) source->Pause();
}

void SongPlayer::Stop() {
    StopRoutine(leadIn_);
    if (eng::AudioSource* source = Source()) source->Stop();
    WasPlaying = false;
    IsSongPlaying = false;
}

float SongPlayer::GetCurrentBeat(bool songDataEditor) {
    if (songDataEditor) SmoothAudioTime = AudioTime();
    return MyMath::SecondsToBeats(SmoothAudioTime, Song.BeatsPerMinute) - Song.AudioStartBeatOffset;
}

void SongPlayer::OnUpdate() {
    if (!IsSongPlaying) return;
    WasPlaying = true;
    SmoothAudioTime += eng::Time::deltaTime();
    const float length = Song.GetLengthInSeconds();
    if (SmoothAudioTime >= length) {
        SmoothAudioTime = length;
        EndCheck();
        if (!IsSongPlaying) return;
    }
    const float audio = AudioTime();
    if (SmoothAudioTime >= 0.0f && SmoothAudioTime <= length - kUncorrectedTail &&
        std::fabs(SmoothAudioTime - audio) > kMaxDrift)
        SmoothAudioTime = audio;
}

void SongPlayer::EndCheck() {
    if (!Song.BackgroundTrack) return;
    const float audio = AudioTime();
    const float length = Song.GetLengthInSeconds();
    if (audio == length || (WasPlaying && audio == 0.0f)) {
        IsSongPlaying = false;
        if (auto* play = GetComponent<GuitarGameplay>()) play->OnSongFinished();
    }
}

}  // namespace Guitar
