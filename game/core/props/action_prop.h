// The base of the action props: a component placed in a room beside the
// pet that follows the pet controller's events (codes in
// player_ani_controller.h) and, while the pet performs one numbered action or
// enters the room, shows an item, plays a clip, places the pet or moves it
// along a path. Props hold no saved state.
//
// Finding the pet: a prop that looks for its controller takes the first
// active one of its own room (the room root it sits under), else of the
// scene, so a prop of one room never follows another room's pet. When the
// pet it follows is destroyed (the model swap rebuilds every room's pet) it
// looks again and subscribes to the new one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "game/core/pet/player_ani_controller.h"

// A scene path: the waypoints a prop moves the pet through. The points are
// kept relative to the path's object, so a path moves with its room.
class PathPoints : public eng::Component {
    PG_COMPONENT(PathPoints, eng::Component)
public:
    std::vector<glm::vec3> points;
    // The points in world space.
    std::vector<glm::vec3> WorldPoints() const;
};

class ActionProp : public eng::Component {
    PG_COMPONENT(ActionProp, eng::Component)
public:
    eng::Ptr<PlayerAniController> playerControl;
    int CurrentAniType = 4;  // the MoveComplete code that starts the prop
    bool IsMove = false;     // running

    // Subscribed to MoveComplete.
    virtual void HandleMoveComplete(eng::Object* sender, int code) = 0;
    // Subscribed to DragEvent by the props that listen to drags.
    virtual void OnDrag(eng::Object* sender, int code);
    // The prop's normal end (a timed step).
    virtual void HideChildItem() {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The first active controller of the prop's room, else of the scene.
    PlayerAniController* FindRoomPet() const;

protected:
    enum class Finding { IfUnset, Always, Never };
    enum class Subscribing { BeforeFirstFrame, WhenCreated, WhenCreatedIfSet };
    // Set by each member's constructor.
    Finding finding_ = Finding::IfUnset;
    Subscribing subscribing_ = Subscribing::BeforeFirstFrame;
    bool listensToDrag_ = false;

    PlayerAniController* Pet() const { return playerControl.get(); }
    eng::Transform* PetTransform() const { return playerControl ? playerControl->transform() : nullptr; }
    // Stops every tween on the pet without completing it.
    void KillPetTweens() const;
    // The pet takes the anchor's world position and rotation.
    void PlacePetAt(const eng::Transform* anchor) const;
    void ResetPetIdlePos() const;
    void SetPetTrigger(const char* name) const;
    void SetPetBool(const char* name, bool value) const;
    void EnablePetTree() const;
    // A path tween of the pet through the points (Catmull-Rom, full 3D,
    // resolution 8). A missing or empty path moves nothing and gives an
    // inactive handle.
    struct PathRun {
        float duration = 1;  // seconds, or units per second when speedBased
        bool speedBased = false;
        float lookAhead = 0.1f;
        eng::Axis lockRotation = eng::Axis::None;
        eng::Ease ease = eng::Ease::OutQuad;
        float delay = 0;
        eng::PathType type = eng::PathType::CatmullRom;
    };
    eng::Tween RunPetPath(const PathPoints* path, const PathRun& run) const;
    // A callback that runs only while this prop lives.
    std::function<void()> WhileAlive(std::function<void()> fn);
    std::function<void(int)> WhileAlive(std::function<void(int)> fn);
    static void Show(eng::GameObject* item);
    static void Hide(eng::GameObject* item);

private:
    void Subscribe();
    void Unsubscribe();
    eng::Ptr<PlayerAniController> subscribedTo_;
    bool wantsSubscription_ = false;
    std::uint64_t lookedAt_ = 0;  // the structure stamp of the last search
};
