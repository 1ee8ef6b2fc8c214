/*
 * Runs the pieces of a jumping game: rows spawn sliding platforms, and the figure hops forward
 * from one to the next. A jump sets isTouched and moves the figure by routine with physics off;
 * OnAnimationEnd then looks below it and either attaches it to a platform or lets it fall. The
 * platform's bounce clears isTouched, which permits the next jump. Platforms leaving the field go
 * back through the manager to a pool shared by all rows. The start event launches the entrances of
 * the first platform and the figure.
 */
#include "game/minigames/action/jump/pieces.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_events.h"
#include "game/minigames/action/jump/services.h"
#include "game/minigames/action/jump/ui.h"

namespace GameJump {

PG_METHODS(PlaneController) { PG_METHOD(PlaneController, Bounce); }
PG_METHODS(PlayerController) { PG_METHOD(PlayerController, OnAnimationEnd); }

// The score follows the enumerator's value: 0 gives 1 point, 2 gives 3. Reordering PlaneType
// changes the scoring.
int LandingScore(PlaneType type) { return static_cast<int>(type) + 1; }

namespace {

GameJumpManager* FindManager() {
    eng::GameObject* go = eng::GameObject::FindWithTag(GameJumpManager::kTag);
    return go ? go->GetComponent<GameJumpManager>() : nullptr;
}

PlayerController* FindPlayer() {
    eng::GameObject* go = eng::GameObject::FindWithTag(PlayerController::kTag);
    return go ? go->GetComponent<PlayerController>() : nullptr;
}

// Without a manager nothing counts as frozen, so pieces keep moving.
bool Frozen(const eng::Ptr<GameJumpManager>& m) { return m && m->freezeAllMovement; }

}  // namespace

// --- rows ------------------------------------------------------------------------------

void SpawnerController::OnStart() {
    // A row already started through GetStarted keeps its speed and routine.
    if (!started_) GetStarted();
}

void SpawnerController::GetStarted() {
    started_ = true;
    if (!manager_) manager_ = FindManager();
    GameJumpManager* m = manager_.get();
    if (!m) return;
    stopRandom = false;
    const float lo = m->minSpeedOfPlane, hi = m->maxSpeedOfPlane;
    planeSpeed = eng::Random::Range(lo, hi);
    // f runs from 0 at the slowest speed to 1 at the fastest, and equal limits give 0 instead of
    // dividing by zero. With speeds 2 to 6 and intervals 1 to 3 s, a speed of 3 gives f 0.25 and a
    // wait of 2.5 s, so faster rows spawn more often.
    const float f = lo < hi ? (planeSpeed - lo) / (hi - lo) : 0.0f;
    waitTime = m->maxPlaneSpawningInterval + (m->minPlaneSpawningInterval - m->maxPlaneSpawningInterval) * f;
    // Ends any earlier Spawn, so a restarted row does not run two spawners at once.
    StopAllRoutines();
    StartRoutine(Spawn(initialPlanes));
}

eng::Routine SpawnerController::Spawn(int initial) {
    // The distance a platform covers in one interval. At speed 3 and 2.5 s it is 7.5, so the
    // initial platforms stand at 7.5, 15 and so on, as if the row had already been running.
    const float step = planeSpeed * waitTime;
    for (int k = 1; k <= initial; ++k) PlacePlane(transform()->position() + static_cast<float>(k) * step * planeMoveDirection);
    while (!stopRandom) {
        // A freeze stops both new platforms and the waiting time, which keeps the gaps even when
        // movement resumes.
        if (Frozen(manager_)) {
            co_await eng::NextFrame();
            continue;
        }
        PlacePlane(transform()->position());
        float waited = 0;
        while (waited < waitTime && !stopRandom) {
            co_await eng::NextFrame();
            if (!Frozen(manager_)) waited += eng::Time::deltaTime();
        }
    }
}

void SpawnerController::PlacePlane(glm::vec3 at) {
    GameJumpManager* m = manager_.get();
    if (!m) return;
    auto& pool = GameJumpManager::freePlanes;
    // The pool is static and may hold platforms that have been destroyed since, so dead entries go
    // before one is picked.
    std::erase_if(pool, [](const eng::Ptr<eng::GameObject>& p) { return !p; });
    eng::GameObject* plane = nullptr;
    bool reused = false;
    if (!pool.empty()) {
        const auto i = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(pool.size())));
        plane = pool[i].get();
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        reused = true;
    } else if (!m->planes.empty()) {
        plane = eng::Instantiate(m->planes[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(m->planes.size())))]);
    }
    if (!plane) return;
    plane->transform()->SetPosition(at);
    plane->transform()->SetParent(transform(), true);
    auto* p = plane->GetComponent<PlaneController>();
    if (p) {
        p->dir = planeMoveDirection;
        p->speed = planeSpeed;
    }
    // A pooled platform has already had its OnStart, so it is activated and restarted by hand. A
    // new one gets there through OnStart, after its direction and speed are set.
    if (reused) {
        plane->SetActive(true);
        if (p) p->GetStarted();
    }
}

// --- platforms ----------------------------------------------------------------------------

void PlaneController::OnStart() {
    manager_ = FindManager();
    player_ = FindPlayer();
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    // Skipped when GetStarted has already run, which would otherwise roll for a coin a second
    // time.
    if (!started_) GetStarted();
}

void PlaneController::GetStarted() {
    started_ = true;
    stopMoving = false;
    isBounce = false;
    if (!manager_) manager_ = FindManager();
    GameJumpManager* m = manager_.get();
    if (!m || m->gold.empty()) return;
    bool hasCoin = false;
    // A reused platform may still carry an uncollected coin from its last trip, and a second must
    // not be stacked on it.
    for (eng::Transform* child : transform()->children()) hasCoin |= child->gameObject()->GetComponent<GoldController>() != nullptr;
    // A goldFrequency of 0.3 gives a coin to about three platforms in ten.
    if (!hasCoin && eng::Random::value() <= m->goldFrequency)
        eng::Instantiate(m->gold, transform()->position() + glm::vec3(0, 1.9f, 0), glm::quat(1, 0, 0, 0), transform());
}

void PlaneController::OnUpdate() {
    GameJumpManager* m = manager_.get();
    if (!stopMoving && !Frozen(manager_)) transform()->Translate(dir * speed * eng::Time::deltaTime());
    if (!m) return;
    const glm::vec3 p = transform()->position();
    // The left spawner has the larger x. With spawners at 10 and -10, a platform is freed beyond
    // 11 or -11, or once its z is within 2 of disappearZ or lower.
    if (p.x > m->leftSpawnerX + 1 || p.x < m->rightSpawnerX - 1 || p.z <= static_cast<float>(m->disappearZ) + 2)
        m->FreePlane(gameObject());
}

void PlaneController::OnBecameInvisible() {
    GameJumpManager* m = manager_.get();
    if (!m || !gameObject()->activeInHierarchy()) return;
    const glm::vec3 p = transform()->position();
    // A positive product means the platform is moving away from x = 0. One that is out of view but
    // still heading inward is kept: at x 8 with direction -1 the product is -8.
    if (dir.x * p.x > 0 || p.z <= static_cast<float>(m->disappearZ) + 2) m->FreePlane(gameObject());
}

void PlaneController::OnCollisionEnter(const eng::Collision& c) {
    if (c.gameObject && c.gameObject->CompareTag(PlayerController::kTag) && !isBounce) StartRoutine(Bounce());
}

// Dips by bounceLength and returns, each leg taking bounceTime. Only the local y is written, so
// the sideways slide continues, and the clamp makes each leg finish exactly on its target.
eng::Routine PlaneController::Bounce() {
    // Both the collision and the figure's landing check start this routine. The later one ends
    // here, since it would take a half-sunk height as its top.
    if (isBounce) co_return;
    isBounce = true;
    const float top = transform()->localPosition().y, bottom = top - bounceLength;
    for (int leg = 0; leg < 2; ++leg) {
        const float from = leg == 0 ? top : bottom, to = leg == 0 ? bottom : top;
        float t = 0;
        while (t < bounceTime) {
            co_await eng::NextFrame();
            t += eng::Time::deltaTime();
            glm::vec3 p = transform()->localPosition();
            p.y = from + (to - from) * std::min(t / bounceTime, 1.0f);
            transform()->SetLocalPosition(p);
        }
    }
    isBounce = false;
    if (!player_) player_ = FindPlayer();
    if (player_) player_->isTouched = false;  // the next tap may jump
}

// --- the start platform ---------------------------------------------------------------------

void FirstPlaneController::OnCreate() {
    initialPos = transform()->position();
    // The platform waits 20 units behind its scene position, which Enter uses as the target.
    transform()->SetPosition(initialPos - glm::vec3(0, 0, 20));
}

void FirstPlaneController::OnEnable() { GameJumpManager::NewGameEvent.Add(this, &FirstPlaneController::OnRoundEvent); }
void FirstPlaneController::OnDisable() { GameJumpManager::NewGameEvent.Remove(this, &FirstPlaneController::OnRoundEvent); }

void FirstPlaneController::OnRoundEvent(GameEvent e) {
    if (e == GameEvent::Start) StartRoutine(Enter());
}

// Slides in over the figure's waitTimeToEnableTouch, or 0.5 s without a figure, then holds until
// the first jump sets isTouched. Half a second later it drifts back at 15 units per second; that
// loop has no exit and ends with the object.
eng::Routine FirstPlaneController::Enter() {
    co_await eng::WaitWhile([] { return UIManager::firstLoad; });
    const glm::vec3 from = transform()->position();
    const float duration = playerController ? playerController->waitTimeToEnableTouch : 0.5f;
    float t = 0;
    while (t < duration) {
        co_await eng::NextFrame();
        t += eng::Time::deltaTime();
        transform()->SetPosition(from + (initialPos - from) * std::min(t / duration, 1.0f));
    }
    co_await eng::WaitUntil([this] { return !playerController || playerController->isTouched; });
    co_await eng::WaitForSeconds(0.5f);
    while (true) {
        transform()->Translate({0, 0, -15.0f * eng::Time::deltaTime()}, true);
        co_await eng::NextFrame();
    }
}

void FirstPlaneController::OnBecameInvisible() {
    if (transform()->position().z < initialPos.z - 1) eng::Destroy(gameObject());
}

// --- coins -------------------------------------------------------------------------------------

void GoldController::OnTriggerEnter(eng::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(PlayerController::kTag)) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->hitItem);
    if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(1);
    if (auto* player = other->gameObject()->GetComponent<PlayerController>(); player && !player->particle.empty()) {
        // The effect is parented to the figure because the coin is destroyed at the end of this
        // method. It removes itself after one second.
        eng::GameObject* fx = eng::Instantiate(player->particle, transform()->position(),
                                               glm::quat(glm::radians(glm::vec3(-90, 0, 0))), player->transform());
        if (fx) {
            if (auto* ps = fx->GetComponent<eng::ParticleSystem>()) ps->Play();
            eng::Destroy(fx, 1.0f);
        }
    }
    eng::Destroy(gameObject());
}

// --- the figure --------------------------------------------------------------------------------

void PlayerController::OnCreate() {
    // Kinematic and 15 units up, the figure hangs above the scene until Enter drops it.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    transform()->SetPosition(transform()->position() + glm::vec3(0, 15, 0));
}

void PlayerController::OnEnable() { GameJumpManager::NewGameEvent.Add(this, &PlayerController::OnRoundEvent); }
void PlayerController::OnDisable() { GameJumpManager::NewGameEvent.Remove(this, &PlayerController::OnRoundEvent); }

void PlayerController::OnRoundEvent(GameEvent e) {
    if (e == GameEvent::Start) StartRoutine(Enter());
}

eng::Routine PlayerController::Enter() {
    co_await eng::WaitWhile([] { return UIManager::firstLoad; });
    co_await eng::WaitForSeconds(0.5f);
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->isKinematic = false;
        // Starts the fall at 20 units per second instead of from rest.
        body->SetVelocity({0, -20, 0});
    }
    co_await eng::WaitForSeconds(waitTimeToEnableTouch + 0.3f);
    // Jumps are accepted only from here on, giving the drop time to finish.
    touchDisable = false;
}

void PlayerController::OnUpdate() {
    const bool over = gameManager && gameManager->gameOver;
    if (over) {
        // Resetting the velocity every frame below -3 holds the fall at a steady 10 units per
        // second after the game is over.
        if (transform()->position().y <= -3.0f)
            if (auto* body = GetComponent<eng::Rigidbody>(); body && !body->isKinematic) body->SetVelocity({0, -10, 0});
        return;
    }
    // A press on a button of the interface is no jump.
    if (!eng::Input::GetMouseButtonDown(0) || isTouched || touchDisable || eng::UICamera::IsOverUI()) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySound(sound->jump);
    ++count;
    // Physics is switched off for the jump, as gravity would otherwise pull against the positions
    // JumpMove writes.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = true;
    auto* clips = GetComponent<eng::Animation>();
    float duration = 0.4f;
    if (clips && !playerJump.empty()) {
        clips->Play(playerJump);
        // Matching the clip's length makes the forward move end together with the animation;
        // without a clip the jump takes 0.4 s.
        duration = clips->GetClipLength(playerJump);
    }
    if (move_.IsRunning()) StopRoutine(move_);
    // Leaves the platform while keeping the world position, so its slide no longer carries the
    // figure through the jump.
    transform()->SetParent(nullptr, true);
    move_ = StartRoutine(JumpMove(transform()->position(), duration));
    isTouched = true;
}

// Moves in a straight line along z with x and y fixed at their starting values. With a distance of
// 3 and a duration of 0.4 s, the figure is 1.5 units ahead after 0.2 s.
eng::Routine PlayerController::JumpMove(glm::vec3 from, float duration) {
    const float distance = gameManager ? gameManager->jumpDistance : 3.0f;
    const glm::vec3 to = from + glm::vec3(0, 0, distance);
    float t = 0;
    while (t < duration) {
        co_await eng::NextFrame();
        t += eng::Time::deltaTime();
        transform()->SetPosition(from + (to - from) * std::min(t / duration, 1.0f));
    }
}

void PlayerController::OnAnimationEnd() {
    if (gameManager && gameManager->gameOver) return;
    // Starting half a unit up keeps the ray from beginning inside the surface underfoot. Of its 5
    // units, 4.5 reach below the figure's position.
    const glm::vec3 origin = transform()->position() + glm::vec3(0, 0.5f, 0);
    // The nearest solid thing below, the figure itself and pick-ups aside.
    const eng::RaycastHit* below = nullptr;
    const auto hits = eng::Physics::RaycastAll(origin, {0, -1, 0}, 5.0f);
    for (const auto& h : hits) {
        if (!h.gameObject || h.gameObject == gameObject() || (h.collider && h.collider->isTrigger)) continue;
        if (!below || h.distance < below->distance) below = &h;
    }
    if (below && below->gameObject->CompareTag(PlaneController::kTag)) {
        // As a child of the platform, the figure is carried along by its slide and its dip.
        transform()->SetParent(below->gameObject->transform(), true);
        if (auto* plane = below->gameObject->GetComponent<PlaneController>()) {
            // The bounce is what clears isTouched. If the collision has already started one, this
            // call ends at once and the running bounce does the clearing.
            plane->StartRoutine(plane->Bounce());
            if (ScoreManager* scores = ScoreManager::Instance.get()) scores->AddScore(LandingScore(plane->type));
        } else {
            // A tagged platform without the component has no bounce, so the next jump is released
            // here.
            isTouched = false;
        }
        return;
    }
    // Nothing below, or something that is no platform: the figure falls, and
    // the run ends, rather than waiting on a landing that never clears.
    Fall();
}

void PlayerController::Fall() {
    transform()->SetParent(nullptr, true);
    // Hands the figure back to gravity, which the jump had switched off.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->isKinematic = false;
    if (gameManager) gameManager->playerHasFallen = true;
}

void PlayerController::FallOff() {
    // After the game is over the figure is only detached; the fall is not reported to the manager
    // again.
    if (gameManager && gameManager->gameOver) {
        transform()->SetParent(nullptr, true);
        return;
    }
    Fall();
}

}  // namespace GameJump
