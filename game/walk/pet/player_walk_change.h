// PlayerWalkChange: puts the pet's walk model into the walk scene when the
// scene is built. A Bird grows through models chosen by the saved pet
// level, a Dog wears the saved breed; every other kind keeps the walker the
// scene placed. The new model becomes the follow camera's target and the
// navigation markers' player.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/player_type.h"

namespace eng {
class FollowCamera;
class GameObject;
class NavigationMarkers;
}  // namespace eng

class PlayerWalkChange : public eng::Component {
    PG_COMPONENT(PlayerWalkChange, eng::Component)
public:
    std::string PlayerName;
    ::PlayerType PlayerType = ::PlayerType::Puppy;
    // Template paths of the walk models: by growth stage (Bird) or breed index (Dog).
    std::vector<std::string> WalkPlayers;
    // Bird: the pet level from which each model applies, ascending.
    std::vector<int> ChangeLevel;
    eng::Ptr<eng::FollowCamera> CameraSet;
    eng::Ptr<eng::NavigationMarkers> HudNavi;

    void ChangePlayer(int playerid);
    void ChangePlayerDogAll(const std::string& dogName);
    static int GetPlayerId(const std::string& dogName);

    // The model made last, or null.
    eng::GameObject* current() const { return current_.get(); }

    void OnCreate() override;

private:
    eng::Ptr<eng::GameObject> current_;
};
