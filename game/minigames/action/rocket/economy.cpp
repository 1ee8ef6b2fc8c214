#include "game/minigames/action/rocket/economy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/system.h"
#include "game/minigames/action/rocket/kept_instance.h"

namespace Rocket {

namespace {
std::optional<Economy>& EconomySlot() {
    static std::optional<Economy> slot;
    return slot;
}
const bool g_resetEconomy = eng::RegisterRunStaticReset([] { EconomySlot().reset(); });
}  // namespace

Economy& Economy::Instance() {
    auto& slot = EconomySlot();
    if (!slot) {
        slot.emplace();
        if (auto saved = GameSerializer::Instance().GetElement<EconomyData>(kEconomyKey)) slot->data = *saved;
        slot->data.FM = 0.0f;  // the money lasts one app run
    }
    return *slot;
}

int RoundHalfEven(float v) {
    if (std::isnan(v)) return 0;
    // The default rounding mode rounds halves to even.
    const double r = std::nearbyint(std::clamp(static_cast<double>(v), -2147483648.0, 2147483647.0));
    return static_cast<int>(r);
}

eng::Ptr<PlayerEquip> PlayerEquip::instance;
namespace {
const bool g_resetEquip = eng::RegisterRunStaticReset([] { PlayerEquip::instance.reset(); });
}

PlayerEquip& PlayerEquip::Instance() { return KeptInstance(instance, kObjectName, kEquipKey); }

void PlayerEquip::OnCreate() { ClaimInstance(instance, this); }

void PlayerEquip::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void PlayerEquip::Equip(const std::string& item) {
    data.push_back(item);
    Save();
}

void PlayerEquip::UnEquip(const std::string& item) {
    auto it = std::find(data.begin(), data.end(), item);
    if (it == data.end()) return;
    data.erase(it);
    Save();
}

bool PlayerEquip::IsEquipped(const std::string& item) const {
    return std::find(data.begin(), data.end(), item) != data.end();
}

void PlayerEquip::Save() const { GameSerializer::Instance().SaveElement(data, kEquipKey); }

}  // namespace Rocket
