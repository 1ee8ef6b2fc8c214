// AudioManager: the walk scene's one-shot sound player: the click of every
// HUD button, the coin sound of the task rewards, and clips handed to it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class AudioManager : public eng::Component {
    PG_COMPONENT(AudioManager, eng::Component)
public:
    // The newest player of the scene; calls through a missing one do nothing.
    static eng::Ptr<AudioManager> Instance;

    eng::Ptr<eng::AudioSource> AudioSet;
    std::shared_ptr<eng::AudioClip> ButtonClip;
    std::shared_ptr<eng::AudioClip> CoinClip;

    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip, float volume);
    // "Coin" plays the coin clip; every other name (case counts) nothing.
    void PlaySound(const std::string& soundName, float volume);
    void PlayButtonClip();

    // The click through the scene's player, when there is one.
    static void Click();

    void OnCreate() override { Instance = this; }
};
