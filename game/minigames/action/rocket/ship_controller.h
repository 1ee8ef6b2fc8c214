// The rocket's round controller, on the scene object "Rocket" (tag
// "Player"): taps fire the engine away from the tapped point and burn gas;
// the rocket climbs the shaft, collects pick-ups, wins at `heightToWin`; a
// crash or an empty tank offers a continue; the end of a round saves the
// best height and the astronauts and tells the HUD ("GUIManager") by message.
#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/rigidbody.h"
#include "game/minigames/action/rocket/state_machine.h"

namespace Rocket {

class ShipController : public eng::Component {
    PG_COMPONENT(ShipController, eng::Component)
public:
    static constexpr const char* kObjectName = "Rocket";
    static constexpr const char* kHudName = "GUIManager";

    // --- build data ---
    float jumpForce = 10.0f;
    float gravityForce = 3.0f;
    float maxVelocity = 12.0f;
    std::string explosion;  // effect template, at launch and at the final crash
    bool attractControl = false;
    bool isTiltController = false;
    int heightToWin = 1000;
    float totalGas = 100.0f;
    std::shared_ptr<eng::AudioClip> thrustle, Coin, Bomb;
    eng::Ptr<eng::AudioSource> audioSource;

    // --- round ---
    float currentGas = 0.0f;
    float currentCoins = 0.0f;  // value picked up this round
    float currentHeight = 0.0f;
    int astronauts = 0;
    float attractDistance = 0.0f;
    int thrust = 0;
    float currentJumpforce = 0.0f;
    bool destroyed = false;
    float timer = 0.0f;  // out-of-gas grace
    int lastColorChange = 0;
    bool canPlay = false;
    glm::quat leftRot{1, 0, 0, 0}, rightRot{1, 0, 0, 0};
    StateMachine stateMachine;

    // --- operations ---
    void CanPlay();
    void AddGas(float amount);
    void PlayerGetCoinSound();
    // The end-of-round save and its messages; once per round.
    void SaveScore();
    // Ends the round from outside (the pause panel's exit): an open round
    // stops in "GAME_OVER_KILL"; the save runs once either way.
    void EndRound();
    void OnTap(glm::vec2 screenPoint);
    void ShowGameOverLater();
    bool scoreSaved() const { return scoreSaved_; }
    bool roundOver() const;

    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const eng::Collision& c) override;

private:
    void ReadInput();
    void PlayingUpdate();
    void OnPlayingIn();
    void OnPlayingInFromAds();
    void OnNoContinue();
    void Consume();
    void Explode(glm::vec3 at);
    void Message(const std::string& method);
    void Message(const std::string& method, const std::string& text);
    void Message(const std::string& method, float value);
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
    eng::Rigidbody* body() const;

    bool scoreSaved_ = false;
    bool winShown_ = false;
};

}  // namespace Rocket
