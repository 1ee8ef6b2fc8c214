// The decoration panel: the current room's row of goods categories, and for
// the pressed category an item browser that previews each item in the room
// and shows whether it is locked (with its level), its price, whether it is
// the chosen one, and buy or choose. Closing the browser shows the chosen
// item again. In the dress room it dresses the pet; its back button is the
// way out of the dress room.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/home/furniture/furniture_data.h"
#include "game/home/hud/hud_links.h"

namespace eng {
class UILabel;
class UISprite;
}  // namespace eng

class UIFurnitureButton;

class UIFurnitureInfo : public eng::Component, public HomePanel {
    PG_COMPONENT(UIFurnitureInfo, eng::Component)
public:
    static eng::Ptr<UIFurnitureInfo> instance;

    // The category panel of each room, by index.
    enum Panel { kBedRoom = 0, kPuppyBedRoom, kKitchen, kLivingRoom, kYard, kDressRoom, kBathRoom, kPanels };

    eng::Ptr<eng::GameObject> _game_obj;
    eng::Ptr<eng::GameObject> panelfurniture;
    eng::Ptr<eng::UILabel> label_name;
    eng::Ptr<eng::GameObject> label_current;
    eng::Ptr<eng::GameObject> buttonbuy;     // children "Label" (price), "SpriteBg" (coins short)
    eng::Ptr<eng::GameObject> buttonselect;
    eng::Ptr<eng::GameObject> buttonlock;    // child "LabelNum" (unlock level)
    std::vector<eng::Ptr<eng::GameObject>> scenebuttonpanel;
    eng::Ptr<eng::GameObject> panelgoldnotenough, panelgoldnotunlock;
    ReplacFurnitureReaction* replacefurniture = nullptr;  // the open category
    int current_tag = 0;

    static void Show();
    static void Hide();
    void _Show() override;
    void _Hide() override;
    void ShowFurnitureInfo(ReplacFurnitureReaction* _replacefurniture);
    void ReplaceFurniture();
    void HideFurnitureInfo();

    void ButtonLeft();
    void ButtonRight();
    void ButtonOk();
    void ButtonBuy();
    void ButtonCloseNotEnoughGold();
    void ButtonCloseNotUnlock();
    void Buttonback();

    bool IsOpen() const { return _game_obj && _game_obj->activeSelf(); }
    // The category panel the current room shows.
    static int PanelFor(PlayerStateManager::Room room);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Step(int by);
    eng::Ptr<eng::Component> keepOpen_;  // the open category's collection stays alive
};

// A category button: runs its collection, whose reaction opens the browser.
class UIFurnitureButton : public eng::Component {
    PG_COMPONENT(UIFurnitureButton, eng::Component)
public:
    eng::Ptr<ReactionCollection> replacefurniture;
    std::vector<eng::Ptr<UIFurnitureButton>> uifurniturebutton;  // the category buttons of its row
    std::string normalSprite = "ButtonDown";
    bool animationOn = false;

    // The companion's hat toggle (the companion registers it; null: none).
    static std::function<void()> CompanionHatToggle;

    static constexpr const char* kNormal = "ButtonDown";
    static constexpr const char* kSelected = "ButtonDownSelect";

    // The category of its collection's first reaction (Bed when it has none).
    FurnitureType Category() const;
    void SetLook(bool selected);
    void ButtonClick();
    void OnStart() override;
};
