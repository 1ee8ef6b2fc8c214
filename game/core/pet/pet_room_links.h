// The room components that hold the pet model of their room, as the model
// swap sees them. The rooms that own them (the yard panel and drag button,
// the kitchen's mouth zone and look-at, the bathroom and its tap-to-look, the
// dress room's reaction collections) are built elsewhere; each implements the
// interface below on its own component, and the swap holds it as a plain
// component reference. A reference that is empty, or whose component does
// not implement the interface, is skipped: the swap does nothing for a room
// part that does not exist yet.
#pragma once

#include <string>

namespace eng {
class Animator;
class AudioSource;
class Component;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng
class PlayerAniController;

// A room's new pet model, with the parts the holders repoint to. Holders that
// need a part not listed (the aim solver of the kitchen and bathroom models,
// the yard model's drag component) look it up on `model` themselves.
struct PetRoomModel {
    eng::GameObject* model = nullptr;  // the copy under the room's anchor
    PlayerAniController* controller = nullptr;
    eng::Animator* animator = nullptr;
    eng::SkinnedMeshRenderer* skin = nullptr;
    // A direct child of the copy by name or path, or null.
    eng::Transform* Child(const std::string& path) const;
    // The audio source of a direct child by name, or null.
    eng::AudioSource* ChildAudio(const std::string& path) const;
};

// UIOutDoor.playerSet, CanDragPlayer.DragPlayerSet, MouseZoon's animator,
// skin and aim solver, AimBoxing's solver and pin, AimClick's solver,
// controller, pin and audio: each takes what it needs from the new model.
class PetModelHolder {
public:
    virtual ~PetModelHolder() = default;
    virtual void HoldPet(const PetRoomModel& pet) = 0;
};

// The bathroom controller (BathRoomControl): its stand, pee and end points,
// animator and pet transform come from the new model, then SetController.
class BathPetHolder : public PetModelHolder {
public:
    virtual void SetBubbleScale(float scale) = 0;
};

// A dress-room category (a ReactionCollection whose first reaction is a
// ReplacFurnitureReaction): the object its goods go on, and the suffixes of
// the template paths it builds.
class DressCategoryLink {
public:
    virtual ~DressCategoryLink() = default;
    virtual void SetDressHolder(eng::GameObject* holder) = 0;
    virtual void SetAddHat(const std::string& suffix) = 0;
    virtual void SetAddGlasses(const std::string& suffix) = 0;
};

// The interface a referenced component implements, or null.
template <class Link>
Link* LinkOf(eng::Component* c) {
    return dynamic_cast<Link*>(c);
}
