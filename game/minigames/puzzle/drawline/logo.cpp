/*
 * Loads the main scene once the delay started in OnStart has passed.
 */
#include "game/minigames/puzzle/drawline/logo.h"

#include "engine/scenes/scenes.h"

namespace GameDrawLine {

PG_METHODS(Logo) { PG_METHOD(Logo, LoadMainScene); }

void Logo::LoadMainScene() { eng::SceneManager::LoadScene(kMainScene); }

}  // namespace GameDrawLine
