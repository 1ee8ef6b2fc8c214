// The pet model swap: in the Bird edition the pet grows (a small, a middle and
// a big model, by level); in the Dog edition it changes breed (ten models,
// chosen in the dress room). One component in the home holds the room
// templates and, on request, replaces the pet under every room's anchor at
// once, then points the room parts that work on the pet at the new model.
// Other editions do nothing.
//
// Templates are paths per model id. A new model carries its dress component,
// which puts the saved dress on whenever the model is enabled, so the dress
// comes back by itself after a swap.
#pragma once

#include <functional>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/core/pet/player_type.h"
#include "game/core/state/state_links.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class PLayerReactionCollection;
class PlayerDressPoint;
struct PetRoomModel;

class PlayerChangeSet : public eng::Component, public PetUpgrade {
    PG_COMPONENT(PlayerChangeSet, eng::Component)
public:
    eng::Ptr<eng::Transform> OutDoorPos, LivingPos, KitchenPos, BedPos, DressPos, BathPos;
    eng::Ptr<PLayerReactionCollection> SleepReaction;  // first reaction: the sleep toggle
    // Room parts built by the rooms (see pet_room_links.h); empty or not yet
    // implementing their link: skipped.
    eng::Ptr<eng::Component> UIOut;        // yard panel
    eng::Ptr<eng::Component> MouseSet;     // kitchen mouth zone
    eng::Ptr<eng::Component> AimSet;       // kitchen look-at
    eng::Ptr<eng::Component> DragPlayer;   // yard drag button
    eng::Ptr<eng::Component> BathControl;  // bathroom controller
    eng::Ptr<eng::Component> ClickControl; // bathroom tap-to-look
    std::vector<std::string> OutDoorPlayers, LivingPlayers, KitchenPlayers, BedPlayers, DressPlayers, BathPlayers;
    std::string QuestionMark;  // template over a locked breed
    // Told the dress room's new pet each time it is rebuilt, so what the
    // scene wired to the old one (the coat picker) follows it.
    std::function<void(eng::GameObject*)> DressRebuilt;
    eng::Ptr<eng::Component> HatReaction, GlassesReaction, SkinReaction, EyeReaction;
    std::vector<int> ChangeLevel;  // Bird: the level from which model i shows
    std::string PlayerName;        // the breed last applied to all rooms
    ::PlayerType PlayerType = ::PlayerType::Puppy;

    // Bird growth: every room with model playerid (ids not below ChangeLevel's size do nothing).
    void ChangePlayer(int playerid);
    // After a level rise (Bird only): the model whose threshold is this level.
    void UpGrade() override;
    // Every room with the breed; the same breed again does nothing. `path` is unused.
    void ChangePlayerDogAll(const std::string& dogName, const std::string& path = "");
    // The dress-room pet alone, as a preview; IsMark shows it locked.
    void ChangePlayerDogDresss(const std::string& dogName, const std::string& furniture_material, bool IsMark);
    static int GetPlayerId(const std::string& dogName);

    // The model id shown in every room (-1: the scene's starting model).
    int currentModel() const { return current_; }

    static PlayerChangeSet* instance();
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RebuildAll(int id, bool dog);
    eng::GameObject* Replace(eng::Transform* anchor, const std::vector<std::string>& templates, int id);
    PlayerDressPoint* ReplaceDress(int id);
    void HoldDress(PlayerDressPoint* points);
    void SetSuffixes(int id, bool dog, bool bath);
    int current_ = -1;
};
