// The platform jumper's three services that outlive its scene: the score
// keeper (best score under "HIGHSCORE"), the coin counter (paid on restart
// or exit) and the sound player. The first instance of each becomes the
// class-wide Instance and is kept across scene loads; later copies remove
// their own object at once.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/events/event.h"
#include "engine/routines/routine.h"

namespace GameJump {

class ScoreManager : public eng::Component {
    PG_COMPONENT(ScoreManager, eng::Component)
public:
    static constexpr const char* kHighScoreKey = "HIGHSCORE";
    static eng::Ptr<ScoreManager> Instance;

    int Score = 0;
    int HighScore = 0;
    bool HasNewHighScore = false;
    eng::Event<int> ScoreUpdated;
    eng::Event<int> HighscoreUpdated;

    void AddScore(int amount);
    void Reset();

    void OnCreate() override;
};

class CoinManager : public eng::Component {
    PG_COMPONENT(CoinManager, eng::Component)
public:
    static eng::Ptr<CoinManager> Instance;

    int Coins = 0;
    eng::Event<int> CoinsUpdated;

    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void Reset() { Coins = 0; }

    void OnCreate() override;
};

class SoundManager : public eng::Component {
    PG_COMPONENT(SoundManager, eng::Component)
public:
    static constexpr const char* kMuteKey = "MutePreference";
    static eng::Ptr<SoundManager> Instance;

    struct Sound {
        std::shared_ptr<eng::AudioClip> clip;
        int simultaneousPlayCount = 0;
    };

    int maxSimultaneousSounds = 7;
    Sound button, hitItem, jump, gameOver, tick;
    eng::Event<bool> MuteStatusChanged;

    // Plays `sound` once unless `maxSimultaneousSounds` copies already play;
    // with `autoScaleVolume` each copy plays at `maxVolumeScale` over the
    // number now playing.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1.0f);
    void PlayMusic(Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void Stop();
    bool IsMuted() const;
    void ToggleMute();

    void OnCreate() override;
    void OnStart() override;

private:
    eng::Routine PlayCopy(Sound* sound, float volume);
};

}  // namespace GameJump
