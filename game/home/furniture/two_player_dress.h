// The dress room with two pets: a tap on a pet (on the layer "Player")
// makes it the one being dressed. Its ring ("SelectCircle") shows, the four
// dress category buttons switch to its collections, and a category that was
// open opens again for it.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/home/furniture/reaction.h"

class UIFurnitureButton;

class TwoPlayerDress : public eng::Component {
    PG_COMPONENT(TwoPlayerDress, eng::Component)
public:
    std::array<std::string, 2> PlayerNames;
    std::array<eng::Ptr<eng::Transform>, 2> PlayerTrans;  // each with a child "SelectCircle"
    eng::Ptr<UIFurnitureButton> UIFurnitureHat, UIFurnitureGlass, UIFurnitureEye, UIFurnitureSkin;
    eng::Ptr<ReactionCollection> HatReaction, GlassReaction, EyeReaction, SkinReaction;      // first pet's
    eng::Ptr<ReactionCollection> HatReaction2, GlassReaction2, EyeReaction2, SkinReaction2;  // second pet's
    std::string CurrentPlayer;

    static constexpr const char* kLayer = "Player";
    static constexpr float kRayLength = 100.0f;

    // The pet being dressed: 0 or 1.
    int CurrentIndex() const { return CurrentPlayer == PlayerNames[1] && PlayerNames[0] != PlayerNames[1] ? 1 : 0; }
    // Dress pet k: its buttons, its saved goods shown, the open category followed.
    void SetReaction(int playerIndex);
    // Makes pet k the one being dressed; nothing when it already is.
    void SelectPlayer(int playerIndex);

    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowCircles(int playerIndex);
};
