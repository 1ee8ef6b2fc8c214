/*
 * Delivers a touched block's messages to objects found by tag, and gives the shop a balance that
 * is read and saved under the key in moneyPlayerPrefs.
 */
#include "game/minigames/action/zigzag/zir_parts.h"

#include "engine/store/store.h"
#include "engine/data/number_text.h"

namespace Zigzag {

void ZIRBlock::SendTouchFunctions(eng::GameObject*) {
    eng::Ptr<eng::GameObject> self(gameObject());
    const auto functions = touchFunctions;  // a message may destroy this block
    for (const auto& f : functions) {
        // Once a message has destroyed this block, the remaining ones are dropped.
        if (!self) return;
        RoadCrossing::SendToTagged(f.targetTag, f.functionName, f.functionParameter);
    }
}

int ZIRShop::ReadMoney() const { return eng::Prefs::GetInt(moneyPlayerPrefs, moneyLeft); }

void ZIRShop::Spend(int price) {
    money_ -= price;
    eng::Prefs::SetInt(moneyPlayerPrefs, money_);
}

std::string ZIRShop::MoneyText(int amount) const { return eng::IntText(amount) + moneyTextSuffix; }

}  // namespace Zigzag
