/*
 * Runs a rally between the player and the pet. StartMove sets up the ball and moves the court
 * camera in, CameraMoveEnd allows the opening hit, and from then on OnFixedUpdate carries the
 * flight, with Forward and Back picking each new target and Launch working out the throw. IsFirst,
 * IsMove, IsBack, IsJump and IsBackIdle together hold the stage of the round. A miss goes through
 * MoveToIdlePos to ActionEnd, the camera's return and CameraEnd, while Stop drops everything at
 * once. Subclasses supply the pet's header, its run time and the ending.
 */
#include "game/core/props/move_item_ball.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweener.h"
#include "game/core/pet/player_ani_controller.h"

PG_METHODS(BallCourtGame) {
    PG_METHOD(BallCourtGame, CameraMoveEnd);
    PG_METHOD(BallCourtGame, ActionEnd);
    PG_METHOD(BallCourtGame, CameraEnd);
    PG_METHOD(BallCourtGame, PlayerMoveEnd);
    PG_METHOD(BallCourtGame, OnMoveEnd);
}

namespace {
constexpr float kHitFrom = -76.0f;  // the returning ball can be hit from here on
constexpr float kMissAt = -74.0f;   // a ball down past here was missed
constexpr float kRingMid = -72.0f;

// Accepts null and calls SetActive only on a real change, so FollowRing can ask for the ring on
// every step.
void ShowObject(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void BallCourtGame::OnStart() {
    PlayItem::OnStart();
    if (DefaultCamera) return;
    eng::Transform* up = transform();
    // With fewer than three parents the climb ends at null and DefaultCamera stays unset; the
    // later code then skips the camera moves.
    for (int i = 0; i < 3 && up; ++i) up = up->parent();
    if (up) DefaultCamera = up->gameObject()->GetComponentInChildren<eng::Camera>(true);
}

void BallCourtGame::StartMove() {
    if (BallRotate) BallRotate->SetEnabled(false);
    ShowObject(Circle.get(), false);
    PlayOneShot(DogAudio1);
    IsFirst = false;
    IsBack = false;
    IsJump = false;
    IsBackIdle = false;
    if (Ball && BallPos) {
        Ball->SetPosition(BallPos->position());
        ShowObject(Ball->gameObject(), true);
    }
    if (BallPos) pointA = BallPos->position();
    // Aims the opening throw beside the pet's mark by OffetX, the same sideways gap that Forward
    // keeps between landing point and pet.
    if (BallEndPos) pointB = BallEndPos->position() - glm::vec3(OffetX, 0, 0);
    if (DefaultCamera) DefaultCamera->SetEnabled(false);
    if (TargetCamera && DefaultCamera) {
        eng::Transform* cam = TargetCamera->transform();
        // A camera move left over from an earlier round would pull against the pose set here.
        eng::tween::Kill(cam);
        cam->SetPosition(DefaultCamera->transform()->position());
        cam->SetRotation(DefaultCamera->transform()->rotation());
        ShowObject(TargetCamera->gameObject(), true);
        TargetCamera->SetEnabled(true);
        if (TargetCameraPos) {
            // The tween ends two seconds later, when this object may be gone, so the callback goes
            // through a checked pointer.
            eng::Ptr<BallCourtGame> self(this);
            eng::tween::Move(cam, TargetCameraPos->position(), 2.0f).OnComplete([self] {
                if (BallCourtGame* s = self.get()) s->CameraMoveEnd();
            });
            eng::tween::Rotate(cam, TargetCameraPos->rotation(), 2.0f);
        } else {
            CameraMoveEnd();
        }
    } else {
        CameraMoveEnd();
    }
    CurrentTime = MaxMoveTime;
}

void BallCourtGame::CameraMoveEnd() {
    // StartMove cleared this flag, so presses made while the camera was still moving could not
    // open the game.
    IsFirst = true;
    // The time runs from here, so a player who never hits does not keep
    // the pet (and the hidden buttons) forever.
    StartCountdown(0.01f);
}

void BallCourtGame::OnUpdate() {
    // A frame may pass without a physics step: keep its press for the next one.
    if (eng::Input::GetMouseButtonDown(0)) pressPending_ = true;
}

bool BallCourtGame::PointerHitsBall() const {
    const eng::Camera* cam = TargetCamera && TargetCamera->isActiveAndEnabled() ? TargetCamera.get()
                                                                                 : eng::Camera::main();
    if (!cam) return false;
    const glm::vec3 mouse = eng::Input::mousePosition();
    eng::RaycastHit hit;
    // The ray sees only the "Player" layer and reports one hit, so another collider of that layer
    // in front of the ball hides it from the pointer.
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(glm::vec2(mouse.x, mouse.y)), hit, 800,
                               eng::Layers::GetMask({"Player"})))
        return false;
    return hit.tag == "ball";
}

void BallCourtGame::Launch() {
    const float T = time > 0 ? time : 1.0f;
    // Solves distance = v * T + g * T * T / 2 for the start velocity. With T 3, g -10 and both
    // ends at one height, the upward speed is 0 + 10 * 3 / 2 = 15: it lifts the ball 45 in 3 s and
    // gravity takes the same 45 away.
    speed = glm::vec3((pointB.x - pointA.x) / T, (pointB.y - pointA.y) / T - g * T / 2, (pointB.z - pointA.z) / T);
    // Each throw starts its fall afresh; speed left in Gravity or dTime from the last one would
    // bring the ball down short of pointB.
    Gravity = glm::vec3(0);
    dTime = 0;
}

void BallCourtGame::OnFixedUpdate() {
    if (!Ball) return;
    const float step = eng::Time::fixedDeltaTime();
    const bool down = pressPending_;
    // A press counts for one physics step, whether it met the ball or not, so an early press is
    // not saved up for a later hit.
    pressPending_ = false;
    if (IsFirst && down && PointerHitsBall()) {
        IsMove = true;
        IsFirst = false;
        IsBackIdle = false;
        pointA = Ball->position();
        Launch();
        PlayOneShot(BounceAudio);
        if (BallRotate) BallRotate->SetEnabled(true);
        OnOpeningHit();
    }
    if (!IsMove) return;
    // At this stage the ball no longer flies; the step only watches for the pet's arrival, which
    // ends the game.
    if (IsBackIdle) {
        if (Arrived(0.1f)) ActionEnd();
        return;
    }
    // The hit window opens at z -76 and closes only with the miss below, so the ball can be hit
    // past the ring's first colour too. Forward sets IsMove again, and the rest of this same step
    // already moves the new throw.
    if (down && IsBack && Ball->position().z >= kHitFrom && PointerHitsBall()) {
        IsMove = false;
        IsBack = false;
        OnReturnHit();
        Forward();
        PlayOneShot(BounceAudio);
    }
    dTime += step;
    // Despite its name this is a velocity, the fall speed gained since Launch, which is added to
    // the constant speed. TransformDirection turns both by Ball's own rotation, so they lead to
    // pointB only while Ball's axes match the world's.
    Gravity.y = g * dTime;
    Ball->SetPosition(Ball->position() + Ball->TransformDirection(speed * step) +
                      Ball->TransformDirection(Gravity * step));
    const glm::vec3 at = Ball->position();
    if (!IsBack) {
        // z shrinks on the way to the pet. With a reach of 2 and pointB.z at -90 the header starts
        // at -88, ahead of the landing; IsJump keeps it to one per approach until Back clears it.
        if (at.z <= pointB.z + HeaderReach() && !IsJump) {
            IsJump = true;
            Header();
        }
        // Both tests are needed: height alone can already hold near the start of a throw, and
        // depth alone can hold while the ball is still in the air.
        if (at.y <= pointB.y && at.z <= pointB.z) {
            IsMove = false;
            IsBack = true;
            Back();
            PlayOneShot(BounceAudio);
        }
        return;
    }
    // The depth test keeps a low ball at the pet's end, where the return begins, from counting as
    // a miss.
    if (at.y <= pointB.y && at.z >= kMissAt) {
        MoveToIdlePos();
        return;
    }
    FollowRing(step);
}

void BallCourtGame::FollowRing(float step) {
    const float z = Ball->position().z;
    eng::Color target = SetColor;
    // At z -80 nothing happens, at -75 the ring appears and turns toward Color1, at -73 toward
    // Color2 and at -71 toward Color3. Only the first band shows the ring; it then stays until a
    // hit, a miss or a stop hides it.
    if (z >= kHitFrom && z <= kMissAt) {
        ShowObject(Circle.get(), true);
        target = Color1;
    } else if (z > kMissAt && z < kRingMid) {
        target = Color2;
    } else if (z >= kRingMid) {
        target = Color3;
    } else {
        return;
    }
    if (!CircleRender) return;
    const auto& material = CircleRender->material();
    if (!material) return;
    const eng::Color now = material->GetColor("_TintColor");
    // A step of 0.02 covers a fifth of the remaining way to the target colour. The cap at 1 keeps
    // a long step from overshooting it.
    const float f = std::min(1.0f, 10.0f * step);
    SetColor = eng::Color(now.r + (target.r - now.r) * f, now.g + (target.g - now.g) * f,
                          now.b + (target.b - now.b) * f, now.a + (target.a - now.a) * f);
    material->SetColor("_TintColor", SetColor);
}

void BallCourtGame::Forward() {
    ShowObject(Circle.get(), false);
    pointA = Ball->position();
    // Starts again from the mark before adding the scatter; otherwise the offsets of successive
    // throws would add up and the target would wander off the court.
    if (BallEndPos) pointB = BallEndPos->position();
    pointB.x += eng::Random::Range(-2.5f, 2.5f);
    Launch();
    IsMove = true;
    if (!Player) return;
    // The pet runs sideways only: for a landing x of 1.5 it goes to 1.8 and keeps its own y and z.
    SetPos = glm::vec3(pointB.x + OffetX, Player->position().y, Player->position().z);
    SetRun(true);
    eng::tween::Kill(Player.get());
    eng::Ptr<BallCourtGame> self(this);
    eng::tween::Move(Player.get(), SetPos, PetRunTime()).SetEase(eng::Ease::Linear).OnComplete([self] {
        if (BallCourtGame* s = self.get()) s->PlayerMoveEnd();
    });
}

void BallCourtGame::PlayerMoveEnd() { SetRun(false); }

void BallCourtGame::Back() {
    pointA = Ball->position();
    if (BallPos) pointB = BallPos->position();
    pointB.x += eng::Random::Range(-0.6f, 0.6f);
    Launch();
    IsMove = true;
    IsJump = false;
}

void BallCourtGame::MoveToIdlePos() {
    if (Ball) ShowObject(Ball->gameObject(), false);
    ShowObject(Circle.get(), false);
    // Ends the sideways run before the base class takes charge of the pet's way back.
    if (Player) eng::tween::Kill(Player.get());
    PlayItem::MoveToIdlePos();
    // The physics step waits for the pet's arrival, also when the time ran
    // out before the opening hit.
    IsMove = true;
    IsFirst = false;
}

void BallCourtGame::ActionEnd() {
    if (playerControl) playerControl->ResetPlayerIdlePos();
    StopAgent();
    SetRun(false);
    OnPetBack();
    CancelInvoke();
    // Cleared before the two-second camera move; otherwise the next physics step would find the
    // pet arrived and start this ending again.
    IsMove = false;
    IsBackIdle = false;
    PlayOneShot(DogAudio2);
    if (Ball) ShowObject(Ball->gameObject(), false);
    if (!TargetCamera || !DefaultCamera) {
        CameraEnd();
        return;
    }
    eng::Transform* cam = TargetCamera->transform();
    eng::tween::Kill(cam);
    eng::Ptr<BallCourtGame> self(this);
    eng::tween::Move(cam, DefaultCamera->transform()->position(), 2.0f).OnComplete([self] {
        if (BallCourtGame* s = self.get()) s->CameraEnd();
    });
    eng::tween::Rotate(cam, DefaultCamera->transform()->rotation(), 2.0f);
}

void BallCourtGame::CameraEnd() {
    IsMove = false;
    // The normal view is back before the subclass is told that the game is over.
    ResetCameras();
    OnGameOver();
}

void BallCourtGame::ResetCameras() {
    if (TargetCamera) {
        // Stop can come in the middle of a camera move, so the tween is ended before the camera is
        // parked at the default pose.
        eng::tween::Kill(TargetCamera->transform());
        if (DefaultCamera) {
            TargetCamera->transform()->SetPosition(DefaultCamera->transform()->position());
            TargetCamera->transform()->SetRotation(DefaultCamera->transform()->rotation());
        }
        ShowObject(TargetCamera->gameObject(), false);
    }
    if (DefaultCamera) DefaultCamera->SetEnabled(true);
}

void BallCourtGame::Stop() {
    IsMove = false;
    pressPending_ = false;
    IsFirst = false;
    IsBack = false;
    IsBackIdle = false;
    CancelInvoke();
    if (Player) eng::tween::Kill(Player.get());
    ResetCameras();
    if (Ball) ShowObject(Ball->gameObject(), false);
    ShowObject(Circle.get(), false);
    if (BallRotate) BallRotate->SetEnabled(false);
    SetRun(false);
    StopAgent();
    OnStopped();
}

void BallCourtGame::OnMoveEnd() {
    if (Ball) ShowObject(Ball->gameObject(), false);
}

// --- the yard's ball game ------------------------------------------------------------

void MoveItemBall::Header() { Trigger("Jump"); }

void MoveItemBall::OnPetBack() { Trigger("Happy"); }

void MoveItemBall::OnGameOver() { EndThroughCoordinator(); }

// A round cut short ends by the same call as one played out, so the pet is given back either way.
void MoveItemBall::OnStopped() { EndThroughCoordinator(); }
