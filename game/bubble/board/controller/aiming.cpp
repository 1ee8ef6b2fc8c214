// Touch aiming, the dotted line of sight, the release through the shooter
// character and StartFire.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/saved_progress.h"
#include "game/bubble/board/pieces/sprite_animation.h"
#include "game/core/state/player_prefs_key.h"

namespace bubble {

namespace {
// Turns touch 0 into an aim angle, shows the predicted path as scrolling dots and launches the
// loaded bubble. While a finger is held above the launcher, UpdateTouch re-aims through
// HandleTouchBegan and HandleTouchMoved; on release it calls HandleTouchEnded, which picks the
// shooting animation. StartFire is a separate step that puts the bubble in flight and charges for
// it. The two halves share _shootingAngle: the last aim writes it, and the release and StartFire
// read it. BuildLine must have filled _dots and _sparks before ScrollLine can show anything.
constexpr int kDots = AimLine::kDots;

glm::vec2 ToWorld(glm::vec2 screen) {
    if (eng::Camera* cam = eng::Camera::main()) return glm::vec2(cam->ScreenToWorldPoint({screen, 0.0f}));
    // With no main camera, screen and world count as one space; LauncherScreenY falls back the
    // same way, so the two stay comparable.
    return screen;
}

// Screen height of the launch point: touches at or below it do not aim.
float LauncherScreenY(const glm::vec3& launch) {
    if (eng::Camera* cam = eng::Camera::main()) return cam->WorldToScreenPoint(launch).y;
    return launch.y;
}
}  // namespace

void BubbleManager::BuildLine() {
    _dots.clear();
    _sparks.clear();
    auto dot = [this](const std::string& name) {
        eng::GameObject* go = eng::GameObject::Create(name, lineMesh ? lineMesh->transform() : nullptr);
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = sprite_qiu[8];
        r->size = {12.0f, 12.0f};
        // 64 pixels at 64/12 pixels per unit come out 12 units wide, matching the size above.
        r->pixelsPerUnit = 64.0f / 12.0f;  // the dot sprites are 64-pixel discs
        r->sortingOrder = 3;
        r->SetEnabled(false);
        return eng::Ptr<eng::GameObject>(go);
    };
    for (int i = 0; i < kDots; ++i) _dots.push_back(dot("LineQiu" + std::to_string(i)));
    // The wall spark: two dots that leave the wall along the reflected way.
    _sparks.push_back(dot("LineSparkMiddle"));
    // The order matters: ScrollLine sends index 0 out 40 units and index 1 out 80.
    _sparks.push_back(dot("LineSparkEnd"));
}

void BubbleManager::ClearLingArrayPoint() {
    for (auto* list : {&_dots, &_sparks})
        for (auto& d : *list)
            if (d) {
                // A spark may still be flying, so its move is stopped before it is hidden.
                eng::tween::Kill(d->transform());
                if (auto* r = d->GetComponent<eng::SpriteRenderer>()) r->SetEnabled(false);
            }
    linearray_position.clear();
    // Having no line also tells HandleTouchMoved to restart the dot clock at the next aim.
    _aimLine.reset();
}

// Dot places come from the clock alone, not from their last positions, so an extra call in the
// same frame does not speed them up.
void BubbleManager::ScrollLine() {
    if (!_aimLine) return;
    const float now = eng::Time::time();
    for (int i = 0; i < kDots && i < static_cast<int>(_dots.size()); ++i) {
        eng::GameObject* d = _dots[static_cast<size_t>(i)].get();
        if (!d) continue;
        const std::optional<glm::vec2> at = _aimLine->At(AimLine::DotDistance(i, now));
        auto* r = d->GetComponent<eng::SpriteRenderer>();
        r->SetEnabled(at.has_value());
        if (at) d->transform()->SetPosition({at->x, at->y, -2.0f});
    }
    if (_aimLine->DotCrossesWall(_lineClock, now) && _sparks.size() == 2) {
        // The dereference relies on DotCrossesWall being true only when the line has a wall point.
        const glm::vec2 w = *_aimLine->wall();
        for (size_t k = 0; k < 2; ++k) {
            eng::GameObject* spark = _sparks[k].get();
            if (!spark) continue;
            // Dots 40 units apart at 133 1/3 units a second cross the wall every 0.3 s, which is
            // also the spark's flight time, so an earlier flight may be just ending when the spark
            // restarts.
            eng::tween::Kill(spark->transform());
            spark->transform()->SetPosition({w.x, w.y, -2.0f});
            auto* r = spark->GetComponent<eng::SpriteRenderer>();
            r->SetEnabled(true);
            const glm::vec2 to = w + AimLine::kSparkReach * static_cast<float>(k + 1) * _aimLine->reflected();
            // The completion runs later, when the spark may be gone, so it holds an engine pointer
            // that it can test.
            eng::Ptr<eng::SpriteRenderer> look(r);
            eng::tween::Move(spark->transform(), {to.x, to.y, -2.0f}, AimLine::kSparkTime, k == 0)
                .SetEase(eng::Ease::Linear)
                .OnComplete([look] {
                    if (look) look->SetEnabled(false);
                });
        }
    }
    _lineClock = now;
}

void BubbleManager::UpdateTouch() {
    const float launcherY = LauncherScreenY(GetShooterPosition());
    const int touches = eng::Input::touchCount();
    if (touches == 0) {
        // Catches a touch that ended without its release being handled, for example while the
        // board was settling: the line goes and no shot is made.
        if (isCancleTouch) {
            ClearLingArrayPoint();
            isCancleTouch = false;
        }
        return;
    }
    const eng::Touch touch = eng::Input::GetTouch(0);
    // A touch that starts on a button of the play screen is the button's.
    if (touch.phase == eng::TouchPhase::Began) touchOnWidget = PlayerPrefsKey::IsMouseOverUI();
    if (touchOnWidget) {
        // The release itself is still swallowed, so letting go of a button cannot fire.
        if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled) touchOnWidget = false;
        return;
    }
    // Runs before the checks below, so the line can already be aimed while the board settles; only
    // the release has to wait for ball_is_move.
    if (isLineTouch && _shooter && touch.position.y > launcherY && touch.phase != eng::TouchPhase::Ended &&
        touch.phase != eng::TouchPhase::Canceled)
        HandleTouchBegan(touch.position);
    if (_fired || !ball_is_move) return;
    // The first level's finger: the first touch waits for the touch zone.
    if (isFingerTouch) {
        if (!isCanTouch) return;
        if (panelFinger) panelFinger->SetActive(false);
        isFingerTouch = false;
    }
    // Dragging down to the launcher is how a player calls off a shot: a release here never reaches
    // the switch.
    if (touch.position.y <= launcherY) {
        ClearLingArrayPoint();
        return;
    }
    switch (touch.phase) {
        case eng::TouchPhase::Ended:
            if (isCancleTouch) HandleTouchEnded(touch.position);
            ClearLingArrayPoint();
            isCancleTouch = false;
            break;
        case eng::TouchPhase::Canceled:
            ClearLingArrayPoint();
            isCancleTouch = false;
            break;
        default: break;
    }
}

void BubbleManager::HandleTouchBegan(glm::vec2 p) {
    // Set on every aiming frame, not just the first; without it a release does not fire.
    isCancleTouch = true;
    HandleTouchMoved(p);
}

void BubbleManager::HandleTouchMoved(glm::vec2 p) {
    // Once a release is accepted the angle is frozen, so the shot leaves where the line last
    // pointed.
    if (ball_is_fire) return;
    const glm::vec3 launch = GetShooterPosition();
    _shootingAngle = AimAngle(ToWorld(p), glm::vec2(launch), _shootingAngle);
    _dx = std::cos(glm::radians(_shootingAngle));
    _dy = std::sin(glm::radians(_shootingAngle));
    // Angles count from the +x axis, while the launcher art points up at rotation 0: 90 degrees
    // gives 0, and 60 gives -30, a tilt to the right.
    if (ShootPort) ShootPort->transform()->SetLocalEulerAngles({0.0f, 0.0f, _shootingAngle - 90.0f});
    if (!_shooter) return;
    auto trace = Rules().TraceLine(glm::vec2(launch), _shootingAngle, -2.0f, kDots);
    linearray_position = trace.points;
    const int shot = ToInt(_shooter->type());
    if (shot != ToInt(LineType)) {
        LineType = _shooter->type();
        // Plain colours 1-6 use sprites 0-5, so shot 3 takes sprite_qiu[2]; any other kind, such
        // as 12, takes the neutral sprite 8.
        eng::SpritePtr look = (shot >= 1 && shot <= 6) ? sprite_qiu[static_cast<size_t>(shot - 1)] : sprite_qiu[8];
        for (auto* list : {&_dots, &_sparks})
            for (auto& d : *list)
                if (d) d->GetComponent<eng::SpriteRenderer>()->sprite = look;
    }
    const float R = G::radius;
    // A new line starts its clock now; otherwise ScrollLine would test for wall crossings over all
    // the time since the previous line.
    if (!_aimLine) _lineClock = eng::Time::time();
    // The line follows the bubble's centre, which turns one radius short of each wall, so both
    // walls are moved in by R.
    _aimLine.emplace(glm::vec2(launch), _shootingAngle, trace.points, trace.end, _boundRect.left() + R,
                     _boundRect.right() - R);
    ScrollLine();
}

// The release point is ignored; the angle from the last aiming frame decides.
void BubbleManager::HandleTouchEnded(glm::vec2) {
    if (ball_is_fire || !sprite_animation) return;
    const ShootSide side = SideForAngle(_shootingAngle);
    // Must come before ball_is_fire is set: an angle with no side makes no shot, and the flag
    // would block further aiming.
    if (side == ShootSide::None) return;
    ball_is_fire = true;
    if (side == ShootSide::Right) sprite_animation->Shoot_right();
    else if (side == ShootSide::Middle) sprite_animation->Shoot_middle();
    else sprite_animation->Shoot_left();
    if (_shooter) _firedJudge = true;
}

void BubbleManager::StartFire() {
    if (!_shooter) return;
    isLineTouch = false;
    gamecanstar = true;
    const int type = CommonDataBubble::current_game_type;
    const int shot = ToInt(_shooter->type());
    const bool booster = shot >= 11 && shot <= 14;
    // Timed and pressure levels do not count shots, and boosters 11-14 are paid from their own
    // stock or the streak bar below.
    if (type != BubbleGameType::Timed && type != BubbleGameType::Pressure && !booster) {
        CommonDataBubble::current_bull_number = std::max(CommonDataBubble::current_bull_number - 1, 0);
        ShowBalls();
    }
    _fired = true;
    _firedJudge = true;
    // A loading move still running would drag the bubble away from the launch point set below.
    eng::tween::Kill(_shooter->transform());
    // The shot flies from the launch point even when its path had not ended.
    const glm::vec3 launch = GetShooterPosition();
    _shooter->transform()->SetPosition({launch.x, launch.y, _shooter->transform()->position().z});
    // The trail follows the shot from the launcher until it docks or is lost.
    ReturnTrail();
    if (eng::ObjectPool* pool = eng::ObjectPool::Find(Bubble::kPoolName); pool && eng::Templates::Has(kTrailTemplate)) {
        const glm::vec3 at = _shooter->transform()->position();
        if (eng::GameObject* trail = pool->Spawn(kTrailTemplate, at, glm::quat(1, 0, 0, 0), _shooter->transform())) {
            trail->transform()->SetPosition(at);
            trail->SetActive(true);
            tuoweiEffect = trail;
        }
    }
    // Derived again from the aimed angle, so whatever direction was last stored does not carry
    // over.
    _dx = std::cos(glm::radians(_shootingAngle));
    _dy = std::sin(glm::radians(_shootingAngle));
    const int pick = eng::Random::Range(0, 4);
    // Picks 0 and 3 both fall through to shoot03.
    Play(pick == 1 ? shoot01 : pick == 2 ? shoot02 : shoot03);
    GameDataManager* data = Singleton<GameDataManager>::Instance();
    if (shot == 11) {
        ChangeCleanBallNum(-1, 0);
        if (data) data->setCleanNumber();
    } else if (shot == 12) {
        ChangeClourBallNum(-1, 0);
        if (data) data->setRainbowNumber();
    } else if ((shot == 13 || shot == 14) && !displays->RewardMoveOut()) {
        displays->DecreaseReward();
    }
    if (haveBounce || haveEnergy || haveScheme) {
        _shooter->gameObject()->SetLayer(G::ShooterLayer);
        auto* body = _shooter->GetComponent<eng::Rigidbody2D>();
        // An existing body or collider is reused, so a bubble never gets a second one here.
        if (!body) body = _shooter->gameObject()->AddComponent<eng::Rigidbody2D>();
        body->SetIsKinematic(false);
        // Without gravity the shot keeps a straight course, and continuous detection keeps a fast
        // one from passing through thin colliders between steps.
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        body->SetCollisionDetectionMode(eng::CollisionDetectionMode2D::Continuous);
        auto* circle = _shooter->GetComponent<eng::CircleCollider2D>();
        if (!circle) circle = _shooter->gameObject()->AddComponent<eng::CircleCollider2D>();
        circle->SetRadius(18.0f);
        _shooter->isShooter = true;
        BouncePosition = glm::vec2(launch);
    }
    // The limits of 3000 steps and 40 turns apply to one flight, so both counts restart.
    _flightSteps = _flightTurns = 0;
    // The heart is taken on the first shot only; the same flag lets PressureStep begin its creep.
    if (!costCoin) {
        costCoin = true;
        if (data) data->AddHeartNumber(-1);
    }
    if (data) data->setShootNumber();
}

// num is a signed change, -1 for a fired shot; the counters are refreshed even when there is no
// data manager.
void BubbleManager::ChangeCleanBallNum(int num, int price) {
    if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->setNumCleanBull(num, price);
    displays->ChangeTextnum();
}

void BubbleManager::ChangeClourBallNum(int num, int price) {
    if (GameDataManager* data = Singleton<GameDataManager>::Instance()) data->setNumClourBull(num, price);
    displays->ChangeTextnum();
}

}  // namespace bubble
