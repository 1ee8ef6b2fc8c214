// The yard panel: the pet's five action buttons (action 4 unlocked for good
// by one skippable video), the more-apps links, the rate and share dialog,
// the yard's own games button with its ad pacing, and the exit dialog. Its
// object stays on in every room, because it also answers the back key of
// the whole home: each press closes the first open panel, and with none
// open it asks whether to leave the game.
//
// The child "Panel_Common" holds the yard-only buttons; the HUD shows it in
// the yard and hides it elsewhere.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/services/ads_provider.h"
#include "game/core/pet/pet_room_links.h"

class PlayerAniController;

class UIOutDoor : public eng::Component, public PetModelHolder {
    PG_COMPONENT(UIOutDoor, eng::Component)
public:
    static eng::Ptr<UIOutDoor> instance;

    // --- settings (build data) -------------------------------------------------
    eng::Ptr<PlayerAniController> playerSet;  // the yard's pet; the model swap repoints it
    eng::Ptr<eng::GameObject> RatePanel, ExitPanel;
    eng::Ptr<eng::GameObject> UnlockPanel;  // optional
    eng::Ptr<eng::GameObject> AdsIcon;      // the video badge on action 4 while it is locked
    eng::Ptr<eng::GameObject> ButtonPoint;  // optional hint of the action buttons
    std::vector<std::string> moreApp;       // store links of other apps, by index

    static constexpr const char* kActionKey = "Action_";
    static constexpr const char* kLockedAction = "4";
    static constexpr const char* kCommonPanel = "Panel_Common";
    static constexpr int kFrameRate = 30;

    // The yard-only buttons, or null.
    eng::GameObject* CommonPanel() const;

    // --- bound to buttons ---------------------------------------------------------
    void ClickPlayerAni(std::string name);
    void ClickMoreApp(std::string ButtonName);
    void ShowRatePanel();
    void CloseRatePanel();
    void Share();
    void Rate();
    void SmallGames();
    void ShowExitPanel();
    void HideExitPanel();
    void Exit();
    // The yard's item buttons forward to the pet.
    void ResetBall();
    void HideBall();

    // Closes the first open panel, else opens the exit dialog.
    void BackKey();

    void HoldPet(const PetRoomModel& pet) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnUnlockVideoEnded(std::string name, eng::ShowResult result);
};
