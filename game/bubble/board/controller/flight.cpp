// The shot's flight per physics step, docking into the main grid, and the
// shot loader that ends every shot.
#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/bubble/board/controller/bubble_manager.h"

namespace bubble {

ShotRules<eng::Ptr<Bubble>> BubbleManager::Rules() const {
    ShotRules<eng::Ptr<Bubble>> r(_grid->cells(), _boundRect, CommonDataBubble::current_game_type, collisionEpsilon);
    r.haveBounce = haveBounce;
    r.haveEnergy = haveEnergy;
    if (_shooter) r.shotType = _shooter->type();
    return r;
}

void BubbleManager::OnFixedUpdate() {
    // Pause stops the board, the shot in flight included.
    if (CommonDataBubble::game_is_pause) return;
    if (_fired && _shooter) FlightStep();
    PressureStep();
}

void BubbleManager::FlightStep() {
    Bubble* shot = _shooter.get();
    const glm::vec3 p = shot->transform()->position();
    if (shot->isEnergyCollision) return;
    const auto rules = Rules();
    const bubble::FlightStep s = rules.Step(G::bubbleSpeed, p.x, p.y, _dx, _dy);
    _dx = s.info.dx;
    _dy = s.info.dy;
    if (s.wallBounce) Play(reboundClip);
    if (s.loss != ShotLoss::None) {
        // Lost: back to the pool without a burst; the combo ends.
        RemoveBall(_shooter);
        if (s.loss != ShotLoss::NetEscape) {
            CommonDataBubble::Combo_number = 0;
            displays->RewardSetValue(0);
        }
        _fired = false;
        LoadShooterBubble();
        return;
    }
    if (s.info.final) {
        ParkBubble({s.info.x, s.info.y, 0.0f}, s.cell);
        return;
    }
    shot->transform()->SetPosition({s.info.x, s.info.y, p.z});
}

void BubbleManager::ParkBubble(const glm::vec3& position, Index cell) {
    Bubble* shot = _shooter.get();
    if (!shot) return;
    const bool round = BubbleGameType::IsRoundBoard(CommonDataBubble::current_game_type);
    if (!round) cell = Misc::PositionToIndex(_boundRect, position);
    Bubble* there = _grid->Get(cell);
    const bool offBoard = cell.row < 0 || cell.row >= G::rows || cell.col < 0 ||
                          cell.col >= ((cell.row & 1) ? G::cols - 1 : G::cols);
    if (there || offBoard) {
        const int k = there ? ToInt(there->type()) : 0;
        if (k >= 69 && k <= 72) {
            _dx = -_dx;
            _dy = -_dy;
            return;
        }
        // The cell is taken: the shot bursts and the next one loads.
        shot->isEnergyCollision = false;
        shot->BeginRemove(0.01f, boom0);
        _shooter.reset();
        _fired = false;
        LoadShooterBubble();
        return;
    }
    shot->isEnergyCollision = false;
    if (auto* body = shot->GetComponent<eng::Rigidbody2D>(); body && !haveScheme) eng::Destroy(body);
    if (BubbleGameType::IsMonsterDrop(CommonDataBubble::current_game_type)) {
        auto* c = shot->GetComponent<eng::CircleCollider2D>();
        if (!c) c = shot->gameObject()->AddComponent<eng::CircleCollider2D>();
        c->SetRadius(20.0f);
    } else if (!haveScheme) {
        if (auto* c = shot->GetComponent<eng::CircleCollider2D>()) eng::Destroy(c);
    }
    shot->gameObject()->SetLayer(G::DefaultLayer);
    shot->isShooter = false;
    shot->transform()->SetPosition(CellPosition(cell));
    _grid->Set(cell, shot);
    shot->row = cell.row;
    shot->col = cell.col;
    if (ball_parent) shot->transform()->SetParent(ball_parent->transform(), true);
    // A docked shot is a board bubble; the next shot is a new ball.
    eng::Ptr<Bubble> docked = _shooter;
    _shooter.reset();
    if (!CheckShootBull(cell, position) && docked) OnChain(cell);
    OnUnlink();
    GetMoveDistance();
    _fired = false;
    LoadShooterBubble();
}

void BubbleManager::LoadShooterBubble() {
    if (iswinorlose) return;
    const int type = CommonDataBubble::current_game_type;
    if (type == BubbleGameType::Timed || type == BubbleGameType::Pressure) LoadShoottype_one();
    else if (IsKnownGameType(type)) LoadShoottype_two();
    // A free clean ball won by an ad comes with the first load that has a shot.
    if (AdsReward && _shooter) {
        AdsReward = false;
        ChangeCleanBallNum(1, 0);
        ExchangeColorBull(11);
    }
    _firedJudge = false;
    _fired = false;
    isLineTouch = true;
}

}  // namespace bubble
