// The line-drawing scene's buttons and back key: the exit-confirm and result
// panels, leaving for "Games" (paying the coins of the visit) and the scene
// reloads between levels.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace GameDrawLine {

class GameManager;

class UIEvents : public eng::Component {
    PG_COMPONENT(UIEvents, eng::Component)
public:
    static constexpr const char* kExitScene = "Games";
    static inline eng::Ptr<UIEvents> instance;

    eng::Ptr<eng::GameObject> _obj_result;  // the result panel
    eng::Ptr<eng::GameObject> _obj_isexit;  // the exit-confirm panel
    eng::Ptr<GameManager> _manager;

    void ButtonIsExitGame();
    void ButtonYes();
    void ButtonNo();
    void BackTOSelectGameScene();
    // Pays the coins of the visit and leaves through the ads service.
    void ExitLittleGame();
    // Plays the same level again with a fresh countdown.
    void LoadGameScene();
    void LoadNextScene();

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

private:
    void LoadScene(const std::string& sceneName);
    bool leaving_ = false;  // the exit ran: a second press starts no second ad or load
    bool loading_ = false;
};

}  // namespace GameDrawLine
