/*
 * Turns the first finger's touch into a drag of the toy, then into a flight that is stepped once
 * per update. A drag starts when a move's ray hits the toy, and letting go of a dragged toy sets
 * is_flay, which keeps the flight running until the toy reaches distance_y. Positions are read
 * through Pos and written through Place, so the arithmetic between them stays in the frame's
 * numbers. A fetching pet asks GetCanDiao first, takes the toy with GetFrisBeeEnd and returns it
 * with GetFirsBeeBackEnd.
 */
#include "game/core/props/toy_frisbee.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

eng::Ptr<ToyFrisbee> ToyFrisbee::instance;

namespace {
// Also false without a main camera; hit is meaningful only after a true result.
bool RayHit(glm::vec2 screen, eng::RaycastHit& hit) {
    eng::Camera* cam = eng::Camera::main();
    return cam && eng::Physics::Raycast(cam->ScreenPointToRay(screen), hit);
}
}  // namespace

void ToyFrisbee::OnCreate() { instance = this; }

glm::vec3 ToyFrisbee::ToWorld(const glm::vec3& p) const { return frame ? frame->TransformPoint(p) : p; }

glm::vec3 ToyFrisbee::Pos() const {
    const glm::vec3 at = transform()->position();
    return frame ? frame->InverseTransformPoint(at) : at;
}

void ToyFrisbee::Place(const glm::vec3& p) { transform()->SetPosition(ToWorld(p)); }

// Needs a floor with a box collider, which the flight step checks first. An unturned floor 20 wide
// at x = 3 gives 3 - 10 = -7; turned a quarter about y, its z size counts instead.
float ToyFrisbee::FloorLeftEdge() const {
    const eng::BoxCollider* box = floor->GetComponent<eng::BoxCollider>();
    const eng::Transform* f = floor->transform();
    const glm::vec3 centre = frame ? frame->InverseTransformPoint(f->position()) : f->position();
    // Half the floor's reach along the frame's x, however the floor is turned.
    const glm::vec3 axis = frame ? frame->right() : glm::vec3(1, 0, 0);
    const glm::vec3 size = box->size * f->lossyScale();
    const float half = 0.5f * (std::abs(glm::dot(f->right(), axis)) * size.x + std::abs(glm::dot(f->up(), axis)) * size.y +
                               std::abs(glm::dot(f->forward(), axis)) * size.z);
    return centre.x - half;
}

void ToyFrisbee::OnUpdate() {
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        switch (touch.phase) {
            case eng::TouchPhase::Began: TouchBegin(touch.position.x, touch.position.y, 0); break;
            case eng::TouchPhase::Moved: TouchMove(touch.position.x, touch.position.y, 0); break;
            case eng::TouchPhase::Ended: TouchEnd(touch.position.x, touch.position.y, 0); break;
            default: break;
        }
    }
    if (is_flay) CheckFrisbeeFlay();
}

// The drag is measured from these two points rather than from the last frame, so rounding does not
// build up over a long drag.
void ToyFrisbee::TouchBegin(float x, float y, float) {
    begin = glm::vec3(x, y, 0);
    toy_begin_pos = Pos();
}

void ToyFrisbee::TouchMove(float x, float y, float) {
    eng::RaycastHit hit;
    // Once set, the flag stays until the touch ends, so a fast finger may leave the toy without
    // dropping it.
    if (RayHit({x, y}, hit) && hit.gameObject && hit.gameObject->name == gameObject()->name) is_move_frisbee = true;
    if (is_move_frisbee) CheckMoveCollider(x, y);
}

void ToyFrisbee::TouchEnd(float, float, float) {
    if (is_move_frisbee) FrisbeeBeginFlay();
    is_move_frisbee = false;
}

void ToyFrisbee::CheckMoveCollider(float x, float y) {
    const float w = static_cast<float>(std::max(1, eng::Screen::width()));
    const float h = static_cast<float>(std::max(1, eng::Screen::height()));
    const float dx = x - begin.x, dy = y - begin.y;
    // On a 1000 x 2000 screen, a finger 100 right and 500 up of its start moves the toy by x
    // -0.12, y +1.4 and z +0.24. The height never goes below distance_y.
    snap_position = glm::vec3(toy_begin_pos.x - (0.24f / w) * dy, std::max(distance_y, toy_begin_pos.y + dy * (5.6f / h)),
                              toy_begin_pos.z + (2.4f / w) * dx);
    Place(snap_position);
    CheckBallShade();
}

void ToyFrisbee::FrisbeeBeginFlay() {
    begin_flay_pos = Pos();
    is_top = false;
    is_flay = true;
    is_checktoget = true;
}

void ToyFrisbee::CheckFrisbeeFlay() {
    eng::Transform* t = transform();
    const glm::vec3 at = Pos();
    if (is_checktoget && glm::distance(at, begin_flay_pos) >= 2.0f) is_checktoget = false;
    // Tested before the step, so a toy let go at ground height lands at once. The last step may
    // overshoot the ground, hence the exact height set here.
    if (at.y <= distance_y) {
        is_flay = false;
        Place({at.x, distance_y, at.z});
        CheckBallShade();
        return;
    }
    const float dt = eng::Time::deltaTime();
    glm::vec3 next;
    if (!is_top) {
        next = glm::vec3(at.x - 2 * dt, at.y + dt, at.z);
        // Latched, so the toy keeps sinking once it has peaked. Let go at height 1, it climbs for
        // about 0.5 s to 1.5, then needs about 1.35 s to sink to 0.15.
        if (next.y > 1.5f * begin_flay_pos.y) is_top = true;
    } else {
        next = glm::vec3(at.x - 2 * dt, at.y - dt, at.z);
        if (floor && floor->GetComponent<eng::BoxCollider>()) {
            // Keep 5 units inside the floor's left edge.
            const float edge = FloorLeftEdge() + 5;
            // next.y has already lost one dt, so at the edge the toy sinks twice as fast while its
            // x is held.
            if (next.x <= edge) next = glm::vec3(edge, next.y - dt, at.z);
        }
    }
    Place(next);
    CheckBallShade();
    const glm::vec3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y + 15, e.z});
}

void ToyFrisbee::CheckBallShade() {
    if (!frisbeeshade) return;
    const glm::vec3 at = Pos();
    frisbeeshade->transform()->SetPosition(ToWorld({at.x, 0.1f, at.z}));
}

glm::vec3 ToyFrisbee::GetToyFrisbeePosition() {
    const glm::vec3 at = Pos();
    _Toyposition = glm::vec3(at.x, 0.1f, at.z);
    return _Toyposition;
}

// Call only while is_flay is false: a flight step would find the lowered toy under distance_y and
// put it back on the ground.
void ToyFrisbee::GetFrisBeeEnd() {
    if (dogfrisbee) dogfrisbee->SetActive(true);
    Place(Pos() - glm::vec3(0, 10, 0));
    CheckBallShade();
    if (frisbeeshade) frisbeeshade->SetActive(false);
}

// The second argument is ignored; the toy comes back at distance_y.
void ToyFrisbee::GetFirsBeeBackEnd(float x, float, float z) {
    if (dogfrisbee) dogfrisbee->SetActive(false);
    Place({x, distance_y, z});
    CheckBallShade();
    if (frisbeeshade) frisbeeshade->SetActive(true);
    CheckBallShade();
}

glm::vec3 ToyFrisbee::GetBackPosition() {
    // Whole-number division: 1080 x 1920 gives the point (540, 240).
    randomposition = glm::vec2(static_cast<float>(eng::Screen::width() / 2), static_cast<float>(eng::Screen::height() / 8));
    eng::RaycastHit hit;
    if (RayHit(randomposition, hit) && floor && hit.gameObject == floor.get())
        return frame ? frame->InverseTransformPoint(hit.point) : hit.point;
    // Zero stands for no floor under that point, or another object hit before it.
    return glm::vec3(0);
}
