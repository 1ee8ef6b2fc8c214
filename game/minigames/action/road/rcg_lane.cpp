/*
 * Creates a lane's traffic and sends each object from entry to exit, then back to the entry for
 * the next pass. OnStart settles direction, speed and number once. Entry and Exit swap ends when
 * moveDirection is not 1, so OnUpdate needs no case for reversed lanes.
 */
#include "game/minigames/action/road/rcg_lane.h"

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/action/road/kit.h"

namespace RoadCrossing {

glm::vec3 RCGLane::Entry() const { return transform()->position() + (moveDirection == 1 ? laneStart : laneEnd); }
glm::vec3 RCGLane::Exit() const { return transform()->position() + (moveDirection == 1 ? laneEnd : laneStart); }

namespace {

// A target at the object's own position gives no direction to look in, so the rotation is left
// alone.
void Face(eng::Transform* t, glm::vec3 target) {
    if (glm::length(target - t->position()) > 1e-5f) t->LookAt(target);
}

}  // namespace

void RCGLane::OnStart() {
    if (movingObjects.empty()) return;
    if (forceReverse) moveDirection = -1;
    else if (randomDirection && eng::Random::value() > 0.5f) moveDirection = -1;
    moveSpeed.x = eng::Random::Range(moveSpeed.x, moveSpeed.y);

    const glm::vec3 base = transform()->position();
    const float length = glm::length(laneEnd - laneStart);
    // Rounded down, so a range of 1 to 3 gives 1 or 2 objects, and 3 only if the top value itself
    // is drawn.
    const int n = static_cast<int>(std::floor(eng::Random::Range(movingObjectsNumber.x, movingObjectsNumber.y)));
    for (int i = 0; i < n; ++i) {
        eng::GameObject* go = eng::Instantiate(PickRandom(movingObjects), base + laneStart);
        if (!go) continue;
        eng::Transform* t = go->transform();
        Face(t, base + laneEnd);
        const float stretch = length / static_cast<float>(n);
        // Each object gets its own stretch and keeps the gap from both ends of it. With length 14,
        // two objects and gap 1, the first lies 1 to 6 from the start and the second 8 to 13.
        const float along = static_cast<float>(i) * stretch + eng::Random::Range(minimumObjectGap, stretch - minimumObjectGap);
        t->SetPosition(t->position() + t->forward() * along);
        movingObjectsList.emplace_back(go);
    }
    for (auto& p : movingObjectsList) {
        eng::Transform* t = p->transform();
        Face(t, Exit());
        // With a delay set, the spread is dropped and objects begin at the entry.
        if (moveDelay > 0) t->SetPosition(Entry());
        if (auto* clips = p->GetComponent<eng::Animation>(); clips && !clips->clip.empty())
            clips->SetSpeed(clips->clip, moveSpeed.x);
    }
    moveDelayCount = moveDelay;
}

void RCGLane::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    for (auto& p : movingObjectsList) {
        eng::GameObject* go = p.get();
        if (!go) continue;
        if (moveDelayCount <= 0) {
            if (!go->activeSelf()) go->SetActive(true);
            if (warningEffect && warningEffect->activeSelf()) warningEffect->SetActive(false);
            eng::Transform* t = go->transform();
            const glm::vec3 exit = Exit(), to = exit - t->position();
            const float dist = glm::length(to), step = moveSpeed.x * dt;
            // Covers a distance of zero too, so the division below never sees it.
            if (step >= dist) {
                t->SetPosition(Entry());
                Face(t, exit);
                moveDelayCount = moveDelay;
            } else {
                t->SetPosition(t->position() + to / dist * step);
            }
        } else {
            if (go->activeSelf()) go->SetActive(false);
            if (moveDelayCount < warningTime && warningEffect && !warningEffect->activeSelf())
                warningEffect->SetActive(true);
            moveDelayCount -= dt;
        }
    }
}

}  // namespace RoadCrossing
