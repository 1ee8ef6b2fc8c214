/*
 * Moves a tornado toward the ground point the player touches and lets the pet react to the
 * distance between them. OnUpdate makes an idle pet wander, eases the tornado along, starts an
 * escape within the flee range and, on contact, hands over to MovePlayer. From there two tweens,
 * joined by OnMoveEnd, lift the pet and lower it onto its anchor, and EndAction and ActionEnd
 * close the item. IsMovePlayer blocks the per-frame step from the catch onward, so steering cannot
 * disturb the throw.
 */
#include "game/core/props/move_item_tornado.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_prefs_key.h"

PG_METHODS(MoveItemTornado) {
    PG_METHOD(MoveItemTornado, RandomMove);
    PG_METHOD(MoveItemTornado, MovePlayer);
    PG_METHOD(MoveItemTornado, OnMoveEnd);
    PG_METHOD(MoveItemTornado, EndAction);
    PG_METHOD(MoveItemTornado, ActionEnd);
}

namespace {
// Squared distances, compared with dot products: the pet flees at about 3.9 units and is caught at
// about 0.55.
constexpr float kFleeDistance2 = 15.0f;
constexpr float kCatchDistance2 = 0.3f;
}  // namespace

void MoveItemTornado::ShowTornado(bool on) {
    if (Tornado && Tornado->activeSelf() != on) Tornado->SetActive(on);
}

void MoveItemTornado::FaceTornado() {
    if (Tornado) FacePet(Tornado->transform()->position());
}

void MoveItemTornado::StartMove() {
    if (Tornado) {
        eng::tween::Kill(Tornado->transform());
        Tornado->transform()->SetLocalPosition(TornadoPos);
        ShowTornado(true);
        const glm::vec3 at = Tornado->transform()->position();
        SetPos = glm::vec3(at.x, 0, at.z);
    }
    AddTime = 0;
    IsMove = true;
    IsMovePlayer = false;
    IsBackIdle = false;
    IsPlayerMove = false;
    Trigger("Angry");
    FaceTornado();
    StartCountdown(0.01f);
}

void MoveItemTornado::OnUpdate() {
    // A pointer over the UI freezes the whole step, the walk home's arrival test included, not
    // just the steering.
    if (!IsMove || IsMovePlayer || PlayerPrefsKey::IsMouseOverUI()) return;
    if (IsBackIdle) {
        if (Arrived(0.1f)) EndAction();
        return;
    }
    const float dt = eng::Time::deltaTime();
    if (!IsPlayerMove) {
        AddTime += dt;
        if (AddTime >= 2.0f) RandomMove();
    }
    // Held and released frames both count, so a drag steers continuously. A ray that misses
    // MoveLand keeps the last target.
    if (eng::Input::GetMouseButtonUp(0) || eng::Input::GetMouseButton(0)) {
        eng::Camera* cam = eng::Camera::main();
        const glm::vec3 mouse = eng::Input::mousePosition();
        eng::RaycastHit hit;
        if (cam && ClickParticle &&
            eng::Physics::Raycast(cam->ScreenPointToRay(glm::vec2(mouse.x, mouse.y)), hit, 800,
                                  eng::Layers::GetMask({"MoveLand"}))) {
            ClickParticle->transform()->SetPosition(hit.point + glm::vec3(0, 0.1f, 0));
            ClickParticle->Play();
            SetPos = glm::vec3(hit.point.x, 0, hit.point.z);
        }
    }
    if (!Tornado) return;
    eng::Transform* tornado = Tornado->transform();
    glm::vec3 at = tornado->position();
    const glm::vec3 toTarget = SetPos - at;
    if (glm::dot(toTarget, toTarget) >= 0.1f) {
        // Covers a share of the remaining gap each frame, so the tornado slows as it nears: with
        // dt 0.02 the share is 0.006, or 0.06 of a 10-unit gap. The cap keeps a very long frame
        // from overshooting.
        at += toTarget * std::min(1.0f, 0.3f * dt);
        tornado->SetPosition(at);
    }
    const glm::vec3 pet = PetPosition();
    SetVec = glm::vec3(pet.x, 0, pet.z);
    const glm::vec3 toPet = SetVec - at;
    const float d2 = glm::dot(toPet, toPet);
    // One escape at a time: a pet already running keeps its target, so the tornado can still catch
    // it on the way.
    if (d2 <= kFleeDistance2 && !IsPlayerMove) {
        RunPetTo(AnywhereChoice(), 0);
    }
    if (d2 <= kCatchDistance2) {
        IsMovePlayer = true;
        SetRun(false);
        // The agent is stopped before MovePlayer so that the tween alone moves the pet.
        StopAgent();
        IsPlayerMove = false;
        MoveEnd = glm::vec3(pet.x, 50, pet.z);
        MovePlayer();
        return;
    }
    if (IsPlayerMove && Arrived(0.1f)) {
        SetRun(false);
        Trigger("Angry");
        FaceTornado();
        StopAgent();
        AddTime = 0;
        IsPlayerMove = false;
        PlayOnVoice(DogAudio3);
    }
}

void MoveItemTornado::RandomMove() { RunPetTo(NearChoice({PetPosition().x, PetPosition().z}, 10), 0); }

void MoveItemTornado::MovePlayer() {
    CancelInvoke("DecreaseTime");
    HideProgress();
    if (!Player) return;
    eng::tween::Kill(Player.get());
    // The tween may outlive this component, so its callback goes through a Ptr and does nothing
    // once that is empty.
    eng::Ptr<MoveItemTornado> self(this);
    eng::tween::Move(Player.get(), MoveEnd, 0.5f).SetEase(eng::Ease::InCubic).OnComplete([self] {
        if (MoveItemTornado* s = self.get()) s->OnMoveEnd();
    });
}

void MoveItemTornado::OnMoveEnd() {
    ShowTornado(false);
    if (!Player || !PlayerPos) {
        EndAction();
        return;
    }
    const glm::vec3 anchor = PlayerPos->position();
    // The pet left upward at height 50; it is placed at 100 over its anchor, waits two seconds
    // there and drops in half a second.
    Player->SetPosition({anchor.x, 100, anchor.z});
    Player->SetLocalRotation(PlayerPos->localRotation());
    eng::Ptr<MoveItemTornado> self(this);
    eng::tween::Move(Player.get(), anchor, 0.5f).SetDelay(2.0f).OnComplete([self] {
        if (MoveItemTornado* s = self.get()) s->EndAction();
    });
}

void MoveItemTornado::MoveToIdlePos() {
    ShowTornado(false);
    PlayItem::MoveToIdlePos();
}

void MoveItemTornado::EndAction() {
    // After a walk home no catch has set this flag. It keeps OnUpdate out for the three seconds
    // until ActionEnd, while IsMove is still true.
    IsMovePlayer = true;
    IsBackIdle = false;
    IsPlayerMove = false;
    StopAgent();
    SetRun(false);
    PlayOnVoice(DogAudio);
    Trigger("Happy");
    Invoke("ActionEnd", 3.0f);
}

void MoveItemTornado::ActionEnd() {
    IsBackIdle = false;
    IsMove = false;
    ShowTornado(false);
    SetRun(false);
    StopAgent();
    CancelInvoke();
    if (Player && PlayerPos) Player->SetLocalRotation(PlayerPos->localRotation());
    EndThroughCoordinator();
}

void MoveItemTornado::Stop() {
    IsMove = false;
    IsPlayerMove = false;
    IsBackIdle = false;
    SetRun(false);
    // Left running, the throw would go on to OnMoveEnd or EndAction after the item has stopped.
    if (Player) eng::tween::Kill(Player.get());
    if (Player && PlayerPos) Player->SetLocalRotation(PlayerPos->localRotation());
    CancelInvoke();
    if (Tornado) eng::tween::Kill(Tornado->transform());
    ShowTornado(false);
    StopAgent();
    EndThroughCoordinator();
}
