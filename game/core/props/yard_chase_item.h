// What the tornado and the lightning share: they chase the pet over the
// yard's play area, and the pet runs to points they choose inside it.
//
// The area: minZ <= z <= maxZ and |x| <= r(z) = (maxZ - z) / 4.528 + 1.8,
// a strip that widens away from the player as the yard camera sees it.
#pragma once

#include "game/core/props/play_item.h"

namespace eng {
class ParticleSystem;
}

class YardChaseItem : public PlayItem {
    PG_COMPONENT(YardChaseItem, PlayItem)
public:
    float minX = 0, maxX = 0;  // rewritten by every choice of a point
    float minZ = -127.5f, maxZ = -80.0f;
    // When unset before the first frame, the particles of "ClickCircle".
    eng::Ptr<eng::ParticleSystem> ClickParticle;
    glm::vec3 SetPos{0.0f};
    glm::vec3 SetPlayerPos{0.0f};  // the pet's flight target
    bool IsPlayerMove = false;     // the pet runs to its flight target
    float AddTime = 0;             // seconds the pet has stood still

    // Half the area's width at z.
    float HalfWidth(float z) const { return (maxZ - z) / 4.528f + 1.8f; }
    // A point within `spread` of (x, z), clamped into the area.
    glm::vec2 NearChoice(glm::vec2 around, float spread);
    // A point anywhere in the area.
    glm::vec2 AnywhereChoice();

    void TakePet(PlayerAniController* pet) override;
    void OnStart() override;

protected:
    // The pet runs to (x, y, z) of the choice.
    void RunPetTo(glm::vec2 xz, float y);
    glm::vec3 PetPosition() const;
};
