/*
 * Runs a small state machine for the computer players and a timed fade for the pet's way in and
 * out. SoccerAI checks two distances in OnUpdate and changes state through its Enter methods,
 * which keep animation and agent in step. SoccerControl uses one pair of delayed steps for both
 * directions: DelaySet moves the pet and DelayAI switches the players and returns the controls,
 * with IsExit choosing the direction. Touch controls stay off from Fade until DelayAI or
 * OnDestroy.
 */
#include "game/walk/ballgames/soccer_control.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/touch_controls.h"
#include "game/core/start/fade_in.h"
#include "game/walk/ballgames/ball_control.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/audio_manager.h"
#include "game/walk/pet/player_move.h"

// Invoke below starts DelaySet and DelayAI by name, so renaming one means changing its strings
// too.
PG_METHODS(SoccerControl) {
    PG_METHOD(SoccerControl, ExitSoccer);
    PG_METHOD(SoccerControl, DelaySet);
    PG_METHOD(SoccerControl, DelayAI);
}

// --- the computer player -------------------------------------------------------------------

void SoccerAI::Run(bool moving) {
    if (Ani) Ani->SetBool("Move", moving);
    if (Agent) Agent->isStopped = !moving;
}

void SoccerAI::EnterIdle() {
    CurrentState = AIState::Idle;
    Run(false);
}

void SoccerAI::EnterMoveToBall() {
    CurrentState = AIState::MoveToBall;
    Run(true);
    if (Agent && TargetPos) Agent->SetDestination(TargetPos->position());
}

void SoccerAI::EnterMoveBack() {
    CurrentState = AIState::MoveBack;
    Run(true);
    if (Agent && IdlePos) Agent->SetDestination(IdlePos->position());
}

// Throws along this player's own forward direction. The ball may be in the pet's hand at that
// moment, so the throw button goes first.
void SoccerAI::Kick() {
    if (UIWalkScene::Instance) UIWalkScene::Instance->HideThrowButton();
    if (BallSet) BallSet->Throw(transform());
}

// Distances are straight lines, not path lengths. Without a ball or a home position the player
// does nothing.
void SoccerAI::OnUpdate() {
    if (!TargetPos || !IdlePos) return;
    const glm::vec3 at = transform()->position();
    const float toBall = glm::distance(at, TargetPos->position());
    const float toHome = glm::distance(at, IdlePos->position());
    switch (CurrentState) {
        case AIState::Idle:
            // The ball comes before going home: with the default distances a ball 4 away is chased
            // even when home is 3 away, while a ball 8 away sends the player back.
            if (toBall <= FollowTargetDis)
                EnterMoveToBall();
            else if (toHome >= BackIdleDis)
                EnterMoveBack();
            break;
        case AIState::MoveToBall:
            // Set again on each update, since the ball moves during the chase.
            if (Agent) Agent->SetDestination(TargetPos->position());
            if (toBall > FollowTargetDis) {
                EnterMoveBack();
            } else if (toBall <= KickBallDis) {
                Run(false);
                if (Ani) Ani->SetTrigger("KickBall");
                Kick();
                // From idle the next update starts a new chase if the ball is still within reach.
                EnterIdle();
            }
            break;
        case AIState::MoveBack:
            // The ball is ignored on the way back; it counts again once the player is idle.
            if (toHome <= BackIdleDis) EnterIdle();
            break;
    }
}

// --- the pitch --------------------------------------------------------------------------------

void SoccerControl::Fade() {
    if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kFadeSeconds);
    eng::TouchControls::SetEnabled(false);
}

void SoccerControl::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("Player")) return;
    auto* walker = other->gameObject()->GetComponentInParent<PlayerMove>();
    // playing_ stays true until the exit has finished, so touching the volume during the way out
    // does not start a new game.
    if (!walker || walker->IsInCar || playing_) return;
    if (Effect1 && Effect1->activeSelf()) {
        Effect1->SetActive(false);
        if (Effect2) Effect2->SetActive(false);
        if (EffectClip && AudioManager::Instance) AudioManager::Instance->PlaySound(EffectClip, 1.0f);
    }
    IsExit = false;
    playing_ = true;
    Player = walker->transform();
    Fade();
    if (Parti) {
        Parti->transform()->SetPosition(Player->position());
        Parti->Play();
    }
    // Drops steps left from the other direction, which would otherwise run with the new IsExit.
    CancelInvoke();
    // The pet is moved after 2 seconds, and the players and controls follow after 4.
    Invoke("DelaySet", kFadeSeconds);
    Invoke("DelayAI", kFadeSeconds * 2);
}

void SoccerControl::ExitSoccer() {
    Fade();
    if (UIWalkScene::Instance) {
        // Done before the pet is moved, so the ball is not carried to the exit point.
        UIWalkScene::Instance->ThrowBall();
        UIWalkScene::Instance->HideExitSoccer();
    }
    IsExit = true;
    CancelInvoke();
    Invoke("DelaySet", kFadeSeconds);
    Invoke("DelayAI", kFadeSeconds * 2);
}

void SoccerControl::DelaySet() {
    eng::Transform* to = IsExit ? PlayerExitPos.get() : PlayerPos.get();
    // Without a target the pet stays where it is; DelayAI is scheduled separately and still
    // returns the controls.
    if (!Player || !to) return;
    Player->SetPosition(to->position());
    Player->SetRotation(to->rotation());
}

void SoccerControl::DelayAI() {
    // Only as many players as have an animator are switched.
    const size_t n = std::min(AIPlayers.size(), PlayerAnis.size());
    // Three players with two animators means that the first two pairs are switched and the third
    // player is left alone.
    for (size_t i = 0; i < n; ++i) {
        if (PlayerAnis[i]) PlayerAnis[i]->SetEnabled(!IsExit);
        if (AIPlayers[i]) AIPlayers[i]->SetEnabled(!IsExit);
    }
    eng::TouchControls::SetEnabled(true);
    // The pitch is free again only now, at the end of the way out.
    if (IsExit)
        playing_ = false;
    else if (UIWalkScene::Instance)
        UIWalkScene::Instance->ShowExitSoccer();
}

// Leaving the scene mid-fade still hands the controls back.
void SoccerControl::OnDestroy() { eng::TouchControls::SetEnabled(true); }
