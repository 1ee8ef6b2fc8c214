// The yard's play-item coordinator: the pet's action button n (its
// MoveComplete code) starts play item n, hides the yard's action buttons
// while it runs, hands the pet over to it and takes the pet back when the
// item ends. Leaving the yard (disabling this) stops the item.
//
// Items: 1 frisbee fetch, 2 bone, 3 tornado, 4 ball game, 5 lightning; the
// pet's own codes -1, -2 and -3 are ignored.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

class MoveItemBall;
class MoveItemBone;
class MoveItemFrisBee;
class MoveItemLighting;
class MoveItemTornado;
class PlayItem;
class PlayerAniController;
class YardActionButtons;

namespace eng {
class Object;
class Transform;
}

class MoveItemDog : public eng::Component {
    PG_COMPONENT(MoveItemDog, eng::Component)
public:
    eng::Ptr<PlayerAniController> playerControl;  // the yard pet's (scene)
    eng::Ptr<MoveItemFrisBee> FrisBeeControl;
    eng::Ptr<MoveItemBone> BoneControl;
    eng::Ptr<MoveItemTornado> TornadoControl;
    eng::Ptr<MoveItemBall> BallControl;
    eng::Ptr<MoveItemLighting> LightingControl;
    int LightingNumber = 0;  // extra lightning presses since it started
    // Looked up in the scene each time this is enabled while unset.
    eng::Ptr<YardActionButtons> DragSet;
    int MoveType = 0;  // the item started last; kept after it ends
    // The room's pet place: when the model swap rebuilds the pet under it,
    // the coordinator and its items take the new pet over.
    eng::Ptr<eng::Transform> PetPlace;

    void HandleMoveComplete(eng::Object* sender, int code);
    void OnDrag(eng::Object* sender, int code);
    // The start entry for anything that is not the pet's event: starts item
    // `code` exactly as the pet's action button would.
    void StartItem(int code) { HandleMoveComplete(nullptr, code); }
    // Every item calls this when it gives the pet back.
    void MoveItemEnd();
    void SetProgress(float v);
    void HideProgress();
    void HideSpecialButton(const std::string& name);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void Subscribe();
    PlayItem* ItemOf(int code) const;
    bool subscribed_ = false;
};
