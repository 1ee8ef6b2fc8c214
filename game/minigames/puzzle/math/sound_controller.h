// The quiz's sound player: four one-shot clips, and the sound switch saved
// under "sound". Switching off mutes the quiz's own sources only, so the rest
// of the game keeps its volume.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/graphic.h"

namespace GameMath {

inline constexpr const char* kSoundKey = "sound";
// The bundled fonts have no icon-font glyphs: "sound off" is a note crossed out.
inline constexpr const char* kSoundOffIcon = "\u266A\u2715";

class SoundController : public eng::Component {
    PG_COMPONENT(SoundController, eng::Component)
public:
    static eng::Ptr<SoundController> sound;

    std::shared_ptr<eng::AudioClip> wrong, levelUp, bestScore, gameover;
    eng::Ptr<eng::Text> soundIcon;
    // The quiz's other sources (the controller's tick); its own is always included.
    std::vector<eng::Ptr<eng::AudioSource>> quizSources;

    static bool IsOn();
    void switchSound();
    void playWrong() { PlayClip(wrong); }
    void playlevelUp() { PlayClip(levelUp); }
    void playbestScore() { PlayClip(bestScore); }
    void playGameOver() { PlayClip(gameover); }

    void OnStart() override;

private:
    void Apply();
    void PlayClip(const std::shared_ptr<eng::AudioClip>& clip);
    std::string onIcon_;
};

}  // namespace GameMath
