/*
 * Starts the load, then waits a frame at a time until it is done; a null operation ends the
 * routine at once.
 */
#include "game/minigames/puzzle/drawline/scene_loading.h"

#include "engine/scenes/scenes.h"

namespace GameDrawLine {

// The name is taken by value so that the coroutine keeps its own copy.
eng::Routine LoadSceneInBackground(std::string sceneName) {
    auto operation = eng::SceneManager::LoadSceneAsync(sceneName);
    while (operation && !operation->isDone) co_await eng::NextFrame();
}

}  // namespace GameDrawLine
