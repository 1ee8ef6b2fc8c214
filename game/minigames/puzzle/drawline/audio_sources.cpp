/*
 * Keeps one sound holder alive between scene loads: OnCreate claims the shared pointer or destroys
 * the newcomer, and OnUpdate gives the claim up once the active scene has another name.
 */
#include "game/minigames/puzzle/drawline/audio_sources.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/scenes/scenes.h"

namespace GameDrawLine {

namespace {
const bool kResetRegistered = eng::RegisterRunStaticReset([] { AudioSources::audioSourcesInstance = nullptr; });
}

void AudioSources::OnCreate() {
    if (audioSourcesInstance && audioSourcesInstance.get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    audioSourcesInstance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void AudioSources::OnUpdate() {
    // A duplicate that still gets an update must not clear the kept holder's claim.
    if (audioSourcesInstance.get() != this) return;
    if (eng::SceneManager::GetActiveScene().name == keptInScene) return;
    audioSourcesInstance = nullptr;
    eng::Destroy(gameObject());
}

}  // namespace GameDrawLine
