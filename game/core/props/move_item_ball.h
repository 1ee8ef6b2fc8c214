// The yard's ball game (item 4) and its twin, the hit-ball game: the player
// hits a ball over the court toward the pet, the pet heads it back, and the
// player hits it again while it passes the hit ring. A second camera shows
// the court during the game. The court runs along z: the pet's end lies at
// smaller z than the player's, where the ball may be hit from z -76 on and
// is missed once it comes down past z -74.
#pragma once

#include "engine/render/color.h"
#include "game/core/props/play_item.h"

namespace eng {
class Camera;
class GameObject;
class MeshRenderer;
class TweenRotation;
}  // namespace eng

class BallCourtGame : public PlayItem {
    PG_COMPONENT(BallCourtGame, PlayItem)
public:
    eng::Ptr<eng::Transform> Ball;        // collider on "Player", tagged "ball"
    eng::Ptr<eng::Transform> BallPos;     // the player's end: where the ball starts and returns
    eng::Ptr<eng::Transform> BallEndPos;  // the pet's end
    eng::Ptr<eng::TweenRotation> BallRotate;  // the spin, on a child of the ball; on only in flight
    eng::Color Color1{0.3f, 1.0f, 0.3f, 1.0f};
    eng::Color Color2{1.0f, 0.85f, 0.2f, 1.0f};
    eng::Color Color3{1.0f, 0.3f, 0.25f, 1.0f};
    eng::Color SetColor{1, 1, 1, 1};
    eng::Ptr<eng::GameObject> Circle;  // the hit ring
    eng::Ptr<eng::MeshRenderer> CircleRender;
    Clip BounceAudio, DogAudio1, DogAudio2;
    eng::Ptr<eng::Camera> DefaultCamera;  // when unset, the camera under the object three levels up
    eng::Ptr<eng::Transform> TargetCameraPos;
    eng::Ptr<eng::Camera> TargetCamera;
    glm::vec3 SetPos{0.0f};  // the pet's run target
    bool IsBack = false;     // the ball flies back to the player
    bool IsJump = false;     // the pet's header was triggered for this approach
    bool IsFirst = true;     // waiting for the player's opening hit
    float time = 3.0f;       // flight time of one throw
    float g = -10.0f;
    float OffetX = 0.3f;     // sideways gap between the ball's landing point and the pet
    glm::vec3 speed{0.0f};
    glm::vec3 Gravity{0.0f};
    glm::vec3 pointA{0.0f}, pointB{0.0f};
    float dTime = 0;

    void StartMove() override;
    void Stop() override;
    void MoveToIdlePos() override;
    void CameraMoveEnd();
    void ActionEnd();
    void CameraEnd();
    void PlayerMoveEnd();
    // Only hides the ball; a scene may bind it.
    void OnMoveEnd();

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

protected:
    // What the twin does differently.
    virtual void OnOpeningHit() {}
    virtual void OnReturnHit() {}
    virtual float HeaderReach() const = 0;
    virtual void Header() = 0;
    virtual float PetRunTime() const = 0;
    virtual void OnPetBack() {}
    virtual void OnGameOver() = 0;  // after the camera's return
    virtual void OnStopped() = 0;

    void Launch();
    void Forward();
    void Back();
    bool PointerHitsBall() const;
    void ResetCameras();
    void FollowRing(float step);

private:
    bool pressPending_ = false;
};

class MoveItemBall : public BallCourtGame {
    PG_COMPONENT(MoveItemBall, BallCourtGame)
public:
    MoveItemBall() { MaxMoveTime = 40.0f; }

protected:
    float HeaderReach() const override { return 2.0f; }
    void Header() override;
    float PetRunTime() const override { return time - 0.2f; }
    void OnPetBack() override;
    void OnGameOver() override;
    void OnStopped() override;
};
