/*
 * Gives a slider its starting value from the current volume of one audio source on a named holder
 * object.
 */
#include "game/minigames/puzzle/drawline/audio_source_slider.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/selectable.h"

namespace GameDrawLine {

void AudioSourceSlider::OnStart() {
    if (audioSourceHolderName.empty()) return;
    eng::GameObject* holder = eng::GameObject::Find(audioSourceHolderName);
    if (!holder) eng::Log::Warning("AudioSources holder is not found");
    auto* slider = GetComponent<eng::Slider>();
    if (!slider || !holder) return;
    const std::vector<eng::AudioSource*> sources = holder->GetComponents<eng::AudioSource>();
    // An index outside the list leaves the slider as it was; with three sources, only 0 to 2 pass.
    if (audioSourceIndex < 0 || audioSourceIndex >= static_cast<int>(sources.size())) return;
    slider->SetValue(sources[static_cast<std::size_t>(audioSourceIndex)]->volume());
}

}  // namespace GameDrawLine
