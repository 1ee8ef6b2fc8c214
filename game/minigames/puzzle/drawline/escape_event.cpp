/*
 * Answers a back button either by showing the confirm dialog or by starting a background load of
 * its scene.
 */
#include "game/minigames/puzzle/drawline/escape_event.h"

#include "engine/core/game_object.h"
#include "game/minigames/puzzle/drawline/confirm_dialog.h"
#include "game/minigames/puzzle/drawline/scene_loading.h"

namespace GameDrawLine {

PG_METHODS(EscapeEvent) { PG_METHOD(EscapeEvent, OnEscapeClick); }

void EscapeEvent::OnEscapeClick() {
    if (leaveTheApplication) {
        if (eng::GameObject* go = eng::GameObject::Find(kConfirmDialogName))
            if (auto* dialog = go->GetComponent<ConfirmDialog>()) dialog->Show();
        return;
    }
    if (sceneName.empty() || loading_) return;
    // Set before the routine starts and not cleared afterwards, so further presses do nothing.
    loading_ = true;
    StartRoutine(LoadSceneInBackground(sceneName));
}

}  // namespace GameDrawLine
