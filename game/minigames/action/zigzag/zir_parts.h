// The zigzag runner's touch blocks, shop and small scene components: twins
// of the road-crossing ones, with the differences of this game.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/action/road/character_shop.h"
#include "game/minigames/action/road/scene_parts.h"
#include "game/minigames/action/road/touch_block.h"
#include "game/minigames/action/road/types.h"

namespace Zigzag::Types {

struct TouchFunction {
    std::string functionName = "ChangeScore";
    std::string targetTag = "GameController";
    float functionParameter = 100;
};

struct ShopItem : RoadCrossing::Types::ShopItem {
    ShopItem() {
        costToUnlock = 10000;
        playerPrefsName = "Van1Unlock";
    }
};

struct ItemDrop {
    std::string droppedObject;  // template path
    int dropChance = 1;
};

}  // namespace Zigzag::Types

namespace Zigzag {

// Each message goes to the object found by its target tag; there is no "TouchTarget".
class ZIRBlock : public RoadCrossing::TouchBlock {
    PG_COMPONENT(ZIRBlock, RoadCrossing::TouchBlock)
public:
    std::vector<Types::TouchFunction> touchFunctions{Types::TouchFunction{}};

protected:
    void SendTouchFunctions(eng::GameObject* toucher) override;
    glm::vec3 DeathEffectOffset() const override { return {0, 0.5f, 0}; }
};

// The shop paid with this game's own saved money, shown with a suffix.
class ZIRShop : public RoadCrossing::CharacterShop {
    PG_COMPONENT(ZIRShop, RoadCrossing::CharacterShop)
public:
    std::string moneyPlayerPrefs = "Money";
    int moneyLeft = 0;  // the fallback for the saved money
    std::string moneyTextSuffix = "$";

protected:
    int ReadMoney() const override;
    void Spend(int price) override;
    std::string MoneyText(int amount) const override;
};

class ZIRPlaySound : public RoadCrossing::RCGPlaySound {
    PG_COMPONENT(ZIRPlaySound, RoadCrossing::RCGPlaySound)
};
class ZIRRandomizeTransform : public RoadCrossing::RCGRandomizeTransform {
    PG_COMPONENT(ZIRRandomizeTransform, RoadCrossing::RCGRandomizeTransform)
};
class ZIRRemoveAfterTime : public RoadCrossing::RCGRemoveAfter {
    PG_COMPONENT(ZIRRemoveAfterTime, RoadCrossing::RCGRemoveAfter)
};
class ZIRRemoveAfterDistance : public RCGRemoveAfterDistance {
    PG_COMPONENT(ZIRRemoveAfterDistance, RCGRemoveAfterDistance)
public:
    ZIRRemoveAfterDistance() { distance = 10; }
};
class ZIRTextByPlatform : public RoadCrossing::RCGTextByPlatform {
    PG_COMPONENT(ZIRTextByPlatform, RoadCrossing::RCGTextByPlatform)
};
class ZIRToggleSound : public RoadCrossing::RCGToggleSound {
    PG_COMPONENT(ZIRToggleSound, RoadCrossing::RCGToggleSound)
};
class ZIRLoadLevel : public RoadCrossing::SceneLoader {
    PG_COMPONENT(ZIRLoadLevel, RoadCrossing::SceneLoader)
};

// Keeps its object's world rotation as it was at the start (labels, shadows).
class ZIRLockRotation : public eng::Component {
    PG_COMPONENT(ZIRLockRotation, eng::Component)
public:
    void OnStart() override { rotation_ = transform()->rotation(); }
    void OnLateUpdate() override { transform()->SetRotation(rotation_); }

private:
    glm::quat rotation_{1, 0, 0, 0};
};

}  // namespace Zigzag
