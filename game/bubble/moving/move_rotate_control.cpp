/*
 * Builds one rotating block, turns it after a docked shot and takes it apart. RotateMove just sets
 * a target rotation; OnUpdate eases the block toward it frame by frame and then runs CrushStep,
 * which checks the bubbles' new places. A crushed bubble goes through Crush, which drops whatever
 * lost its link, or the whole block when the core went. The fall ends in dropRotateMove, which
 * acts once per build and gives up the block's slot in the manager's lists.
 */
#include "game/bubble/moving/move_rotate_control.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/rig/object_pool.h"
#include "engine/time/time.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

bool MoveRotateControl::startCreate(int editMove) {
    EditMove = editMove;
    if (!control) control = eng::GameObject::Find("Controller");
    if (control && !bullmanger) bullmanger = control->GetComponent<BubbleManager>();
    boxGrid = GetComponent<MoveBubbleGrid>();
    if (!boxGrid) boxGrid = gameObject()->AddComponent<MoveBubbleGrid>();
    Round = GetComponent<RoundedMoveLevel>();
    if (!Round) Round = gameObject()->AddComponent<RoundedMoveLevel>();
    // Set here so that the turn driver has its owner even before its own OnStart runs.
    Round->moveControl = this;
    G::moverows = CommonDataBubble::current_game_addType == BubbleAddType::RotatingBlock ? 12 : 100;
    ResetBoard();
    _fallen = false;
    return LoadData();
}

void MoveRotateControl::TurnToward(const glm::vec3& reference, const glm::vec3& shot) {
    if (CommonDataBubble::current_game_addType != BubbleAddType::RotatingBlock || !Round || !bullmanger) return;
    Round->RotateMove(reference, shot, bullmanger->_boundRect, boxGrid.get());
}

void MoveRotateControl::MeasureBoard() {
    if (bullmanger) bullmanger->GetMoveDistance();
}

void MoveRotateControl::WholeBoardFall() {
    // dropAllBox detaches the falling bubbles first; any still under the block would be destroyed
    // along with it.
    dropAllBox();
    dropRotateMove();
}

void MoveRotateControl::dropRotateMove() {
    if (_fallen) return;
    _fallen = true;
    if (BubbleManager* m = bullmanger.get()) {
        if (EditMove >= 0 && EditMove < static_cast<int>(m->moveList.size())) {
            // The slot is emptied, not erased, so the EditMove indices of other blocks stay right.
            // Both lists are indexed by it but the range is taken from moveList, so they must keep
            // the same length.
            m->moveList[static_cast<size_t>(EditMove)].reset();
            m->moveListEdit[static_cast<size_t>(EditMove)] = -1;
        }
        m->HandOnActiveBlock();
    }
    eng::Destroy(gameObject(), 5.0f);
}

void MoveRotateControl::Crush(Index cell) {
    Bubble* b = boxGrid ? boxGrid->Get(cell) : nullptr;
    if (!b) return;
    // Read now, because the bubble may be gone by the time the core test is made.
    const bool core = ToInt(b->type()) == 15;
    if (bullmanger) bullmanger->createEffect(G::effect_boom2, b->transform()->position());
    boxGrid->Remove(cell);
    if (b->gameObject()->CompareTag(Bubble::kPoolName)) b->RemoveForDespawn(false);
    else eng::Destroy(b->gameObject());
    // Without its core nothing holds the block up any more.
    if (core) {
        WholeBoardFall();
        return;
    }
    // This calls RemoveBubbles directly, so the drop points that OnUnlink gives are not added.
    RemoveBubbles(GetUnlinkedRotate(), RemoveType::UnlinkRemoval);
}

// --- the turn -----------------------------------------------------------------------------

void RoundedMoveLevel::OnStart() {
    if (!moveControl) moveControl = GetComponent<MoveRotateControl>();
    newRot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void RoundedMoveLevel::Reset() {
    newRot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    angle = 0.0f;
    transform()->SetRotation(newRot);
}

void RoundedMoveLevel::RotateMove(const glm::vec3& d, const glm::vec3& b, const LBRect& rect, MoveBubbleGrid* grid) {
    _boundRect = rect;
    boxGrid = grid;
    const glm::vec3 p = transform()->position();
    const glm::vec2 u(d.x - b.x, d.y - b.y), v(b.x - p.x, b.y - p.y);
    const float lu = glm::length(u), lv = glm::length(v);
    angle = 0.0f;
    if (lu > 1e-6f && lv > 1e-6f) {
        // Rounding can push the quotient just past 1, where acos has no value. With the pivot at
        // (0, 0), the shot at (-2, 0) and the reference at (-2, -2), the lines meet at 90 degrees,
        // so the step is 45 degrees clockwise.
        const float cosine = std::clamp(glm::dot(u, v) / (lu * lv), -1.0f, 1.0f);
        angle = 0.5f * glm::degrees(std::acos(cosine));
    }
    // The step starts from the present rotation, not from the old target, so any unfinished part
    // of an earlier turn is dropped.
    if (p.x < b.x) angle = -angle;
    // Positive turns clockwise on screen: about the axis toward the viewer.
    newRot = transform()->rotation() * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, -1.0f));
}

void RoundedMoveLevel::OnUpdate() {
    BubbleManager* m = moveControl ? moveControl->bullmanger.get() : nullptr;
    if (!m || !m->costCoin || !CommonDataBubble::moveModeAlive ||
        CommonDataBubble::current_game_addType != BubbleAddType::RotatingBlock)
        return;
    const glm::quat now = transform()->rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit is
    // about 0.16 degrees; within it neither the easing nor the crush pass runs.
    if (std::abs(glm::dot(now, newRot)) > 0.999999f) return;
    // At 60 frames a second this covers 1/30 of the remaining way per frame; a frame of half a
    // second or more goes straight to the target.
    const float f = std::min(1.0f, 2.0f * static_cast<float>(eng::Time::deltaTime()));
    glm::quat target = newRot;
    // Flipping the sign makes the blend take the shorter way round.
    if (glm::dot(now, target) < 0.0f) target = -target;
    transform()->SetRotation(glm::normalize(glm::quat(now.w + (target.w - now.w) * f, now.x + (target.x - now.x) * f,
                                                      now.y + (target.y - now.y) * f, now.z + (target.z - now.z) * f)));
    CrushStep();
}

void RoundedMoveLevel::CrushStep() {
    if (!boxGrid || !moveControl) return;
    const float R = G::radius;
    for (int r = 0; r < boxGrid->rows(); ++r)
        for (int c = 0; c < boxGrid->cols(); ++c) {
            Bubble* b = boxGrid->Get(r, c);
            if (!b) continue;
            const glm::vec3 p = b->transform()->position();
            const bool out = p.x > _boundRect.right() - R || p.x < _boundRect.left() + R || p.y < -_boundRect.top();
            // The factor 0.95 means centres within 1.9 radii, so bubbles that just touch at two
            // radii are spared. The core is exempt from this test but not from the bounds.
            const bool into = !out && ToInt(b->type()) != 15 && moveControl->IsCollidingOthers(p, 0.95f);
            if (!out && !into) continue;
            moveControl->Crush(Index(r, c));
            // One crush can empty many cells or drop the block, so each cell is read afresh and
            // the pass ends once the grid is empty.
            if (!moveControl->boxGrid || moveControl->boxGrid->Count() == 0) return;
        }
}

}  // namespace bubble
