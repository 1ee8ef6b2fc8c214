/*
 * Picks points inside the play area and sends the pet to them. Both choices settle z first,
 * because the width at that z bounds x, and leave the bounds in minX and maxX.
 */
#include "game/core/props/yard_chase_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/time/random.h"
#include "game/core/pet/player_ani_controller.h"

void YardChaseItem::OnStart() {
    PlayItem::OnStart();
    if (ClickParticle) return;
    // The pet's own tap marker first: a home has one per pet.
    if (playerControl && playerControl->ClickParticle) ClickParticle = playerControl->ClickParticle;
    else if (eng::GameObject* circle = eng::GameObject::Find("ClickCircle"))
        ClickParticle = circle->GetComponent<eng::ParticleSystem>();
}

void YardChaseItem::TakePet(PlayerAniController* pet) {
    // OnStart keeps a marker that is already set, so the old pet's must be cleared first.
    ClickParticle = nullptr;
    PlayItem::TakePet(pet);
    YardChaseItem::OnStart();
}

glm::vec2 YardChaseItem::NearChoice(glm::vec2 around, float spread) {
    const float x0 = around.x + eng::Random::Range(-spread, spread);
    const float z0 = around.y + eng::Random::Range(-spread, spread);
    const float z = std::clamp(z0, std::min(minZ, maxZ), std::max(minZ, maxZ));
    // A negative half width would hand clamp reversed bounds. With the default area, z = -80 gives
    // r = 1.8, so an x0 of 5 becomes 1.8.
    const float r = std::max(0.0f, HalfWidth(z));
    minX = -r;
    maxX = r;
    return {std::clamp(x0, -r, r), z};
}

glm::vec2 YardChaseItem::AnywhereChoice() {
    const float z = eng::Random::Range(std::min(minZ, maxZ), std::max(minZ, maxZ));
    const float r = std::max(0.0f, HalfWidth(z));
    minX = -r;
    maxX = r;
    return {eng::Random::Range(-r, r), z};
}

void YardChaseItem::RunPetTo(glm::vec2 xz, float y) {
    SetPlayerPos = glm::vec3(xz.x, y, xz.y);
    WalkTo(SetPlayerPos);
    IsPlayerMove = true;
    // A new run restarts the count of standing still.
    AddTime = 0;
}

glm::vec3 YardChaseItem::PetPosition() const { return Player ? Player->position() : glm::vec3(0); }
