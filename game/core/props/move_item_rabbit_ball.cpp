/*
 * Ties the shared ball game to the hit-ball reward: it holds the pet for the length of a game,
 * counts return hits and passes progress and the reward share to MoveControl. The pet is taken in
 * StartMove and handed back when the game is over, is stopped, or the component is disabled.
 * Instance points to the newest game.
 */
#include "game/core/props/move_item_rabbit_ball.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/core/pet/pet_hand_over.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/hit_ball_reward.h"

eng::Ptr<MoveItemRabbitBall> MoveItemRabbitBall::Instance;

void MoveItemRabbitBall::OnCreate() {
    if (MoveItemRabbitBall* older = Instance.get(); older && older != this) eng::Destroy(older);
    Instance = this;
}

void MoveItemRabbitBall::OnStart() {
    if (!DefaultCamera) DefaultCamera = eng::Camera::main();
    BallCourtGame::OnStart();
}

bool MoveItemRabbitBall::IsCanMove() const {
    return !PlayerAni || !PlayerAni->GetCurrentAnimatorStateInfo(0).IsTag("EnterGame");
}

void MoveItemRabbitBall::SetPlayerState(bool taken) {
    if (taken) PetHandOver::TakeOver(playerControl.get());
    else PetHandOver::HandBack(playerControl.get());
}

void MoveItemRabbitBall::StartMove() {
    if (playerControl) playerControl->StopAction();
    SetPlayerState(true);
    // Cleared before the base class starts play, so no hit from an earlier game counts toward this
    // reward.
    CurrenPlayTime = 0;
    BallCourtGame::StartMove();
}

float MoveItemRabbitBall::RewardShare() const {
    // Capped at a full share: 6 hits of 15 give 0.4, 20 of 15 give 1. A target of zero or less
    // counts as reached, which avoids the division.
    return MaxPlayTime > 0 ? std::min(static_cast<float>(CurrenPlayTime) / static_cast<float>(MaxPlayTime), 1.0f)
                           : 1.0f;
}

void MoveItemRabbitBall::ShowProgress(float v) {
    if (MoveControl) MoveControl->SetProgress(v);
}

void MoveItemRabbitBall::HideProgress() {
    if (MoveControl) MoveControl->HideProgress();
}

void MoveItemRabbitBall::OnReturnHit() {
    ++CurrenPlayTime;
    if (MoveControl) MoveControl->SetRewardProgress(RewardShare());
}

void MoveItemRabbitBall::Header() {
    SetRun(false);
    Trigger("HitBall");
}

void MoveItemRabbitBall::OnGameOver() {
    if (MoveControl) {
        MoveControl->ShowRewardEffect(RewardShare(), playerControl.get());
        MoveControl->MoveItemEnd();
    }
    SetPlayerState(false);
}

void MoveItemRabbitBall::OnStopped() {
    if (MoveControl) MoveControl->MoveItemEnd();
    SetPlayerState(false);
}

void MoveItemRabbitBall::OnDisable() { SetPlayerState(false); }
