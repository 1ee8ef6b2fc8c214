// The living room's and the dress room's panels: each holds its room's
// common buttons ("Panel_Common"), which the HUD shows in that room. The
// living room's also carries the pet's action buttons and the rate dialog
// of the yard panel.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

class PlayerAniController;
namespace eng {
class UILabel;
}

// The common part of a room panel, shown and hidden by the HUD.
class RoomCommonPanel : public eng::Component {
    PG_COMPONENT(RoomCommonPanel, eng::Component)
public:
    // Defaults to the child "Panel_Common" found when the panel is created.
    eng::Ptr<eng::Transform> CommonPanel;
    void ShowCommon();
    void HideCommon();
    void OnCreate() override;
};

class UILivingRoom : public RoomCommonPanel {
    PG_COMPONENT(UILivingRoom, RoomCommonPanel)
public:
    static eng::Ptr<UILivingRoom> instance;
    eng::Ptr<PlayerAniController> playerSet;
    // Where the living room's pet model lives; a swapped-in model is found under it.
    eng::Ptr<eng::Transform> petAnchor;

    void ClickPlayerAni(std::string name);
    void ShowRatePanel();
    void CloseRatePanel();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class UIDressUp : public RoomCommonPanel {
    PG_COMPONENT(UIDressUp, RoomCommonPanel)
public:
    static eng::Ptr<UIDressUp> instance;
    // Settings the panel keeps for the scene; its own buttons do nothing.
    eng::Ptr<eng::Component> playerdress;
    eng::Ptr<eng::GameObject> downpanel;
    eng::Ptr<eng::UILabel> dress_name;
    int current = 0;
    bool sure = false;

    void ButtonLeft() {}
    void ButtonRight() {}
    void ButtonSure() {}
    void ChangeUI() {}
    void ButtonClose() {}

    void OnCreate() override;
    void OnDestroy() override;
};
