// The rocket money FM and the equipped upgrades, one of each per app run.
// FM starts at 0 in every run (the saved "economy_data" is read, never
// written) and is reset by the rocket's restart button; the equipment is a
// list of item names, duplicates kept, saved as "equip_data" after every change.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "game/minigames/action/rocket/game_serializer.h"

namespace Rocket {

class Economy {
public:
    static Economy& Instance();

    EconomyData data;

    void AddFM(float amount) { data.FM += amount; }
    float GetFM() const { return data.FM; }
    void ResetFM() {
        data.FM = 0.0f;
        data.PM = 0.0f;
    }
};

// Round half to even, the way the HUD pays FM into coins (2.5 → 2, 3.5 → 4).
int RoundHalfEven(float v);

class PlayerEquip : public eng::Component {
    PG_COMPONENT(PlayerEquip, eng::Component)
public:
    static constexpr const char* kObjectName = "PlayerEquip";
    // The live instance, made (and loaded) on first use.
    static PlayerEquip& Instance();

    static eng::Ptr<PlayerEquip> instance;  // the live one, when any

    EquipList data;

    void Equip(const std::string& item);
    void UnEquip(const std::string& item);
    bool IsEquipped(const std::string& item) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Save() const;
};

}  // namespace Rocket
