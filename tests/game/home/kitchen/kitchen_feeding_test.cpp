// Feeding in the home's kitchen as a player does it: tapping and dragging
// the carousel's foods, the refusals, and what eating leaves in the saved
// stock and the needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "game/core/state/player_state_manager.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/home/kitchen/product_food.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/killable_store.h"

namespace {

class KitchenTest : public HomeTest {
protected:
    // The kitchen with `stock` saved (the first-install food already given).
    MouseZoon* OpenKitchen(const std::vector<std::string>& stock, float hunger = 30) {
        PlayerPrefsKey::SetIsFirstInstall(false);
        eng::Prefs::SetInt("CurrentFoodCount", static_cast<int>(stock.size()));
        for (size_t i = 0; i < stock.size(); ++i) eng::Prefs::SetString("CurrentFood" + std::to_string(i), stock[i]);
        PlayerPrefsKey::SetStateHungerData(hunger);
        Configure(NoRoomAds);
        ReadyAds();
        UIHUD* hud = OpenHome();
        if (!hud) return nullptr;
        hud->OpenKitchenScene();
        Settle(3);
        engine->RunFrames(100);  // the refill a second after start-up
        return MouseZoon::instance.get();
    }
    eng::GameObject* Food(MouseZoon* zone, int slot) {
        ProductFood* p = zone->productfoods[static_cast<size_t>(slot)].get();
        return p ? p->Food() : nullptr;
    }
    std::string FoodName(MouseZoon* zone, int slot) {
        eng::GameObject* f = Food(zone, slot);
        return f ? f->name : "";
    }
    glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Tap(glm::vec2 p) {
        eng::ScriptedInput::PointerDown(p);
        engine->Step();
        eng::ScriptedInput::PointerUp(p);
        engine->Step();
    }
    // Press on the food, move to `to` in a few steps, hold there, release.
    void Drag(eng::GameObject* food, const glm::vec3& to) {
        const glm::vec2 from = Screen(food->transform()->position());
        const glm::vec2 end = Screen(to);
        eng::ScriptedInput::PointerDown(from);
        engine->Step();
        for (int i = 1; i <= 8; ++i) {
            eng::ScriptedInput::PointerMove(from + (end - from) * (static_cast<float>(i) / 8));
            engine->Step();
        }
        engine->RunFrames(3);
        eng::ScriptedInput::PointerUp(end);
        engine->Step();
    }
    static float Hunger() { return PlayerPrefsKey::GetStateHungerData(); }
};

TEST(FoodRules, RefusalTable) {
    struct Case {
        const char* food;
        SavedNeeds needs;  // hunger, happy, clean, sleep, intelligence
        Refusal expected;
    };
    const Case cases[] = {
        {"Cake", {99, 0, 0, 0, 0}, Refusal::None},
        {"Cake", {100, 0, 0, 0, 0}, Refusal::Full},
        {"SyrupEnergy", {100, 0, 0, 0, 0}, Refusal::Full},  // low sleep does not matter
        {"SyrupEnergy", {50, 100, 100, 100, 100}, Refusal::None},
        {"SyrupHungry", {0, 0, 0, 0, 0}, Refusal::Silent},
        {"SyrupHungry", {1, 0, 0, 0, 0}, Refusal::None},
        {"SyrupHungry", {100, 0, 0, 0, 0}, Refusal::None},
        {"SyrupRecoverAll", {100, 100, 0, 100, 100}, Refusal::Silent},  // low clean does not matter
        {"SyrupRecoverAll", {100, 100, 100, 99, 100}, Refusal::None},
        // Exact names: a food that merely contains a syrup's name is ordinary.
        {"SyrupHungryCake", {0, 0, 0, 0, 0}, Refusal::None},
        {"BigSyrupRecoverAll", {100, 100, 100, 100, 100}, Refusal::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        EXPECT_EQ(RefusalOf(FoodKindOf(c.food), c.needs), c.expected);
    }
    EXPECT_TRUE(IsMouthFed(PlayerType::Puppy));
    EXPECT_FALSE(IsMouthFed(PlayerType::Monkey));
    EXPECT_FALSE(IsMouthFed(PlayerType::Calf));
    EXPECT_TRUE(IsMouthFed(PlayerType::Unicorn));
}

TEST_F(KitchenTest, FirstInstallStocksTheStarterFoodsOnce) {
    Configure(NoRoomAds);
    ReadyAds();
    ASSERT_TRUE(PlayerPrefsKey::IsFirstInstall());
    UIHUD* hud = OpenHome();
    ASSERT_NE(hud, nullptr);
    hud->OpenKitchenScene();  // the slots wake with their room
    Settle(3);
    EXPECT_FALSE(PlayerPrefsKey::IsFirstInstall());
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Cake+1+5", "Chocolatecake+1+5", "Burrito+1+5"}));
}

TEST_F(KitchenTest, CarouselShowsTheStockInSavedOrderAndScrollsPastThree) {
    MouseZoon* zone = OpenKitchen({"Cake+2+5", "Burrito+1+5", "SyrupEnergy+1+5"});
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(FoodName(zone, 0), "Cake");
    EXPECT_EQ(FoodName(zone, 1), "Burrito");
    EXPECT_EQ(FoodName(zone, 2), "SyrupEnergy");
    EXPECT_FALSE(Shown(zone->buttonleftright));
    EXPECT_FALSE(Shown(zone->buttonfoodadd));

    PlayerPrefsKey::AddCurrentFood("SyrupHungry", 1, 5);
    zone->current_food_tag = 0;
    zone->ChangeFood(3);
    EXPECT_TRUE(Shown(zone->buttonleftright));
    EXPECT_EQ(FoodName(zone, 0), "SyrupHungry");  // the last entry wraps to the left
    EXPECT_EQ(FoodName(zone, 1), "Cake");
    EXPECT_EQ(FoodName(zone, 2), "Burrito");
    zone->ButtonLeft();
    EXPECT_EQ(zone->current_food_tag, 3);
    EXPECT_EQ(FoodName(zone, 1), "SyrupHungry");
    zone->ButtonRight();
    EXPECT_EQ(FoodName(zone, 1), "Cake");
}

TEST_F(KitchenTest, EmptyStockAndBadEntriesShowNoFood) {
    // A malformed entry and a food the build does not have are skipped.
    MouseZoon* zone = OpenKitchen({"Cake+1", "Moonrock+2+5"});
    ASSERT_NE(zone, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Food(zone, i), nullptr);
        EXPECT_FALSE(Shown(zone->panel_foodcountlist[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(Shown(zone->buttonfoodadd));
    EXPECT_FALSE(Shown(zone->buttonleftright));
}

TEST_F(KitchenTest, TapFliesTheFoodToTheMouthAndEatsOneUnitOnce) {
    MouseZoon* zone = OpenKitchen({"Cake+2+5", "Burrito+1+5"});
    ASSERT_NE(zone, nullptr);
    eng::GameObject* cake = Food(zone, 0);
    ASSERT_NE(cake, nullptr);
    const float exp = PlayerStateManager::instance->CurrentExp();
    const glm::vec2 at = Screen(cake->transform()->position());
    Tap(at);
    Tap(at);  // a second tap on the flying food eats nothing more
    engine->RunFrames(45);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Cake+1+5", "Burrito+1+5"}));
    EXPECT_FLOAT_EQ(Hunger(), 35);
    EXPECT_GT(PlayerStateManager::instance->CurrentExp(), exp);
    engine->RunFrames(70);  // refilled
    EXPECT_EQ(FoodName(zone, 0), "Cake");
}

TEST_F(KitchenTest, DragIntoTheMouthEatsAndElsewhereReturns) {
    MouseZoon* zone = OpenKitchen({"Burrito+1+5", "SyrupHungry+1+5"});
    ASSERT_NE(zone, nullptr);
    eng::GameObject* syrup = Food(zone, 1);
    ASSERT_NE(syrup, nullptr);
    const glm::vec3 start = syrup->transform()->position();
    Drag(syrup, start + glm::vec3(1.6f, 0.6f, 0));
    EXPECT_FALSE(zone->CanEatFood);
    EXPECT_NEAR(glm::distance(syrup->transform()->position(), start), 0, 1e-3f);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood().size(), 2u);

    Drag(syrup, zone->transform()->position());
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Burrito+1+5"}));
    EXPECT_FLOAT_EQ(Hunger(), 0);  // the hunger syrup empties the stomach
    engine->RunFrames(70);
    EXPECT_EQ(Food(zone, 1), nullptr);  // the last unit is gone from the carousel
}

TEST_F(KitchenTest, HandFedAndTwoPetEditionsEatATappedFoodOnce) {
    for (const char* edition : {"monkey", "puppyandchick"}) {
        SCOPED_TRACE(edition);
        BuildSettings::Select(edition);
        MouseZoon* zone = OpenKitchen({"Burrito+2+5"});
        ASSERT_NE(zone, nullptr);
        eng::GameObject* food = Food(zone, 0);
        ASSERT_NE(food, nullptr);
        const glm::vec2 at = Screen(food->transform()->position());
        Tap(at);
        Tap(at);
        engine->RunFrames(200);  // the reach, the hold and the bite
        EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), std::vector<std::string>{"Burrito+1+5"});
        EXPECT_FLOAT_EQ(Hunger(), 35);
        TearDown();
        SetUp();
    }
}

TEST_F(KitchenTest, EatingSavesStockHungerAndExperienceAsOneSet) {
    MouseZoon* zone = nullptr;
    ExpectAllOrNothing(
        [&](KillableStore& s) {
            s.Seed("IsFirstInstall", 1);
            s.Seed("CurrentFoodCount", 2);
            s.Seed("CurrentFood0", std::string("SyrupEnergy+1+5"));
            s.Seed("CurrentFood1", std::string("Cake+3+5"));
            s.Seed("State_Hunger", 20.0f);
            Configure(NoRoomAds);
            ReadyAds();
            UIHUD* hud = OpenHome();
            hud->OpenKitchenScene();
            Settle(3);
            engine->RunFrames(100);
            zone = MouseZoon::instance.get();
        },
        [&] {
            ASSERT_NE(zone, nullptr);
            zone->OnPickUp(Food(zone, 1));
        });
}

TEST_F(KitchenTest, RefusedFoodsStayAndTheStockIsUnchanged) {
    struct Case {
        const char* entry;
        float hunger;
        bool drag;
    };
    const Case cases[] = {{"Cake+1+5", 100, false}, {"Cake+1+5", 100, true}, {"SyrupHungry+1+5", 0, false},
                          {"SyrupHungry+1+5", 0, true}, {"SyrupEnergy+1+5", 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.drag ? " dragged" : " tapped"));
        MouseZoon* zone = OpenKitchen({c.entry}, c.hunger);
        ASSERT_NE(zone, nullptr);
        eng::GameObject* food = Food(zone, 0);
        ASSERT_NE(food, nullptr);
        const glm::vec3 start = food->transform()->position();
        if (c.drag) Drag(food, zone->transform()->position());
        else Tap(Screen(start));
        engine->RunFrames(45);
        EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), std::vector<std::string>{c.entry});
        EXPECT_FLOAT_EQ(Hunger(), c.hunger);
        ASSERT_EQ(Food(zone, 0), food);
        EXPECT_NEAR(glm::distance(food->transform()->position(), start), 0, 1e-3f);
        // A full pet's zone forgets the food once it has left.
        EXPECT_FALSE(zone->CanEatFood);
        TearDown();
        SetUp();
    }
}

}  // namespace
