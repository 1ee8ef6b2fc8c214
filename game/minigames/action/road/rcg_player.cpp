/*
 * Moves the player in single hops: Move sets targetPosition, and OnUpdate walks there and reports
 * new ground to the game controller as score. A direction given during a hop or a delay waits in
 * nextMove, which holds one entry, with "stop" for none. Other objects act by message, and can
 * turn back, lift, carry or kill the player in mid-hop.
 */
#include "game/minigames/action/road/rcg_player.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/system.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/minigames/action/road/round_rules.h"

namespace RoadCrossing {

// Static, so these two are shared by all players: a speed set on one character holds for the
// others, until OnStart of any of them puts it back to 1.
float RCGPlayer::speedMultiplier = 1.0f;
glm::vec3 RCGPlayer::targetPosition{0.0f};

namespace {
const bool g_reset = eng::RegisterRunStaticReset([] {
    RCGPlayer::speedMultiplier = 1.0f;
    RCGPlayer::targetPosition = glm::vec3(0.0f);
});
}  // namespace

PG_METHODS(RCGPlayer) {
    PG_METHOD(RCGPlayer, Move);
    PG_METHOD(RCGPlayer, CancelMove);
    PG_METHOD(RCGPlayer, ChangeHeight);
    PG_METHOD(RCGPlayer, AddCoin);
    PG_METHOD(RCGPlayer, Die);
    PG_METHOD(RCGPlayer, Spawn);
    PG_METHOD(RCGPlayer, SetPlayerSpeed);
    PG_METHOD(RCGPlayer, AttachToThis);
    PG_METHOD(RCGPlayer, AttachAnimation);
    PG_METHOD(RCGPlayer, Detach);
    PG_METHOD(RCGPlayer, Victory);
}

eng::Animation* RCGPlayer::Clips() const { return GetComponent<eng::Animation>(); }

void RCGPlayer::OnStart() {
    speedMultiplier = 1.0f;
    targetPosition = transform()->position();
    gameController = eng::GameObject::FindWithTag("GameController");
}

void RCGPlayer::OnUpdate() {
    if (isVictorious) return;
    const float dt = eng::Time::deltaTime();
    if (moveLimits) moveLimits->transform()->SetPosition({transform()->position().x, 0, 0});
    if (moveDelay > 0) moveDelay -= dt * speedMultiplier;
    // With the clock stopped, held keys must not start a hop. Diagonal input matches none of the
    // cases and is ignored.
    if (eng::Time::timeScale() > 0) {
        const float h = eng::Input::GetAxisRaw("Horizontal"), v = eng::Input::GetAxisRaw("Vertical");
        if (v == 0 && h > 0) Move("right");
        else if (v == 0 && h < 0) Move("left");
        else if (h == 0 && v > 0) Move("forward");
        else if (h == 0 && v < 0) Move("backward");
    }
    if (isMoving && !attachedToObject) {
        const glm::vec3 p = transform()->position();
        const glm::vec3 to = targetPosition - p;
        const float dist = glm::length(to);
        // Within 0.1 counts as arrived. A step that would overshoot lands on the target, and the
        // arrival is handled on the next frame.
        if (dist > 0.1f) {
            const float step = dt * speed * speedMultiplier;
            transform()->SetPosition(step >= dist ? targetPosition : p + to / dist * step);
        } else {
            // Only ground beyond the furthest point counted so far scores. With moveProgress 3,
            // arriving at x 4 scores and raises it to 4; stepping back and returning to 4 pays
            // nothing.
            if (p.x > static_cast<float>(moveProgress)) {
                if (gameController) gameController->SendMessage("ChangeScore", moveScore);
                ++moveProgress;
            }
            isMoving = false;
        }
    }
    if (!isMoving && nextMove != "stop") {
        const std::string queued = nextMove;
        // Cleared before the call because Move stores the direction again while moveDelay is
        // running. A repeat of the last direction is dropped, so a double press gives one hop.
        nextMove = "stop";
        if (queued != currentMove) Move(queued);
    }
}

void RCGPlayer::Move(std::string direction) {
    if (isVictorious) return;
    if (isMoving || moveDelay > 0) {
        nextMove = direction;
        return;
    }
    const auto hop = HopFor(direction);
    if (!hop) return;  // not one of the four directions: nothing moves
    currentMove = direction;
    // Must come before isMoving is set: OnUpdate does not move an attached player, so the hop
    // would never progress.
    Detach();
    isMoving = true;
    transform()->SetEulerAngles(hop->facing);
    previousPosition = transform()->position();
    targetPosition = HopTarget(previousPosition, hop->step, moveHeight);
    if (animatorObject) {
        animatorObject->Play("Jump", -1, 0.0f);
    } else if (eng::Animation* clips = Clips(); clips && !animationMove.empty()) {
        clips->Stop(animationMove);
        clips->SetSpeed(animationMove, speed * speedMultiplier);
        clips->Play(animationMove);
    }
    PlayRandomOnTag(soundSourceTag, soundMove);
}

// The hop is not stopped but sent back to where it began, with its clip reversed. isMoving stays
// set until the player is back, and the delay then holds off the next hop.
void RCGPlayer::CancelMove(float delay) {
    if (eng::Animation* clips = Clips(); clips && !animationMove.empty())
        clips->SetSpeed(animationMove, -(speed * speedMultiplier));
    targetPosition = previousPosition;
    moveDelay = delay;
}

void RCGPlayer::ChangeHeight(eng::GameObject* from) {
    if (!from) return;
    moveHeight = from->transform()->position().y;
    // Changes the hop under way as well, so the player lands at the new height.
    targetPosition.y = moveHeight;
}

void RCGPlayer::AddCoin(int value) {
    if (gameController) gameController->SendMessage("ChangeScore", value);
    if (eng::Animation* clips = Clips(); clips && !animationCoin.empty() && !animationMove.empty()) {
        // On its own layer at half weight, the coin clip blends with the move clip instead of
        // replacing it.
        clips->SetLayer(animationCoin, 1);
        clips->Play(animationCoin);
        clips->SetWeight(animationCoin, 0.5f);
    }
    PlayRandomOnTag(soundSourceTag, soundCoin);
}

// The player is deactivated, not destroyed, so the controller's SpawnPlayer can bring the same
// object back. The effect is placed first, at the point of death.
void RCGPlayer::Die(int deathType) {
    if (isInvulnerable) return;
    Detach();
    if (gameController) gameController->SendMessage("ChangeLives", -1);
    if (!deathEffect.empty()) {
        if (deathType >= 0 && deathType < static_cast<int>(deathEffect.size())) {
            eng::Instantiate(deathEffect[static_cast<std::size_t>(deathType)], transform()->position(),
                             transform()->rotation());
        } else {
            eng::Log::Warning("RCGPlayer: no death effect " + eng::IntText(deathType));
        }
    }
    gameObject()->SetActive(false);
}

void RCGPlayer::Spawn() {
    gameObject()->SetActive(true);
    if (eng::Animation* clips = Clips(); clips && !animationSpawn.empty()) clips->Play(animationSpawn);
}

void RCGPlayer::SetPlayerSpeed(float value) {
    speedMultiplier = value;
    eng::Animation* clips = Clips();
    if (!clips) return;
    // Clip speeds follow the new value so that a hop and its animation stay in step.
    if (!animationMove.empty()) clips->SetSpeed(animationMove, speed * value);
    if (!animationCoin.empty()) clips->SetSpeed(animationCoin, speed * value);
}

void RCGPlayer::AttachToThis(eng::GameObject* to) {
    if (!to) return;
    attachedToObject = to;
    transform()->SetParent(to->transform(), false);
    transform()->SetLocalPosition({0, 0, 0});
    // Ends any hop, since the carrier now sets the position; the next Move detaches.
    isMoving = false;
}

void RCGPlayer::Detach() {
    attachedToObject.reset();
    if (transform()->parent()) transform()->SetParent(nullptr, true);
}

eng::Routine RCGPlayer::AttachAnimation(eng::GameObject* to) {
    // Held as a Ptr because the target may be destroyed between steps, which ends the loop.
    eng::Ptr<eng::GameObject> target(to);
    while (target && glm::length(transform()->position() - target->transform()->position()) > 0.1f) {
        const glm::vec3 a = transform()->position(), b = target->transform()->position();
        const float t = std::clamp(10.0f * eng::Time::deltaTime(), 0.0f, 1.0f);
        // Spherical interpolation of the two positions as vectors.
        const float la = glm::length(a), lb = glm::length(b);
        glm::vec3 next = a + (b - a) * t;
        if (la > 1e-5f && lb > 1e-5f) {
            const glm::vec3 na = a / la, nb = b / lb;
            const float angle = std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f));
            if (angle > 1e-4f) {
                // Direction and length are blended separately. At 0.02 seconds per step t is 0.2,
                // covering a fifth of the angle and of the difference in length. Vectors of almost
                // no length or angle keep the straight-line result, avoiding a division by nearly
                // zero.
                const glm::vec3 dir = (std::sin((1 - t) * angle) * na + std::sin(t * angle) * nb) / std::sin(angle);
                next = dir * (la + (lb - la) * t);
            }
        }
        transform()->SetPosition(next);
        co_await eng::WaitForFixedUpdate();
    }
    // Closes the last 0.1 that the loop leaves open.
    if (target) transform()->SetPosition(target->transform()->position());
}

void RCGPlayer::Victory() {
    // From here on both Move and OnUpdate return at once, so a hop in progress stops where it is.
    isVictorious = true;
    if (eng::Animation* clips = Clips(); clips && !animationVictory.empty()) clips->Play(animationVictory);
}

}  // namespace RoadCrossing
