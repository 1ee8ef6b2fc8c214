/*
 * Steers and moves the vehicle each frame. SetTurn only stores a heading; OnUpdate then eases the
 * yaw toward it, drives along the local forward axis and rolls the body by half the remaining yaw
 * error, so the lean fades as the turn completes. Stopped time or a victory suspends all of this.
 */
#include "game/minigames/action/zigzag/zir_player.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"

namespace Zigzag {

PG_METHODS(ZIRPlayer) {
    PG_METHOD(ZIRPlayer, SetTurn);
    PG_METHOD(ZIRPlayer, SetRestartposition);
    PG_METHOD(ZIRPlayer, Die);
    PG_METHOD(ZIRPlayer, Victory);
}

float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its input, so the result lies between -360 and 360 and one correction
    // is enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

void ZIRPlayer::OnStart() {
    gameController = eng::GameObject::FindWithTag("GameController");
    if (!soundSourceTag.empty()) soundSource = eng::GameObject::FindWithTag(soundSourceTag);
}

void ZIRPlayer::OnUpdate() {
    if (eng::Time::timeScale() <= 0 || isVictorious) return;
    const float dt = eng::Time::deltaTime();
    // The clamp keeps a long frame from overshooting: with turnSpeed 100, a frame of 0.02 s gives
    // 2, cut to 1, which reaches the heading at once.
    const float t = std::clamp(dt * turnSpeed, 0.0f, 1.0f);
    glm::vec3 e = transform()->eulerAngles();
    // Within 5 degrees the yaw snaps to the heading, which ends the easing and brings the target
    // lean to exactly zero.
    if (std::abs(DeltaAngle(e.y, turnDirection)) <= 5.0f) e.y = turnDirection;
    else e.y = e.y + (turnDirection - e.y) * t;
    transform()->SetEulerAngles(e);
    transform()->Translate({0, 0, speed * dt});
    glm::vec3 local = transform()->localEulerAngles();
    const float lean = (turnDirection - e.y) * 0.5f;
    local.z = local.z + DeltaAngle(local.z, lean) * t;
    transform()->SetLocalEulerAngles(local);
}

void ZIRPlayer::SetTurn(float heading) {
    turnDirection = heading;
    if (soundSource && !soundTurn.empty())
        if (auto* source = soundSource->GetComponent<eng::AudioSource>())
            source->PlayOneShot(RoadCrossing::PickRandom(soundTurn));
}

void ZIRPlayer::SetRestartposition(float heading) {
    turnDirection = heading;
    glm::vec3 p = transform()->localPosition();
    if (heading >= 45.0f) p.z -= 1.0f;
    else p.x -= 1.0f;
    transform()->SetLocalPosition(p);
}

void ZIRPlayer::Die() {
    if (gameController) gameController->SendMessage("GameOver", 2.0f);
    if (!deathEffect.empty()) eng::Instantiate(deathEffect, transform()->position(), transform()->rotation());
    gameObject()->SetActive(false);
}

void ZIRPlayer::Victory() {
    isVictorious = true;
    if (auto* clips = GetComponent<eng::Animation>(); clips && !animationVictory.empty()) clips->Play(animationVictory);
}

}  // namespace Zigzag
