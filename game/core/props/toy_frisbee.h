// A toy frisbee the player flicks with a finger: dragged while the touch
// moves over it, it flies an arc of its own when let go (rising to half as
// high again, then sinking while it drifts toward smaller x), lands at a
// fixed ground height and casts a shadow. It offers a fetching pet the
// queries and hand-overs it needs.
//
// Its numbers (heights, the drift toward smaller x, the floor's edge) are in
// the space of `frame` when one is set, so a yard laid out along other axes
// keeps the flight's look; without one they are world numbers.
#pragma once

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class GameObject;
class Transform;
}

class ToyFrisbee : public eng::Component {
    PG_COMPONENT(ToyFrisbee, eng::Component)
public:
    static eng::Ptr<ToyFrisbee> instance;  // the last toy created

    eng::Ptr<eng::GameObject> dogfrisbee;    // shown in the pet's mouth while it carries the toy
    eng::Ptr<eng::GameObject> frisbeeshade;  // the shadow on the ground
    eng::Ptr<eng::GameObject> floor;         // the yard's floor, with a box collider
    eng::Ptr<eng::GameObject> pet;           // not read
    glm::vec3 snap_position{0.0f};
    glm::vec3 begin{0.0f};  // where the touch began on the screen
    float distance_y = 0.15f;
    bool is_move_frisbee = false;
    glm::vec3 toy_begin_pos{0.0f};
    bool is_flay = false;
    glm::vec3 begin_flay_pos{0.0f};
    std::shared_ptr<eng::AudioClip> frisbeeshoot, frisbeedown;  // not played
    bool is_top = false;
    bool is_checktoget = true;
    glm::vec3 _Toyposition{0.0f};
    glm::vec2 randomposition{0.0f};
    eng::Ptr<eng::Transform> frame;  // the yard's axes; none: the world's

    void TouchBegin(float x, float y, float z);
    void TouchMove(float x, float y, float z);
    void TouchEnd(float x, float y, float z);
    void CheckFrisbeeFlay();
    void CheckBallShade();
    void CheckMoveCollider(float x, float y);
    void FrisbeeBeginFlay();

    // For a fetching pet.
    glm::vec3 GetToyFrisbeePosition();
    bool GetCanDiao() const { return !is_flay; }
    void GetFrisBeeEnd();
    void GetFirsBeeBackEnd(float x, float y, float z);
    glm::vec3 GetBackPosition();

    void OnCreate() override;
    void OnUpdate() override;

private:
    glm::vec3 Pos() const;
    void Place(const glm::vec3& p);
    glm::vec3 ToWorld(const glm::vec3& p) const;
    // The floor's edge toward smaller x, in the frame's numbers.
    float FloorLeftEdge() const;
};
