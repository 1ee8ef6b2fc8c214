/*
 * Runs one rocket round as a state machine whose state callbacks do the per-frame work and whose
 * transitions do the one-off steps. Input, physics and collisions raise named events: WAITING
 * leads to PLAYING, a crash or an empty tank leads to ADS_SHOW, and from there the round goes on
 * or ends. The launch applies the equipped upgrades before the first burst reads thrust and gas.
 * The endings meet in SaveScore, which a flag limits to one run. The HUD is looked up and called
 * by method name, so a scene without it still plays.
 */
#include "game/minigames/action/rocket/ship_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/flight.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/world.h"

namespace Rocket {

// ShowGameOverLater has to be listed because OnNoContinue starts it by name through Invoke; the
// two spellings must agree.
PG_METHODS(ShipController) {
    PG_METHOD(ShipController, CanPlay);
    PG_METHOD(ShipController, AddGas);
    PG_METHOD(ShipController, PlayerGetCoinSound);
    PG_METHOD(ShipController, SaveScore);
    PG_METHOD(ShipController, EndRound);
    PG_METHOD(ShipController, ShowGameOverLater);
}

namespace {
constexpr const char* kWaiting = "WAITING";
constexpr const char* kPlaying = "PLAYING";
constexpr const char* kAdsShow = "ADS_SHOW";
constexpr const char* kGameOver = "GAME_OVER_KILL";
constexpr const char* kWinning = "WINNING";
constexpr const char* kQuit = "QUIT";
constexpr const char* kPowerUpTag = "PowerUp";
constexpr float kEffectSeconds = 5.0f;
}  // namespace

eng::Rigidbody* ShipController::body() const { return GetComponent<eng::Rigidbody>(); }

void ShipController::OnStart() {
    eng::Time::SetTimeScale(1.0f);
    auto& sm = stateMachine;
    sm.CreateState(kWaiting, [this] { ReadInput(); });
    sm.CreateState(kPlaying, [this] { PlayingUpdate(); });
    sm.CreateState(kAdsShow, [this] {
        if (eng::Rigidbody* b = body()) b->isKinematic = true;
    });
    // Runs on each update of the state, so the music fades by a tenth a frame: from 1.0 to about
    // 0.35 after ten.
    sm.CreateState(kGameOver, [] {
        if (eng::Camera* cam = eng::Camera::main()) {
            if (auto* music = cam->GetComponent<eng::AudioSource>()) music->SetVolume(music->volume() * 0.9f);
        }
    });
    // The state can update again before the object is gone; winShown_ keeps the message and the
    // destroy to one run.
    sm.CreateState(kWinning, [this] {
        if (winShown_) return;
        winShown_ = true;
        Message("ShowWinGame");
        eng::Destroy(gameObject());
    });
    sm.CreateTransition(kWaiting, kPlaying, "TAP", {}, [this] { OnPlayingIn(); });
    sm.CreateTransition(kPlaying, kAdsShow, "COLLISION", {}, [this] { Message("ShowAds"); });
    sm.CreateTransition(kPlaying, kAdsShow, "NO_GAS", {}, [this] { Message("ShowAds"); });
    sm.CreateTransition(kAdsShow, kPlaying, "CONTINUE", [this] { OnPlayingInFromAds(); }, {});
    sm.CreateTransition(kAdsShow, kGameOver, "NO_ADS", [this] { OnNoContinue(); }, {});
    sm.CreateTransition(kPlaying, kWinning, "WIN", {}, [this] { SaveScore(); });
    // Leaving from the pause panel ends a round that is still open.
    for (const char* open : {kWaiting, kPlaying, kAdsShow}) {
        sm.CreateTransition(open, kGameOver, kQuit, {}, [this] {
            canPlay = false;
            // The game-over state's own update only fades music, so the rocket has to be frozen
            // here or it would keep drifting.
            if (eng::Rigidbody* b = body()) b->isKinematic = true;
        });
    }
    sm.SetCurrentState(kWaiting);

    rightRot = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    leftRot = glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 1, 0));
    currentJumpforce = jumpForce;
    thrust = 0;
    currentGas = totalGas;
}

void ShipController::OnUpdate() { stateMachine.Update(); }

// ADS_SHOW does not count as over, because CONTINUE can still lead back to PLAYING.
bool ShipController::roundOver() const {
    const std::string s = stateMachine.CurrentStateName();
    return s == kGameOver || s == kWinning;
}

void ShipController::CanPlay() {
    canPlay = true;
    Message("HideTapAnywhere");
}

// The sum is capped at a full tank: 90 plus 20 in a tank of 100 gives 100. Gas above zero also
// halts the countdown in PlayingUpdate.
void ShipController::AddGas(float amount) {
    Play(Coin);
    currentGas = std::min(totalGas, currentGas + amount);
}

void ShipController::PlayerGetCoinSound() { Play(Coin); }

void ShipController::ReadInput() {
    if (!canPlay || isTiltController) return;
    using eng::Input;
    // The mouse is read only when there are no touches, and two or more fingers do nothing. A
    // touch counts in its Began phase, so a held finger fires one burst.
    if (Input::touchCount() == 0) {
        if (Input::GetMouseButtonDown(0)) OnTap(glm::vec2(Input::mousePosition()));
    } else if (Input::touchCount() == 1) {
        const eng::Touch t = Input::GetTouch(0);
        if (t.phase == eng::TouchPhase::Began) OnTap(t.position);
    }
}

void ShipController::OnTap(glm::vec2 screenPoint) {
    if (currentGas <= 0.0f) return;
    // Raised before thrust and gas are read: on the first tap the transition runs Consume, which
    // sets both. PLAYING has no TAP transition, so later taps just burn.
    stateMachine.ProcessTriggerEvent("TAP");
    eng::Rigidbody* b = body();
    eng::Camera* cam = eng::Camera::main();
    if (!b || !cam) return;
    // The point is taken as far along the ray as the camera stands from z = 0; a camera at z = -10
    // gives a distance of 10.
    const glm::vec3 tap =
        cam->ScreenPointToRay(screenPoint).GetPoint(-cam->transform()->position().z);
    // The returned jump force is stored and passed in again at the next tap, so one burst can
    // shape the following one.
    const Burst burst = EngineBurst(thrust, jumpForce, currentJumpforce, b->velocity());
    currentJumpforce = burst.jumpForce;
    if (burst.drag) b->drag = *burst.drag;
    // Velocity is set before the push, so the force acts on the burst's speed and not on the old
    // one.
    b->SetVelocity(burst.velocity);
    b->AddForce(PushDirection(transform()->position(), tap, attractControl) * currentJumpforce);
    currentGas -= kGasPerTap;
    Play(thrustle);
}

void ShipController::PlayingUpdate() {
    ReadInput();
    eng::Rigidbody* b = body();
    if (b) {
        b->AddForce(glm::vec3(0.0f, -gravityForce, 0.0f));
        b->SetVelocity(CapSpeed(b->velocity(), maxVelocity));
    }
    const glm::vec3 pos = transform()->position();
    // Keeps the highest point reached, so falling back never lowers the score or the win progress.
    currentHeight = std::max(currentHeight, pos.y / kUnitsPerMetre);
    // Every block up to the one ahead, so a fast climb skips none.
    if (const auto block = BlockFor(pos.y)) {
        if (eng::GameObject* go = eng::GameObject::Find(ObstacleCreator::kObjectName)) {
            if (auto* creator = go->GetComponent<ObstacleCreator>()) creator->SpawnBlocksUpTo(*block);
        }
    }
    Message("UpdateHUD");

    if (attractDistance > 0.0f) {
        for (eng::Collider* c : eng::Physics::OverlapSphere(pos, attractDistance, eng::Physics::AllLayers,
                                                           eng::QueryTriggerInteraction::Collide)) {
            eng::GameObject* go = c->gameObject();
            if (go->tag != kPowerUpTag) continue;
            eng::Transform* t = go->transform();
            // Moves a pick-up 5% of the remaining way each frame: one at distance 1 is at 0.95
            // after one frame if the rocket stands still.
            t->SetPosition(glm::mix(t->position(), pos, 0.05f));
        }
    }

    if (currentGas <= 0.0f) {
        // Counts down only while the tank is empty, and a refill does not reset it: 2 of the 5
        // seconds spent before a pick-up leave 3 for the next time.
        timer -= eng::Time::deltaTime();
        if (timer <= 0.0f) {
            stateMachine.ProcessTriggerEvent("NO_GAS");
            return;
        }
    }

    const int h = static_cast<int>(currentHeight);
    // The height stays at, say, 20 for many frames; remembering it gives one colour change.
    // Starting from 0 means no change at the launch pad.
    if (h % 10 == 0 && h != lastColorChange) {
        lastColorChange = h;
        if (eng::Camera* cam = eng::Camera::main()) {
            if (auto* colors = cam->GetComponent<BackgroundColors>()) colors->NextColor();
        }
    }

    if (currentHeight >= static_cast<float>(heightToWin)) {
        // Cut to the goal before the event, since the WIN transition saves this value: 1000.4 is
        // recorded as 1000.
        currentHeight = static_cast<float>(heightToWin);
        stateMachine.ProcessTriggerEvent("WIN");
        return;
    }

    if (!destroyed && b) {
        if (eng::Transform* g = transform()->Find("Graphics")) {
            // Sideways speed picks a point between the two turns: 0 gives 0.5, facing straight
            // ahead; 2 gives 0.8, which is 18 degrees towards leftRot. Beyond about 3.3 either way
            // the turn stays at its 30 degree limit.
            const float f = std::clamp(0.5f + 0.15f * b->velocity().x, 0.0f, 1.0f);
            g->SetRotation(glm::slerp(rightRot, leftRot, f));
        }
    }
}

void ShipController::OnCollisionEnter(const eng::Collision& c) {
    if (c.gameObject && c.gameObject->tag == kPowerUpTag) return;
    Play(Bomb);
    stateMachine.ProcessTriggerEvent("COLLISION");
}

void ShipController::OnPlayingIn() {
    Message("ShowTutorial");
    timer = 5.0f;
    Explode(transform()->position() - glm::vec3(0.0f, 0.3f, 0.0f));
    if (eng::Camera* cam = eng::Camera::main()) {
        if (auto* music = cam->GetComponent<eng::AudioSource>()) music->Play();
    }
    Consume();
}

// Meant for one run per round, as the gas bonus is added to totalGas and would stack. In each
// group the lowest equipped tier wins. With GAS_2 a tank of 100 becomes 250, and the last line
// fills it.
void ShipController::Consume() {
    PlayerEquip& equip = PlayerEquip::Instance();
    if (equip.IsEquipped("THRUST_1")) thrust = 1;
    else if (equip.IsEquipped("THRUST_2")) thrust = 2;
    else if (equip.IsEquipped("THRUST_3")) thrust = 3;
    if (equip.IsEquipped("GAS_1")) totalGas += 100.0f;
    else if (equip.IsEquipped("GAS_2")) totalGas += 150.0f;
    else if (equip.IsEquipped("GAS_3")) totalGas += 200.0f;
    if (equip.IsEquipped("MAGNET_1")) attractDistance = 1.0f;
    else if (equip.IsEquipped("MAGNET_2")) attractDistance = 2.0f;
    else if (equip.IsEquipped("MAGNET_3")) attractDistance = 3.0f;
    currentGas = totalGas;
}

// Undoes the freeze of ADS_SHOW. The rocket is moved to a clear spot first, so that physics does
// not resume inside whatever it hit, and its old speed is dropped.
void ShipController::OnPlayingInFromAds() {
    if (ObstacleCreator* creator = eng::FindObjectOfType<ObstacleCreator>()) {
        creator->DestroyObstaclesAt(transform()->position());
        // The walls and floor stay: a rocket that crashed into them goes on just clear of them.
        glm::vec2 half{0.5f, 0.5f};
        if (auto* hull = GetComponent<eng::CapsuleCollider>()) half = {hull->radius, hull->height * 0.5f};
        transform()->SetPosition(creator->ClearSpotFor(transform()->position(), half));
    }
    if (eng::Rigidbody* b = body()) {
        b->isKinematic = false;
        b->SetVelocity(glm::vec3(0.0f));
    }
    Message("HideAds");
    currentGas = totalGas;
}

void ShipController::OnNoContinue() {
    // Guards the explosion and the removal of "Graphics"; PlayingUpdate also stops turning the
    // model once this is set.
    if (!destroyed) {
        Explode(transform()->position());
        if (eng::Transform* g = transform()->Find("Graphics")) eng::Destroy(g->gameObject());
        destroyed = true;
    }
    Message("HideAds");
    SaveScore();
    Invoke("ShowGameOverLater", 2.0f);
}

void ShipController::EndRound() {
    // A finished round has no QUIT transition, and SaveScore returns at once if it has already
    // run, so a call after the end changes nothing.
    stateMachine.ProcessTriggerEvent(kQuit);
    SaveScore();
}

void ShipController::ShowGameOverLater() { Message("ShowGameOver"); }

void ShipController::SaveScore() {
    if (scoreSaved_) return;
    // Set before the work, so that a call made from within one of the messages below cannot save
    // twice.
    scoreSaved_ = true;
    const std::string height = HeightText(currentHeight);
    Message("TotalScoreGameOver", height);
    Message("TotalScoreWin", height);
    GameSerializer& records = GameSerializer::Instance();
    const auto last = records.GetElement<Score>(kLastScoreKey);
    Score best{currentHeight};
    // The record keeps the higher value: 80 m after a best of 120 m stays 120. The two total
    // messages above still show this round's 80.
    if (last && best.amount <= last->amount) best = *last;
    Score saved{static_cast<float>(astronauts)};
    // Astronauts add up over rounds: 7 stored and 3 picked up are saved as 10.
    if (const auto stored = records.GetElement<Score>(kAstronautsKey)) saved.amount = stored->amount + astronauts;
    {
        // Both records are written as one set, so the height and the astronauts are committed
        // together.
        eng::StoreTransaction set;
        records.SaveElement(saved, kAstronautsKey);
        records.SaveElement(best, kLastScoreKey);
        set.Commit();
    }
    Message("SetGasPercent", totalGas > 0.0f ? currentGas / totalGas : 0.0f);
    Message("BestScore", HeightText(best.amount));
    Message("BestScoreWin", HeightText(best.amount));
    Economy::Instance().AddFM(currentCoins);
}

void ShipController::Explode(glm::vec3 at) {
    // No template means no effect; otherwise the effect removes itself after kEffectSeconds.
    if (explosion.empty()) return;
    if (eng::GameObject* fx = eng::Instantiate(explosion, at, transform()->rotation())) eng::Destroy(fx, kEffectSeconds);
}

void ShipController::Message(const std::string& method) {
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method);
}
void ShipController::Message(const std::string& method, const std::string& text) {
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method, text);
}
void ShipController::Message(const std::string& method, float value) {
    if (eng::GameObject* hud = eng::GameObject::Find(kHudName)) hud->SendMessage(method, value);
}

void ShipController::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace Rocket
