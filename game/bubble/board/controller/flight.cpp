// The shot's flight per physics step, docking into the main grid, and the
// shot loader that ends every shot.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include <cmath>

#include "engine/render/camera.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/cell_neighbours.h"
#include "game/bubble/board/pieces/rounded_level.h"
#include "game/bubble/moving/create_mesh.h"

namespace bubble {

ShotRules<eng::Ptr<Bubble>> BubbleManager::Rules() const {
    ShotRules<eng::Ptr<Bubble>> r(_grid->cells(), _boundRect, CommonDataBubble::current_game_type, collisionEpsilon);
    r.haveBounce = haveBounce;
    r.haveEnergy = haveEnergy;
    r.shooterEnergy = _shooterEnergy;
    if (RoundTurns()) r.marker = [this](Index i) -> std::optional<glm::vec3> { return CellPosition(i); };
    if (_shooter) r.shotType = _shooter->type();
    if (CommonDataBubble::moveModeAlive)
        r.movingContact = [this](glm::vec2 p) { return MovingDockCell(p).has_value(); };
    return r;
}

void BubbleManager::OnFixedUpdate() {
    // Pause stops the board, the shot in flight included.
    if (CommonDataBubble::game_is_pause) return;
    if (_fired && _shooter) FlightStep();
    PressureStep();
}

void BubbleManager::SetFlightDirection(glm::vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // A degenerate direction keeps the flight as it was.
    if (!(len > 1e-6f) || !std::isfinite(len)) return;
    _dx = d.x / len;
    _dy = d.y / len;
    ++_flightTurns;
}

glm::vec2 BubbleManager::LauncherScreenPoint() const {
    const glm::vec3 launch = GetShooterPosition();
    if (eng::Camera* cam = eng::Camera::main()) return glm::vec2(cam->WorldToScreenPoint(launch));
    return glm::vec2(launch);
}

void BubbleManager::LoseShot(bool resetCombo) {
    // The trail goes back before the shot: a pooled shot parked with its
    // trail would carry it onto the next ball the pool hands out.
    ReturnTrail();
    RemoveBall(_shooter);
    if (resetCombo) {
        CommonDataBubble::Combo_number = 0;
        displays->RewardSetValue(0);
    }
    _shooterEnergy = false;
    _fired = false;
    LoadShooterBubble();
}

void BubbleManager::FlightStep() {
    Bubble* shot = _shooter.get();
    // A shot taken off by something else (back in the pool) is lost.
    if (!shot->gameObject()->activeInHierarchy()) {
        _shooter.reset();
        return LoseShot(true);
    }
    if (shot->isEnergyCollision) return;
    // A shot sent round and round by obstacles is lost after a bounded flight.
    if (++_flightSteps > kMaxFlightSteps || _flightTurns > kMaxFlightTurns) return LoseShot(true);
    if (shot->isCollision) {
        shot->isCollision = false;
        SetFlightDirection(PositionOfCollider);
        BouncePosition = glm::vec2(shot->transform()->position());
    }
    const glm::vec3 p = shot->transform()->position();
    auto rules = Rules();
    const bubble::FlightStep s = rules.Step(G::bubbleSpeed, p.x, p.y, _dx, _dy);
    _dx = s.info.dx;
    _dy = s.info.dy;
    if (s.wallBounce) Play(reboundClip);
    if (s.loss != ShotLoss::None) return LoseShot(s.loss != ShotLoss::NetEscape);
    if (s.info.final) {
        ParkBubble({s.info.x, s.info.y, 0.0f}, s.cell);
        return;
    }
    if (DockInMovingBoard({s.info.x, s.info.y})) return;
    shot->transform()->SetPosition({s.info.x, s.info.y, p.z});
}

void BubbleManager::ParkBubble(const glm::vec3& position, Index cell) {
    Bubble* shot = _shooter.get();
    if (!shot) return;
    const bool round = BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type);
    if (!round) cell = Misc::PositionToIndex(_boundRect, position);
    Bubble* there = _grid->Get(cell);
    if (there || !OnBoard(cell)) {
        const int k = there ? ToInt(there->type()) : 0;
        if (k >= 69 && k <= 72) {
            _dx = -_dx;
            _dy = -_dy;
            ++_flightTurns;
            return;
        }
        // The cell is taken (a turning board may just have filled it): the
        // shot bursts and the next one loads.
        ReturnTrail();
        shot->isEnergyCollision = false;
        _shooterEnergy = false;
        shot->BeginRemove(0.01f, boom0);
        _shooter.reset();
        _fired = false;
        LoadShooterBubble();
        return;
    }
    shot->isEnergyCollision = false;
    if (auto* body = shot->GetComponent<eng::Rigidbody2D>()) {
        if (!haveScheme) {
            eng::Destroy(body);
        } else {
            // Kept for the reflectors' contacts, but no longer moved by physics.
            body->SetVelocity(glm::vec2(0.0f));
            body->SetIsKinematic(true);
        }
    }
    if (BubbleGameType::IsMonsterDrop(CommonDataBubble::current_game_type)) {
        auto* c = shot->GetComponent<eng::CircleCollider2D>();
        if (!c) c = shot->gameObject()->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(20.0f);
    } else if (!haveScheme) {
        if (auto* c = shot->GetComponent<eng::CircleCollider2D>()) eng::Destroy(c);
    }
    shot->gameObject()->SetLayer(haveScheme ? G::SchemeParkLayer : G::DefaultLayer);
    shot->isShooter = false;
    ReturnTrail();
    const glm::vec3 at = CellPosition(cell);
    shot->transform()->SetPosition(at);
    _grid->Set(cell, shot);
    shot->row = cell.row;
    shot->col = cell.col;
    if (RoundTurns()) {
        shot->transform()->SetParent(_Meshes->transform(), true);
        shot->transform()->SetLocalPosition(RoundLocal(cell));
        if (RoundedLevel* turner = _Meshes->GetComponent<RoundedLevel>())
            turner->Rotate(LauncherScreenPoint(), glm::vec2(at), _boundRect, _grid.get());
    } else if (ball_parent) {
        shot->transform()->SetParent(ball_parent->transform(), true);
    }
    RemoveHitEffect();
    HitCreateBomb = false;
    // The docked shot stays the current shot while the specials run: they
    // read its kind, and those that take it set it to none.
    if (!CheckShootBull(cell, position) && _shooter) {
        OnChain(cell);
        CheckFixedBull(cell);
        CheckFixedSpecialBull(cell);
    }
    CreateBombSet();
    _shooter.reset();
    OnUnlink();
    GetMoveDistance();
    if (createMesh) createMesh->GetMaxCol();
    _fired = false;
    _shooterEnergy = false;
    LoadShooterBubble();
}

void BubbleManager::ReturnTrail() {
    eng::GameObject* trail = tuoweiEffect.get();
    tuoweiEffect.reset();
    if (!trail) return;
    eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName);
    if (pool && pool->IsSpawned(trail)) pool->Despawn(trail);
    else eng::Destroy(trail);
}

void BubbleManager::RemoveHitEffect() {
    Bubble* shot = _shooter.get();
    eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName);
    if (!shot || !pool || !eng::Templates::Has(kHitRingTemplate)) return;
    // A ring still showing from the shot before goes back first.
    setDeSpawn();
    // The ring stands in the board where the shot docked, not under the shot:
    // a shot that bursts at once (or goes back to the pool) would take it along.
    eng::Transform* parent = shot->transform()->parent();
    eng::GameObject* ring = pool->Spawn(kHitRingTemplate, shot->transform()->position(), glm::quat(1, 0, 0, 0), parent);
    if (!ring) return;
    ring->SetActive(true);
    ring->transform()->SetPosition(shot->transform()->position() + glm::vec3(0.0f, 0.0f, -0.5f));
    subEffect = ring;
    Invoke("setDeSpawn", 0.5f);
}

void BubbleManager::setDeSpawn() {
    CancelInvoke("setDeSpawn");
    eng::GameObject* ring = subEffect.get();
    subEffect.reset();
    if (!ring || !ring->activeSelf()) return;
    if (eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName); pool && pool->IsSpawned(ring))
        pool->Despawn(ring);
}

void BubbleManager::LoadShooterBubble() {
    if (iswinorlose) return;
    const int type = CommonDataBubble::current_game_type;
    if (type == BubbleGameType::Timed || type == BubbleGameType::Pressure) LoadShoottype_one();
    else if (IsKnownGameType(type)) LoadShoottype_two();
    _firedJudge = false;
    _fired = false;
    isLineTouch = true;
}

}  // namespace bubble
