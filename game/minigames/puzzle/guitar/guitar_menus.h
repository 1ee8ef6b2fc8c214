// The rhythm guitar's panels and menus: MainMenu shows the play panel, starts
// the song, shows the finished panel at the song's end, replays the scene or
// leaves for "Games". The two immediate-mode menus (in play and after the
// song) draw while shown; showing the in-game menu pauses the song.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/ui/gui.h"

namespace Guitar {

inline constexpr const char* kSceneName = "MusicGame";
inline constexpr const char* kExitScene = "Games";

class MainMenu : public eng::Component {
    PG_COMPONENT(MainMenu, eng::Component)
public:
    eng::Ptr<eng::GameObject> play_panel, finished_panel;

    void PlayStartGame();
    void RestartGame();
    void ExitLittleGame();
    void EndLittleGame();
    void SmartBanner() {}
    void ShowFinishMenu();

    void OnStart() override;

private:
    bool leaving_ = false;  // a scene load was asked for; the scene is on its way out
};

class BaseMenu : public eng::Component {
    PG_COMPONENT(BaseMenu, eng::Component)
public:
    std::shared_ptr<eng::GUISkin> CustomSkin;
    eng::GUIStyle TextStyle;
    bool isVisible = false;

    void ShowMenu();
    void HideMenu();
    virtual void OnShowMenu() {}
    virtual void OnHideMenu() {}

protected:
    // The skin to draw with: CustomSkin when set (made current), else the pass's.
    eng::GUISkin& ApplySkin();
    // Leaves for the menu scene through the panel controller beside it.
    void Back();
    void ResumeSong();
};

class InGameMenu : public BaseMenu {
    PG_COMPONENT(InGameMenu, BaseMenu)
public:
    static constexpr float kWidth = 500.0f;
    void OnShowMenu() override;
    void OnGUI() override;
};

class EndOfSongMenu : public BaseMenu {
    PG_COMPONENT(EndOfSongMenu, BaseMenu)
public:
    static constexpr float kWidth = 500.0f, kHeight = 300.0f;
    int _songBtnFontSize = 40;
    int _songBtnHeight = 90;
    void OnGUI() override;
};

}  // namespace Guitar
