// The yard's lightning (item 5): each press of the fifth action button
// sends a bolt down near the pet, which dodges; a bolt within a unit of the
// pet strikes it and ends the game.
#pragma once

#include <string>

#include "game/core/props/yard_chase_item.h"

class MoveItemLighting : public YardChaseItem {
    PG_COMPONENT(MoveItemLighting, YardChaseItem)
public:
    MoveItemLighting() { MaxMoveTime = 10.0f; }

    std::string Lighting;        // template of the bolt
    std::string LightingEffect;  // template of the ground strike
    Clip DogAudio, DogAudio2, LightingAudio;  // DogAudio2 and LightingAudio are not played
    Clip LightingAudio1, LightingAudio2;
    eng::Ptr<eng::Transform> EffectParent;
    glm::vec3 SetLightPos{0.0f};  // the strike point at the pet's height
    float CdTime = 2.0f;          // seconds since the last bolt
    float ProgressValue = 1.0f;   // last progress shown
    int ClickNumber = 0;          // presses since the countdown started

    void StartMove() override;
    void Stop() override;
    void MoveToIdlePos() override;
    void RandomLighting();
    void SpawnEffect();
    void RandomMove();
    void EndAction();
    void ActionEnd();

    void OnUpdate() override;

protected:
    void ShowProgress(float v) override;

private:
    eng::GameObject* Spawn(const std::string& path, const glm::quat& localRotation);
};
