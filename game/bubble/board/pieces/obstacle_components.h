// The small components some obstacle cells carry: the reflectors, windmills
// and bounce balls that send the flying shot off in a new direction, the
// energy track that catches and relaunches it, and the bomb maker that
// counts plain shots.
#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"
#include "engine/physics2d/collider2d.h"
#include "game/bubble/board/model/grid_index.h"
#include "game/bubble/displays/streak_bar.h"

namespace bubble {

class BubbleManager;

// The outgoing direction of a shot that met a surface with normal n coming
// from `from` to the contact point: the reflection of the incoming vector.
// A zero normal (or a NaN) leaves the incoming vector as it was.
glm::vec2 ReflectShot(glm::vec2 from, glm::vec2 contact, glm::vec2 normal);

// Finds "Controller" and its BubbleManager on first use.
class BoardPiece : public eng::Component {
    PG_COMPONENT(BoardPiece, eng::Component)
public:
    std::shared_ptr<eng::AudioClip> bomb;  // the sound of a reflection
    BubbleManager* board();

protected:
    // Sends the shot off: its flag set, the new direction stored on the board.
    bool Reflect(const eng::Collision2D& c, bool bounceBall);

private:
    eng::Ptr<BubbleManager> _board;
};

// A reflector: sends any shot off; a plain board bubble knocked into it bursts.
class ShcemeCollider : public BoardPiece {
    PG_COMPONENT(ShcemeCollider, BoardPiece)
public:
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};

// A windmill blade: sends any shot off.
class WindmillControl : public BoardPiece {
    PG_COMPONENT(WindmillControl, BoardPiece)
public:
    eng::Ptr<eng::GameObject> child;
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};

// A bounce ball: sends off all shots but the clean and combo balls, pulses,
// and on a round board turns the board.
class BounceControl : public BoardPiece {
    PG_COMPONENT(BounceControl, BoardPiece)
public:
    eng::Ptr<eng::GameObject> child;
    glm::vec3 scaleTemp{1.2f, 1.2f, 1.0f};
    void OnCollisionEnter2D(const eng::Collision2D& c) override;
};

// An energy track: catches the flying shot in its circle, carries it through
// its centre to its exit and relaunches it up and to one side.
class EnergyMoveControl : public BoardPiece {
    PG_COMPONENT(EnergyMoveControl, BoardPiece)
public:
    float Size = 22.0f;
    eng::Ptr<eng::GameObject> moveCenter, moveUp;
    bool leftTrack = true;
    std::shared_ptr<eng::AudioClip> sound;
    bool ForceEable = true;

    void OnUpdate() override;
    void ApplyForce(eng::Rigidbody2D* body);
    void MoveCenterComplete();
    void MoveComplete();
    void setEanbel() { ForceEable = true; }
    void setEnergyCollision();

private:
    eng::Ptr<eng::GameObject> _carried;
};

// A bomb maker's top cell: three plain shots fill its three slots, the fourth
// releases three range bombs; a hit on its own cell takes one slot back.
class CreateBombControl : public eng::Component {
    PG_COMPONENT(CreateBombControl, eng::Component)
public:
    static constexpr const char* kSlotClip = "ball_98_ani";
    eng::Ptr<eng::Animation> UpAni, LeftAni, RightAni;
    eng::Ptr<eng::GameObject> UP, Left, Right, Center;
    bool CanCreateBomb = true;
    int shootCount = 0;
    int rotateAngle = 0;
    Index selfIndex;

    void OnStart() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
    void CreateBombStart();
    void HitCreate(int row, int col);

private:
    void TurnCenter(int degrees);
    static void PlaySlot(const eng::Ptr<eng::Animation>& slot, bool forward);
    BubbleManager* board();
    eng::Ptr<BubbleManager> _board;
};

// One slot of a bomb maker: shows itself filled as its slot clip plays
// forward and empties as it plays backward.
class BombSlot : public eng::Component {
    PG_COMPONENT(BombSlot, eng::Component)
public:
    void OnUpdate() override;
    float fill = 0.0f;  // 0 empty, 1 full
};

}  // namespace bubble
