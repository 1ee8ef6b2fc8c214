/*
 * Sends the flying shot off obstacles, carries it through energy tracks and runs the counter
 * behind the bomb maker. The three collision handlers share Reflect, which stores the new heading
 * in the board's PositionOfCollider and marks the shot with isCollision. The energy track polls
 * for the shot each frame instead, moves it with two chained tweens and re-arms itself through
 * delayed calls. The bomb maker steps shootCount and rotateAngle together in CreateBombStart and
 * HitCreate, and BombSlot turns the progress of a slot clip into opacity.
 */
#include "game/bubble/board/pieces/obstacle_components.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/pieces/rounded_level.h"

namespace bubble {

// MoveComplete schedules both methods by name, so a rename has to reach its Invoke strings too.
PG_METHODS(EnergyMoveControl) {
    PG_METHOD(EnergyMoveControl, setEanbel);
    PG_METHOD(EnergyMoveControl, setEnergyCollision);
}

// The normal may have any length and either sign; the result keeps the incoming length. From (0,0)
// to (3,4) with normal (0,-2): n is (0,-1), the dot product is -4, and the result is (3,-4).
glm::vec2 ReflectShot(glm::vec2 from, glm::vec2 contact, glm::vec2 normal) {
    const glm::vec2 v = contact - from;
    const float len = std::sqrt(normal.x * normal.x + normal.y * normal.y);
    // The negated comparison also catches a NaN length, which a plain "less than" test would let
    // through to the division.
    if (!(len > 1e-6f) || !std::isfinite(len)) return v;
    const glm::vec2 n = normal / len;
    return v - 2.0f * glm::dot(v, n) * n;
}

BubbleManager* BoardPiece::board() {
    if (!_board)
        if (eng::GameObject* c = eng::GameObject::Find("Controller")) _board = c->GetComponent<BubbleManager>();
    return _board.get();
}

bool BoardPiece::Reflect(const eng::Collision2D& c, bool bounceBall) {
    Bubble* shot = c.gameObject ? c.gameObject->GetComponent<Bubble>() : nullptr;
    BubbleManager* m = board();
    if (!shot || !shot->isShooter || !m || c.contacts.empty()) return false;
    const int k = ToInt(shot->type());
    // These types are refused before isCollision is set, so the shot stays unmarked and
    // BounceControl skips its pulse and board turn as well.
    if (bounceBall && (k == 11 || k == 13 || k == 14)) return false;
    shot->isCollision = true;
    const eng::ContactPoint2D& p = c.contacts.front();
    // The stored value is a direction, not a place: the leg from BouncePosition to the first
    // contact, mirrored at the surface.
    m->PositionOfCollider = ReflectShot(m->BouncePosition, p.point, p.normal);
    m->Play(bomb);
    return true;
}

void ShcemeCollider::OnCollisionEnter2D(const eng::Collision2D& c) {
    // False can also mean a shot that could not be reflected, which is why isShooter is tested
    // again below.
    if (Reflect(c, false)) return;
    // A plain board bubble knocked against the reflector bursts.
    Bubble* other = c.gameObject ? c.gameObject->GetComponent<Bubble>() : nullptr;
    BubbleManager* m = board();
    if (!other || other->isShooter || !m) return;
    const int k = ToInt(other->type());
    if (k < 1 || k > 8) return;
    other->BeginRemove(0.01f, m->boom0);
    const Index at(other->row, other->col);
    // Only the cell that still holds this very bubble is emptied.
    if (m->_grid && m->_grid->Get(at) == other) {
        m->_grid->Remove(at);
        m->OnUnlink();
    }
}

void WindmillControl::OnCollisionEnter2D(const eng::Collision2D& c) { Reflect(c, false); }

void BounceControl::OnCollisionEnter2D(const eng::Collision2D& c) {
    if (!Reflect(c, true)) return;
    if (child) {
        eng::Transform* t = child->transform();
        // The pulse ends at scale 1 whatever scale the child had before it.
        eng::tween::Scale(t, scaleTemp, 0.1f).SetEase(eng::Ease::InOutSine).OnComplete([t] {
            eng::tween::Scale(t, glm::vec3(1.0f), 0.1f).SetEase(eng::Ease::InOutSine);
        });
    }
    BubbleManager* m = board();
    // The turn gets the board's bounds and grid along with the hit, because the sweep during the
    // turn works on them.
    if (m && BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type))
        if (RoundedLevel* round = RoundedLevel::Instance()) round->Rotate(m->LauncherScreenPoint(), transform()->position(), m->_boundRect, m->_grid.get());
}

// --- energy track ---------------------------------------------------------------------------------

void EnergyMoveControl::OnUpdate() {
    // Down from the moment a shot is caught until setEanbel runs, so a track carries one shot at a
    // time.
    if (!ForceEable) return;
    std::array<eng::Collider2D*, 10> found{};
    const glm::vec3 p = transform()->position();
    const int n = eng::Physics2D::OverlapCircleNonAlloc(glm::vec2(p), Size, std::span(found));
    // ForceEable is tested again for each hit because ApplyForce clears it on a catch; the
    // remaining colliders are then left alone.
    for (int i = 0; i < n && ForceEable; ++i) {
        eng::Collider2D* c = found[static_cast<size_t>(i)];
        Bubble* b = c ? c->GetComponent<Bubble>() : nullptr;
        // Only the flying shot rides the track; falling bubbles pass by.
        if (!b || b->isCollision || !b->isShooter) continue;
        b->isCollision = true;
        if (auto* body = c->GetComponent<eng::Rigidbody2D>()) ApplyForce(body);
    }
}

void EnergyMoveControl::ApplyForce(eng::Rigidbody2D* body) {
    BubbleManager* m = board();
    // Together with the next check this accepts only the board's current shooter, on the shooter
    // layer and not already being carried.
    if (!m || !body || body->gameObject()->layer() != G::ShooterLayer) return;
    Bubble* shot = m->_shooter.get();
    if (!shot || shot->gameObject() != body->gameObject() || shot->isEnergyCollision) return;
    m->Play(sound);
    // Stays raised for the whole ride; setEnergyCollision lowers it shortly after the relaunch.
    m->_shooterEnergy = true;
    ForceEable = false;
    shot->isEnergyCollision = true;
    _carried = shot->gameObject();
    const glm::vec3 centre = moveCenter ? moveCenter->transform()->position() : transform()->position();
    // The tween can finish after this component is gone, so the callback goes through a pointer it
    // can test.
    eng::Ptr<EnergyMoveControl> self(this);
    eng::tween::Move(shot->transform(), centre, 0.1f).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self) self->MoveCenterComplete();
    });
}

void EnergyMoveControl::MoveCenterComplete() {
    // With the carried shot gone there is nothing to move, but MoveComplete still has to run or
    // the track would stay disarmed.
    if (!_carried) return MoveComplete();
    glm::vec3 exit = moveUp ? moveUp->transform()->position() : transform()->position();
    // The exit point is pushed 20 units up and 20 to the side of the relaunch: a left track with
    // moveUp at (100, 200) lets go at (120, 220).
    exit += glm::vec3(leftTrack ? 20.0f : -20.0f, 20.0f, 0.0f);
    eng::Ptr<EnergyMoveControl> self(this);
    eng::tween::Move(_carried->transform(), exit, 0.1f).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (self) self->MoveComplete();
    });
}

void EnergyMoveControl::MoveComplete() {
    BubbleManager* m = board();
    if (_carried)
        if (Bubble* shot = _carried->GetComponent<Bubble>()) {
            shot->isEnergyCollision = false;
            shot->isCollision = false;
            // The heading belongs to the board, so it is set only if the carried bubble is still
            // the board's shooter.
            if (m && m->_shooter.get() == shot) m->SetFlightDirection(leftTrack ? glm::vec2(0.5f, 0.7f) : glm::vec2(-0.5f, 0.7f));
        }
    _carried.reset();
    // The shot's flags are already clear here, so for this tenth of a second only the disarmed
    // track keeps it from being caught again. The board's energy flag drops just after the track
    // is live.
    Invoke("setEanbel", 0.1f);
    Invoke("setEnergyCollision", 0.104f);
}

void EnergyMoveControl::setEnergyCollision() {
    if (BubbleManager* m = board()) m->_shooterEnergy = false;
}

// --- bomb maker -------------------------------------------------------------------------------------

BubbleManager* CreateBombControl::board() {
    // The first tagged object that has a BubbleManager wins and is cached; if none has one, the
    // next call searches again.
    if (!_board)
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag("BallController"))
            if (auto* m = go->GetComponent<BubbleManager>()) {
                _board = m;
                break;
            }
    return _board.get();
}

void CreateBombControl::OnStart() { board(); }

void CreateBombControl::OnBecameVisible() {
    CanCreateBomb = true;
    shootCount = 0;
}

// Off screen, CreateBombStart ignores shots, while a hit on the maker's own cell still takes a
// slot back.
void CreateBombControl::OnBecameInvisible() { CanCreateBomb = false; }

void CreateBombControl::PlaySlot(const eng::Ptr<eng::Animation>& slot, bool forward) {
    if (!slot) return;
    if (forward) slot->Play(kSlotClip);
    else slot->PlayBackward(kSlotClip);
}

void CreateBombControl::TurnCenter(int degrees) {
    if (!Center) return;
    // Ends a turn still running, so that quick hits don't leave two tweens pulling at the same
    // rotation.
    eng::tween::Kill(Center->transform());
    eng::tween::LocalRotate(Center->transform(), glm::vec3(0.0f, 0.0f, static_cast<float>(degrees)), 0.2f);
}

void CreateBombControl::CreateBombStart() {
    if (!CanCreateBomb) return;
    // Steps through 0, -60 and so on to -300, then back to 0, which is the same pose as -360.
    rotateAngle = rotateAngle <= -300 ? 0 : rotateAngle - 60;
    TurnCenter(rotateAngle);
    // By the count before this shot: three shots fill the slots, the fourth releases.
    switch (shootCount) {
        case 0: PlaySlot(UpAni, true); break;
        case 1: PlaySlot(RightAni, true); break;
        case 2: PlaySlot(LeftAni, true); break;
        default: break;
    }
    if (shootCount < 3) {
        ++shootCount;
        return;
    }
    // Replaces the turn started above with one half a circle further. Four shots from 0 give
    // rotateAngle -240 and a target of -60; rotateAngle itself stays at -240 for the next shot.
    TurnCenter(rotateAngle + 180);
    PlaySlot(UpAni, false);
    PlaySlot(LeftAni, false);
    PlaySlot(RightAni, false);
    shootCount = 0;
    const glm::vec3 here = transform()->position();
    // A slot object that isn't set falls back to the maker's own position.
    auto at = [&](const eng::Ptr<eng::GameObject>& o) { return o ? o->transform()->position() : here; };
    if (BubbleManager* m = board()) m->GiveBombBubble(at(UP), at(Left), at(Right));
}

void CreateBombControl::HitCreate(int row, int col) {
    // A hit on any other cell counts as a plain shot.
    if (!(selfIndex == Index(row, col))) return CreateBombStart();
    // Slots empty in the reverse of their filling order: up, right, left. With a count of 2 the
    // right slot empties, the count becomes 1 and an angle of -120 goes to -60. At 0 only the
    // centre turns.
    switch (shootCount) {
        case 3: PlaySlot(LeftAni, false); break;
        case 2: PlaySlot(RightAni, false); break;
        case 1: PlaySlot(UpAni, false); break;
        default: break;
    }
    shootCount = std::max(0, shootCount - 1);
    rotateAngle = rotateAngle >= 300 ? 0 : rotateAngle + 60;
    TurnCenter(rotateAngle);
}

void BombSlot::OnUpdate() {
    auto* anim = GetComponent<eng::Animation>();
    if (anim && anim->isPlaying()) {
        // The lower bound keeps a missing or zero-length clip from causing a division by zero.
        const float length = std::max(anim->GetClipLength(CreateBombControl::kSlotClip), 1e-3f);
        fill = std::clamp(anim->time() / length, 0.0f, 1.0f);
    } else if (anim && !anim->isPlaying()) {
        // A stopped clip may leave fill short of its end, so it snaps to the nearer one: 0.9
        // becomes 1, 0.3 becomes 0.
        fill = fill >= 0.5f ? 1.0f : 0.0f;
    }
    // An empty slot stays faintly visible at 0.15; half full gives 0.575.
    if (auto* r = GetComponent<eng::SpriteRenderer>()) r->color.a = 0.15f + 0.85f * fill;
}

}  // namespace bubble
