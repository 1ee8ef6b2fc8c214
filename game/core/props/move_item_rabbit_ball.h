// The hit-ball game: the ball game started from the yard's hit-ball button,
// counting the player's return hits toward a coin reward.
#pragma once

#include "engine/core/ptr.h"
#include "game/core/props/move_item_ball.h"

class HitBallReward;

class MoveItemRabbitBall : public BallCourtGame {
    PG_COMPONENT(MoveItemRabbitBall, BallCourtGame)
public:
    MoveItemRabbitBall() { MaxMoveTime = 80.0f; }

    // The newest game; an older one is destroyed when a new one is created.
    static eng::Ptr<MoveItemRabbitBall> Instance;

    eng::Ptr<HitBallReward> MoveControl;
    eng::Color Color0{1, 1, 1, 1};  // not read
    int MaxPlayTime = 15;   // hits for a full reward
    int CurrenPlayTime = 0;  // hits in this game

    // False while the pet is still entering the screen.
    bool IsCanMove() const;
    void StartMove() override;
    // Takes the pet (true) or gives it back (false).
    void SetPlayerState(bool taken);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

protected:
    void ShowProgress(float v) override;
    void HideProgress() override;
    void OnReturnHit() override;
    float HeaderReach() const override { return 3.0f; }
    void Header() override;
    float PetRunTime() const override { return time - 0.5f; }
    void OnGameOver() override;
    void OnStopped() override;

private:
    float RewardShare() const;
};
