/*
 * Builds the shaft around a climbing rocket, clears it behind, and runs what moves in it.
 * SpawnBlocksUpTo requests the missing blocks from SpawnBlock, which destroys what lies 20 or more
 * rows below, lays a floor there and then builds its rows upwards. Objects from Make are tracked
 * in previous, and side walls and floors in bounds_ too, which lets DestroyObstaclesAt spare them.
 * Enemies act only while the rocket is near, pick-ups hand their value to the ship or the economy
 * on contact, and the remaining components drive the camera, its background colour and a bobbing
 * object.
 */
#include "game/minigames/action/rocket/world.h"

#include <algorithm>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/ship_controller.h"

namespace Rocket {

PG_METHODS(ObstacleCreator) {
    PG_METHOD(ObstacleCreator, SpawnBlock);
}
PG_METHODS(BackgroundColors) {
    PG_METHOD(BackgroundColors, NextColor);
}

namespace {

constexpr float kClearRadius = 10.0f;
constexpr float kEffectSeconds = 1.0f;

// Looked up by name on each call, and null when the object or its component is absent, so callers
// test the result.
ShipController* Rocket() {
    eng::GameObject* go = eng::GameObject::Find(ShipController::kObjectName);
    return go ? go->GetComponent<ShipController>() : nullptr;
}

void ShowEconomy() {
    if (eng::GameObject* hud = eng::GameObject::Find(ShipController::kHudName)) hud->SendMessage("ShowEconomy");
}

}  // namespace

// --- ObstacleCreator -------------------------------------------------------------

eng::GameObject* ObstacleCreator::Make(const std::string& path, glm::vec3 at, bool child, bool bound) {
    // Obstacles and walls become children of the creator, while pick-ups are placed without a
    // parent. Either way the object must enter previous, since teardown looks only there.
    eng::GameObject* go = eng::Instantiate(path, at, glm::quat(1, 0, 0, 0), child ? transform() : nullptr);
    if (go) previous.emplace_back(go);
    if (go && bound) bounds_.emplace_back(go);
    return go;
}

glm::vec3 ObstacleCreator::ClearSpotFor(glm::vec3 p, glm::vec2 halfSize) const {
    constexpr float kBlockHalf = 0.5f, kGap = 0.05f, kAboveFloor = 3.0f;  // time for a tap before it lands again
    // The furthest the body's centre may be from the middle. With walls at 16 and a half width of
    // 0.5 it is 16 - 0.5 - 0.5 - 0.05 = 14.95. A body too wide for the shaft gives no positive
    // value and skips the clamp, whose bounds would otherwise be reversed.
    const float inner = static_cast<float>(wallPosition) - kBlockHalf - halfSize.x - kGap;
    if (inner > 0.0f) p.x = std::clamp(p.x, -inner, inner);
    for (const eng::Ptr<eng::GameObject>& b : bounds_) {
        if (!b || b->destroyQueued()) continue;
        const glm::vec3 at = b->transform()->position();
        if (std::abs(at.x) >= static_cast<float>(wallPosition)) continue;  // side walls are done above
        // Height at which the body would just rest on this block. For a block at y 10 and a half
        // height of 0.5, top is 11, so a body overlapping it sideways with p.y between 9.5 and
        // 11.05 is lifted to 14. Later blocks in the loop are tested against the lifted position.
        const float top = at.y + kBlockHalf + halfSize.y;
        if (std::abs(at.x - p.x) < kBlockHalf + halfSize.x && p.y < top + kGap && p.y > at.y - kBlockHalf)
            p.y = top + kAboveFloor;
    }
    return p;
}

void ObstacleCreator::AddBound(eng::GameObject* block) {
    if (!block) return;
    previous.emplace_back(block);
    bounds_.emplace_back(block);
}

bool ObstacleCreator::IsBound(const eng::GameObject* go) const {
    return std::any_of(bounds_.begin(), bounds_.end(), [go](const eng::Ptr<eng::GameObject>& b) { return b.get() == go; });
}

void ObstacleCreator::SpawnObstacle(int row) {
    if (obstacles.empty()) return;
    // While maxAvailable is 0, kind 0 is used without a draw. SpawnRow raises the limit as the
    // climb goes on.
    int kind = maxAvailable > 0 ? eng::Random::Range(0, maxAvailable) : 0;
    if (kind >= static_cast<int>(obstacles.size())) {
        eng::Log::Warning("ObstacleCreator: no obstacle kind " + std::to_string(kind) + "; a wall block instead");
        kind = 0;
    }
    const int x = eng::Random::Range(1 - wallPosition, wallPosition - 1);
    Make(obstacles[kind], {static_cast<float>(x), static_cast<float>(row), 0.0f}, true);
}

void ObstacleCreator::SpawnRow(int row) {
    const float y = static_cast<float>(row);
    SpawnObstacle(row);
    if (!obstacles.empty()) {
        Make(obstacles[0], {static_cast<float>(-wallPosition), y, 0.0f}, true, true);
        Make(obstacles[0], {static_cast<float>(wallPosition), y, 0.0f}, true, true);
        // Extra blocks start above rowIndexToSpawnEnemies, so at row 31 with the default of 30.
        // They are not bounds, so a continue may clear them.
        if (row > rowIndexToSpawnEnemies) {
            const int x = eng::Random::Range(1 - wallPosition, wallPosition - 1);
            Make(obstacles[0], {static_cast<float>(x), y, 0.0f}, true);
        }
    }
    if (row >= rowIndexToSpawnNewEnemies) SpawnObstacle(row);
    // Sideways reach for each pick-up slot, matched by index with powerUps and
    // powerUpsProbabilities, so the three arrays must keep the same order.
    static constexpr std::array<int, 3> kHalfSpan{5, 10, 8};
    for (std::size_t k = 0; k < powerUps.size(); ++k) {
        const float u = eng::Random::value();
        if (u > powerUpsProbabilities[k] || powerUps[k].empty()) continue;
        const int x = eng::Random::Range(-kHalfSpan[k], kHalfSpan[k]);
        Make(powerUps[k], {static_cast<float>(x), y, 0.0f}, false);
    }
    // Tests for an exact row, so an unlock is missed if its row is never built. It comes after
    // this row's obstacles and so counts from the next row on. With the defaults, row 120 sets
    // maxAvailable to 1 and row 180 sets it to 2.
    for (std::size_t j = 0; j < rowIndexesForNewEnemies.size(); ++j)
        if (row == rowIndexesForNewEnemies[j]) maxAvailable = static_cast<int>(j) + 1;
}

void ObstacleCreator::SpawnBlock(int index) {
    if (index <= lastSpawnedBlock) return;
    // Must run before the floor is laid: the floor sits exactly at index - 20, which this test
    // counts as old. For index 50, everything at y 30 or lower goes, and then the new floor is
    // placed at 30.
    std::erase_if(previous, [index](const eng::Ptr<eng::GameObject>& p) {
        if (!p) return true;
        if (p->transform()->position().y > static_cast<float>(index - 20)) return false;
        eng::Destroy(p.get());
        return true;
    });
    // Destroyed objects can still exist until the end of the frame, so the queued flag is checked
    // as well as null.
    std::erase_if(bounds_, [](const eng::Ptr<eng::GameObject>& b) { return !b || b->destroyQueued(); });
    if (index > 20 && !obstacles.empty()) {
        for (int x = 1 - wallPosition; x <= wallPosition - 2; ++x)
            Make(obstacles[0], {static_cast<float>(x), static_cast<float>(index - 20), 0.0f}, true, true);
    }
    for (int row = index; row < index + obstacleSpawnBuffer; ++row) SpawnRow(row);
    lastSpawnedBlock = index;
}

void ObstacleCreator::SpawnBlocksUpTo(int index) {
    // At least 1, or the loop below would never advance with a buffer of 0. With the last block at
    // 20 and a step of 10, a call for 45 builds blocks 30 and 40. The very first call builds just
    // the block it is given.
    const int step = std::max(1, obstacleSpawnBuffer);
    int next = lastSpawnedBlock < 0 ? index : lastSpawnedBlock + step;
    if (lastSpawnedBlock < 0) {
        SpawnBlock(index);
        return;
    }
    for (; next <= index; next += step) SpawnBlock(next);
}

void ObstacleCreator::DestroyObstaclesAt(glm::vec3 p) {
    // An object exactly 10 units away stays. Removed entries leave previous here, so a later
    // SpawnBlock does not destroy them again.
    std::erase_if(previous, [this, p](const eng::Ptr<eng::GameObject>& o) {
        if (!o || glm::distance(o->transform()->position(), p) >= kClearRadius || IsBound(o.get())) return false;
        o->SetActive(false);  // gone from play now; the object itself at the end of the frame
        eng::Destroy(o.get());
        return true;
    });
}

// --- enemies ---------------------------------------------------------------------

void BasicEnemy::OnStart() {
    currentState = 0;
    player = eng::GameObject::Find(ShipController::kObjectName);
}

void BasicEnemy::OnUpdate() {
    const float dt = eng::Time::deltaTime();
    ctimer -= dt;
    // The distance is measured once per checkTime, and playerClose holds its last answer in
    // between. ctimer starts at 0, so the first frame with time passing measures at once.
    if (ctimer < 0.0f) {
        playerClose = player && glm::distance(player->transform()->position(), transform()->position()) <= startDistance;
        ctimer = checkTime;
    }
    if (!playerClose) return;
    ActOnPlayer();
    if (currentState == 0) {
        timer -= dt;
        transform()->Translate(direction * velocity * dt);
        // Switching to state 1 lets the block below run in the same frame, where its step back
        // cancels this one. As timer starts at 0, that happens on the first active frame, and the
        // patrol sets off against direction.
        if (timer <= 0.0f) {
            currentState = 1;
            timer = moveTime;
        }
    }
    if (currentState == 1) {
        timer -= dt;
        transform()->Translate(direction * -velocity * dt);
        if (timer <= 0.0f) {
            currentState = 0;
            timer = moveTime;
        }
    }
}

void GravityEnemy::ActOnPlayer() {
    if (!player) return;
    const glm::vec3 d = transform()->position() - player->transform()->position();
    const float len = glm::length(d);
    // Written as a negated comparison so that a NaN length is rejected too, along with a zero
    // length that could not be divided by.
    if (len > attractRange || !(len > 1e-6f)) return;
    if (auto* body = player->GetComponent<eng::Rigidbody>())
        body->AddForce(d / len * attractForce * eng::Time::deltaTime() * forceDirection);
}

// --- pick-ups --------------------------------------------------------------------

void PowerUp::OnUpdate() { transform()->Rotate(Spin() * eng::Time::deltaTime()); }

void PowerUp::OnTriggerEnter(eng::Collider* other) {
    if (!other || other->gameObject()->tag != "Player") return;
    if (gameObject()->destroyQueued()) return;  // one contact collects it once
    // Collect comes before Destroy because the effect is placed at this object's position.
    Collect();
    eng::Destroy(gameObject());
}

eng::GameObject* PowerUp::Effect() {
    if (particle.empty()) return nullptr;
    // A separate object with no parent, so it outlasts the pick-up and removes itself after
    // kEffectSeconds.
    eng::GameObject* fx = eng::Instantiate(particle, transform()->position());
    if (fx) eng::Destroy(fx, kEffectSeconds);
    return fx;
}

void CoinPowerUp::Collect() {
    if (ShipController* ship = Rocket()) {
        ship->currentCoins += totalCoins;
        ship->PlayerGetCoinSound();
    }
    // The ship keeps its own count, while the economy is credited even when no ship is found.
    Economy::Instance().AddFM(totalCoins);
    ShowEconomy();
    Effect();
}

void GasPowerUp::Collect() {
    if (ShipController* ship = Rocket()) ship->AddGas(totalGas);
    Effect();
}

void AstronautPowerUp::Collect() {
    if (ShipController* ship = Rocket()) {
        ship->currentCoins += totalCoins;
        ship->astronauts += 1;
    }
    Economy::Instance().AddFM(totalCoins);
    ShowEconomy();
    eng::GameObject* fx = Effect();
    if (fx && !sounds.empty()) {
        // Played from the effect, because the pick-up is destroyed right after Collect. Without an
        // effect template there is no sound.
        auto* source = fx->GetComponent<eng::AudioSource>();
        if (!source) source = fx->AddComponent<eng::AudioSource>();
        source->PlayOneShot(eng::AudioClips::Load(sounds[eng::Random::Range(0, static_cast<int>(sounds.size()))]));
    }
}

// --- background, camera, bobbing ------------------------------------------------

void BackgroundColors::OnStart() { currentTime = 0.0f; }

void BackgroundColors::OnUpdate() {
    auto* cam = GetComponent<eng::Camera>();
    if (!cam || backgroundColors.empty()) return;
    currentTime += eng::Time::deltaTime();
    percent = timeForChange > 0.0f ? std::min(1.0f, currentTime / timeForChange) : 1.0f;
    const int i = std::clamp(currentColor, 0, static_cast<int>(backgroundColors.size()) - 1);
    // Blends from the colour already shown, not from a stored start, so the fade runs ahead of a
    // linear one. With timeForChange at 2, half a second gives percent 0.25 of whatever difference
    // is left, and at 1 the target is reached exactly.
    cam->backgroundColor = eng::Color::Lerp(cam->backgroundColor, backgroundColors[i], percent);
}

void BackgroundColors::NextColor() {
    currentTime = 0.0f;
    if (!backgroundColors.empty())
        currentColor = (currentColor + 1) % static_cast<int>(backgroundColors.size());
}

void FollowCamera::OnStart() { targetPos = transform()->position(); }

void FollowCamera::OnFixedUpdate() {
    if (!target) return;
    const glm::vec3 cam = transform()->position();
    const glm::vec3 aim = target->transform()->position();
    // The camera's x and y are paired with the target's own z, so depth never adds to the distance
    // or the direction.
    const glm::vec3 d = aim - glm::vec3(cam.x, cam.y, aim.z);
    const float len = glm::length(d);
    interpVelocity = len * 5.0f;
    // On the target already: no direction to step along (and no NaN).
    targetPos = len > 1e-6f ? cam + d / len * interpVelocity * eng::Time::fixedDeltaTime() : cam;
    // Only a quarter of the step is taken. With a zero offset, a distance of 10 and a fixed step
    // of 0.02 s, targetPos lies 1 unit ahead and the camera moves 0.25, so it slows as it closes
    // in.
    transform()->SetPosition(glm::mix(cam, targetPos + offset, 0.25f));
}

void ShipWoogle::OnStart() { initialPos = transform()->position(); }

void ShipWoogle::OnUpdate() {
    // Computed from the stored start position each frame, so rounding errors do not add up to a
    // drift.
    transform()->SetPosition(initialPos + glm::vec3(0, 1, 0) * std::sin(eng::Time::time() * frequency) * amplitude);
}

}  // namespace Rocket
