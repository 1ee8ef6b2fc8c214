// Feeding in the home's kitchen as a player does it: tapping and dragging
// the carousel's foods, the refusals, and what eating leaves in the saved
// stock and the needs.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/rig/aim_ik.h"
#include "engine/rig/hand_poser.h"
#include "engine/rig/interaction.h"
#include "engine/rig/eye_blink.h"
#include "game/home/kitchen/aim_boxing.h"
#include "engine/store/store.h"
#include "game/core/state/player_state_manager.h"
#include "game/home/kitchen/food_rules.h"
#include "game/home/kitchen/food_triggers.h"
#include "game/home/kitchen/mouse_zoon.h"
#include "game/home/kitchen/product_food.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/killable_store.h"

namespace {

// Feeds the pet with real pointer input and checks the saved stock, the hunger and the position of
// the food afterwards. OpenKitchen saves a stock and a hunger value, opens the home and its
// kitchen, and waits until the carousel has filled its slots. Food then finds the object in a
// slot, Screen turns its place into a screen point, and Tap or Drag sends the finger there. Stock
// entries read "name+count+value", where the value of an ordinary food is what one unit adds to
// the hunger. A hunger of 100 means full and 0 means empty.
class KitchenTest : public HomeTest {
protected:
    // The kitchen with `stock` saved (the first-install food already given).
    MouseZoon* OpenKitchen(const std::vector<std::string>& stock, float hunger = 30) {
        PlayerPrefsKey::SetIsFirstInstall(false);
        // Both the count and the numbered keys must be written, and before the home opens: the
        // count tells the reader how many CurrentFood keys to expect.
        eng::Prefs::SetInt("CurrentFoodCount", static_cast<int>(stock.size()));
        for (size_t i = 0; i < stock.size(); ++i) eng::Prefs::SetString("CurrentFood" + std::to_string(i), stock[i]);
        PlayerPrefsKey::SetStateHungerData(hunger);
        Configure(NoRoomAds);
        ReadyAds();
        UIHUD* hud = OpenHome();
        if (!hud) return nullptr;
        hud->OpenKitchenScene();
        Settle(3);
        // Until this refill has run, the slots may still be empty, and a test that asked for a
        // food too early would get null.
        engine->RunFrames(100);  // the refill a second after start-up
        return MouseZoon::instance.get();
    }
    // An empty slot and a released slot both give null. `slot` must be a valid index into
    // productfoods; the tests use 0 to 2.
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
        // Starts at 1 because the finger is already down at `from`. Step 4 of 8 is halfway and
        // step 8 is exactly `end`. The food crosses the screen over several frames instead of
        // jumping.
        for (int i = 1; i <= 8; ++i) {
            eng::ScriptedInput::PointerMove(from + (end - from) * (static_cast<float>(i) / 8));
            engine->Step();
        }
        // Holds the food in place for a few frames, so that the mouth zone can notice it before
        // the finger lets go.
        engine->RunFrames(3);
        eng::ScriptedInput::PointerUp(end);
        engine->Step();
    }
    static float Hunger() { return PlayerPrefsKey::GetStateHungerData(); }
};

// Checks the rules as plain functions, with no scene. Full is the answer for a food that a full
// pet turns down; Silent is the answer for a syrup that would have no effect.
TEST(FoodRules, RefusalTable) {
    struct Case {
        const char* food;
        SavedNeeds needs;  // hunger, happy, clean, sleep, intelligence
        Refusal expected;
    };
    // An ordinary food is refused at exactly 100 hunger and accepted at 99. The hunger syrup
    // empties the stomach, so it is refused at 0 and accepted from 1 up to 100. The recover-all
    // syrup is refused when hunger, happiness, sleep and intelligence are all 100, and one of them
    // at 99 is enough to accept it.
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
    // Mouth-fed kinds have the food fly to the mouth; the others take it with a paw. Two kinds are
    // checked on each side.
    EXPECT_TRUE(IsMouthFed(PlayerType::Puppy));
    EXPECT_FALSE(IsMouthFed(PlayerType::Monkey));
    EXPECT_FALSE(IsMouthFed(PlayerType::Calf));
    EXPECT_TRUE(IsMouthFed(PlayerType::Unicorn));
}

// Does not use OpenKitchen, which clears the first-install flag before the home opens and would
// suppress the starter foods.
TEST_F(KitchenTest, FirstInstallStocksTheStarterFoodsOnce) {
    Configure(NoRoomAds);
    ReadyAds();
    ASSERT_TRUE(PlayerPrefsKey::IsFirstInstall());
    UIHUD* hud = OpenHome();
    ASSERT_NE(hud, nullptr);
    hud->OpenKitchenScene();  // the slots wake with their room
    Settle(3);
    // The flag is cleared together with the gift, which is what keeps a later visit from giving
    // the foods again.
    EXPECT_FALSE(PlayerPrefsKey::IsFirstInstall());
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Cake+1+5", "Chocolatecake+1+5", "Burrito+1+5"}));
}

// With three entries the slots show entries 0, 1 and 2 and the arrows are hidden. From four
// entries on, the middle slot shows the current entry and its neighbours stand at either side,
// wrapping at the ends.
TEST_F(KitchenTest, CarouselShowsTheStockInSavedOrderAndScrollsPastThree) {
    MouseZoon* zone = OpenKitchen({"Cake+2+5", "Burrito+1+5", "SyrupEnergy+1+5"});
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(FoodName(zone, 0), "Cake");
    EXPECT_EQ(FoodName(zone, 1), "Burrito");
    EXPECT_EQ(FoodName(zone, 2), "SyrupEnergy");
    EXPECT_FALSE(Shown(zone->buttonleftright));
    EXPECT_FALSE(Shown(zone->buttonfoodadd));

    PlayerPrefsKey::AddCurrentFood("SyrupHungry", 1, 5);
    // With entry 0 in the middle of four, the left slot shows entry 3 and the right slot entry 1.
    // ButtonLeft then moves the tag from 0 to 3, and ButtonRight wraps it back to 0.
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

// The cake has two units, so a double count would show: one meal leaves "Cake+1+5", and the hunger
// goes from 30 to 35 by the entry's value of 5.
TEST_F(KitchenTest, TapFliesTheFoodToTheMouthAndEatsOneUnitOnce) {
    MouseZoon* zone = OpenKitchen({"Cake+2+5", "Burrito+1+5"});
    ASSERT_NE(zone, nullptr);
    eng::GameObject* cake = Food(zone, 0);
    ASSERT_NE(cake, nullptr);
    const float exp = PlayerStateManager::instance->CurrentExp();
    // Taken before the first tap, because the food moves from then on. Both taps land on the place
    // where it used to rest.
    const glm::vec2 at = Screen(cake->transform()->position());
    Tap(at);
    Tap(at);  // a second tap on the flying food eats nothing more
    engine->RunFrames(45);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Cake+1+5", "Burrito+1+5"}));
    EXPECT_FLOAT_EQ(Hunger(), 35);
    EXPECT_GT(PlayerStateManager::instance->CurrentExp(), exp);
    // The remaining unit appears in the same slot again after the refill.
    engine->RunFrames(70);  // refilled
    EXPECT_EQ(FoodName(zone, 0), "Cake");
}

TEST_F(KitchenTest, DragIntoTheMouthEatsAndElsewhereReturns) {
    MouseZoon* zone = OpenKitchen({"Burrito+1+5", "SyrupHungry+1+5"});
    ASSERT_NE(zone, nullptr);
    eng::GameObject* syrup = Food(zone, 1);
    ASSERT_NE(syrup, nullptr);
    const glm::vec3 start = syrup->transform()->position();
    // The offset is well away from the mouth zone. The check after it allows no extra frames, so
    // the food must be back by the end of the frame of the release.
    Drag(syrup, start + glm::vec3(1.6f, 0.6f, 0));
    EXPECT_FALSE(zone->CanEatFood);
    EXPECT_NEAR(glm::distance(syrup->transform()->position(), start), 0, 1e-3f);
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood().size(), 2u);

    // The zone's own position is the mouth. The same syrup object is dragged a second time, which
    // shows that a returned food can still be used.
    Drag(syrup, zone->transform()->position());
    EXPECT_EQ(PlayerPrefsKey::GetCurrentFood(), (std::vector<std::string>{"Burrito+1+5"}));
    EXPECT_FLOAT_EQ(Hunger(), 0);  // the hunger syrup empties the stomach
    engine->RunFrames(70);
    EXPECT_EQ(Food(zone, 1), nullptr);  // the last unit is gone from the carousel
}

// These editions take longer than a fly-to-mouth meal, and during that time the food remains in
// reach of a second tap. Of two units, exactly one may go.
TEST_F(KitchenTest, HandFedAndTwoPetEditionsEatATappedFoodOnce) {
    for (const char* edition : {"monkey", "puppyandchick"}) {
        SCOPED_TRACE(edition);
        // The edition is chosen before the home opens, since the pet is built for it then.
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
        // Clears the saved stock and the scene for the next edition, and leaves a live fixture for
        // the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// Follows one meal in order: the paw takes the food, the fingers close, the food rises to the
// mouth, the stock drops, the fingers open and the paw returns. Slot 0 must use the left paw and
// slot 2 the right one, while the other paw does not move.
TEST_F(KitchenTest, AHandFedPetTakesATappedFoodWithItsSlotsPawAndLiftsItToItsMouth) {
    struct Case {
        const char* edition;
        int slot;
        bool left;
    };
    for (const Case c : {Case{"monkey", 0, true}, Case{"rabbit", 2, false}}) {
        SCOPED_TRACE(c.edition);
        BuildSettings::Select(c.edition);
        MouseZoon* zone = OpenKitchen({"Cake+1+5", "Burrito+1+5", "Chocolatecake+2+5"});
        ASSERT_NE(zone, nullptr);
        ProductFood* slot = zone->productfoods[static_cast<size_t>(c.slot)].get();
        eng::GameObject* food = Food(zone, c.slot);
        ASSERT_NE(food, nullptr);
        ASSERT_TRUE(slot->interactionSystem);
        eng::Transform* pet = slot->interactionSystem->transform();
        eng::Transform* paw = pet->Find(c.left ? "HandLeft" : "HandRight");
        eng::Transform* otherPaw = pet->Find(c.left ? "HandRight" : "HandLeft");
        ASSERT_TRUE(paw && otherPaw);
        auto* poser = paw->gameObject()->GetComponent<eng::HandPoser>();
        ASSERT_NE(poser, nullptr);
        const auto hand = c.left ? eng::FullBodyBipedEffector::LeftHand : eng::FullBodyBipedEffector::RightHand;
        // The food carries its paw's grip, and the slot its place at the mouth.
        ASSERT_NE(food->GetComponent<eng::InteractionObject>()->TargetFor(hand), nullptr);
        eng::GameObject* mouth = (c.left ? slot->_interactionobjleftend : slot->_interactionobjrightend).get();
        ASSERT_NE(mouth, nullptr);
        // An outer slot has an end point for its own paw and none for the other, so a mixed-up
        // side is caught here before any food moves.
        EXPECT_EQ((c.left ? slot->_interactionobjrightend : slot->_interactionobjleftend).get(), nullptr);
        // The feeding paw's rest is kept in local space, for the check that it went back to its
        // place on the pet. The other paw's rest is kept in world space, where any movement of the
        // arm would show.
        const glm::vec3 pawRest = paw->localPosition();
        const glm::vec3 otherRest = otherPaw->position();
        eng::Transform* finger = paw->Find("FingerOuter");
        const glm::quat open = finger->localRotation();

        Tap(Screen(food->transform()->position()));
        // The food becoming a child of the paw marks the moment of the grip. The number is a limit
        // on the wait, so a grip that never comes fails here instead of hanging the test.
        ASSERT_TRUE(engine->RunUntil([&] { return food->transform()->parent() == paw; }, 90)) << "the paw takes it";
        engine->Step();
        EXPECT_FLOAT_EQ(poser->weight, 1.0f);
        EXPECT_GT(glm::angle(finger->localRotation() * glm::inverse(open)), glm::radians(60.0f)) << "fingers closed";
        float nearest = 1e9f;
        // Eating may destroy the food during the wait, so it is held through a pointer that turns
        // null and is checked on every pass.
        const eng::Ptr<eng::GameObject> held(food);
        const std::vector<std::string> before = PlayerPrefsKey::GetCurrentFood();
        // The distance is sampled on every check before the stock is compared, so `nearest` covers
        // the whole lift up to the bite. A food eaten while still far from the mouth would leave
        // it large.
        ASSERT_TRUE(engine->RunUntil(
            [&] {
                if (eng::GameObject* f = held.get())
                    nearest = std::min(nearest, glm::distance(f->transform()->position(), mouth->transform()->position()));
                return PlayerPrefsKey::GetCurrentFood() != before;
            },
            150));
        EXPECT_LT(nearest, 0.05f) << "lifted to the mouth before it is eaten";
        EXPECT_NEAR(glm::distance(otherPaw->position(), otherRest), 0, 1e-4f) << "the other paw stays";
        EXPECT_FLOAT_EQ(Hunger(), 35);
        // The paw opens and goes back.
        EXPECT_EQ(poser->poseRoot.get(), nullptr);
        EXPECT_FLOAT_EQ(poser->weight, 0);
        EXPECT_LT(glm::angle(finger->localRotation() * glm::inverse(open)), 1e-3f);
        // Only the fingers are open at the bite; the arm gets this time to travel back.
        engine->RunSeconds(1.5);
        EXPECT_NEAR(glm::distance(paw->localPosition(), pawRest), 0, 1e-3f);
        TearDown();
        SetUp();
    }
}

// One bite changes three things that have to be saved together: the cake's count, the hunger and
// the experience. Saved apart, an interruption could take the food without feeding the pet.
TEST_F(KitchenTest, EatingSavesStockHungerAndExperienceAsOneSet) {
    // Set by the first lambda and used by the second, so it always belongs to the home built last.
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
            // Feeds slot 1, the "Cake+3+5" entry, directly. No pointer input or flight frames run
            // inside the action.
            zone->OnPickUp(Food(zone, 1));
        });
}

// Covers both kinds of refusal, the full pet and the syrup without effect, and both ways of
// offering a food. The hunger in each row is the exact limit at which the refusal starts.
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
        // Comparing the pointer, not the name, shows that the same object is still in its slot and
        // was not eaten and replaced by a refill.
        ASSERT_EQ(Food(zone, 0), food);
        EXPECT_NEAR(glm::distance(food->transform()->position(), start), 0, 1e-3f);
        // A full pet's zone forgets the food once it has left.
        EXPECT_FALSE(zone->CanEatFood);
        TearDown();
        SetUp();
    }
}

// Positions are compared in the table's frame, so the expected numbers do not depend on where the
// table stands in the world. The kinds differ in the height of the zone, the size of its box and
// the rest point of the look target.
TEST_F(KitchenTest, EachKindPutsTheMouthZoneAndTheLookTargetInItsPlace) {
    struct Case {
        const char* edition;
        float zoneY;       // in the table's frame
        glm::vec3 size;    // of the zone's box
        glm::vec3 lookAt;  // the look target's rest, in the table's frame
    };
    const glm::vec3 placed{1.0f, 1.2f, 1.8f};  // the scene's box
    const Case cases[] = {
        {"puppy", -1.3f, placed, {1.132f, -0.9f, 63}},
        {"cat", -1.339f, {1.0f, 0.4f, 1.8f}, {1.124f, -0.98f, 63}},
        {"huskydog", -1.436f, {1.6f, 0.35f, 1.8f}, {1.124f, -1.17f, 63}},
        {"monkey", -1.3f, placed, {1.124f, -0.57f, 63}},  // its zone stays as placed (the Puppy's height)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        BuildSettings::Select(c.edition);
        // Must exist before the kitchen opens, because the foods are copied into the slots during
        // that call.
        eng::LogCapture log;
        MouseZoon* zone = OpenKitchen({"Cake+1+5"});
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(log.Count("no copier"), 0) << "the slot's copy of a food carries all of it";
        ASSERT_TRUE(zone->TableFrame);
        const glm::vec3 at = zone->TableFrame->InverseTransformPoint(zone->transform()->position());
        EXPECT_NEAR(at.y, c.zoneY, 1e-3f);
        EXPECT_EQ(zone->gameObject()->GetComponent<eng::BoxCollider>()->size, c.size);
        ASSERT_TRUE(zone->AimControl);
        // DefaultPos is a world position and is brought into the table's frame before it is
        // compared with the row.
        const glm::vec3 rest = zone->TableFrame->InverseTransformPoint(zone->AimControl->DefaultPos);
        EXPECT_NEAR(glm::distance(rest, c.lookAt), 0.0f, 1e-3f);
        TearDown();
        SetUp();
    }
    // The Pig moves where a tapped food flies; the kinds without a row keep everything.
    EXPECT_EQ(MouseZoon::MouthPlaceOf(PlayerType::Pig).foodMovePos, glm::vec3(0, -0.135f, 0));
    EXPECT_FALSE(MouseZoon::MouthPlaceOf(PlayerType::Pig).aimSetPos);
    for (PlayerType k : {PlayerType::Dragon, PlayerType::Pony, PlayerType::Calf}) {
        // Each part is optional. An empty one leaves the scene's value as it is, which is
        // different from a part that is set to zero.
        const MouseZoon::MouthPlace p = MouseZoon::MouthPlaceOf(k);
        EXPECT_FALSE(p.zoneY || p.sizeX || p.sizeY || p.aimSetPos || p.foodMovePos);
    }
}

// Looking is made of three parts: a look target that chases the food, an aim solver that turns the
// head to the target, and eyes that use the same target. All three must start with the drag and
// let go after it.
TEST_F(KitchenTest, TheHeadAndEyesFollowADraggedFoodAndComeBack) {
    MouseZoon* zone = OpenKitchen({"Cake+1+5"}, 30);
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(zone->AimIKSet);
    ASSERT_TRUE(zone->eyeRandomiser);
    EXPECT_EQ(zone->eyeRandomiser->lookTarget.get(), zone->AimControl->transform());
    // The aim is off at rest, so the idle animation has the head to itself.
    EXPECT_FALSE(zone->AimIKSet->enabled());
    eng::GameObject* food = Food(zone, 0);
    ASSERT_NE(food, nullptr);
    const glm::vec2 from = Screen(food->transform()->position());
    const glm::vec2 aside = from + glm::vec2(-60, 40);  // away from the mouth
    eng::ScriptedInput::PointerDown(from);
    engine->Step();
    for (int i = 1; i <= 6; ++i) {
        eng::ScriptedInput::PointerMove(from + (aside - from) * (static_cast<float>(i) / 6));
        engine->Step();
    }
    // The target moves towards the food over time, so the finger holds still until it has caught
    // up.
    engine->RunFrames(60);
    EXPECT_TRUE(zone->AimIKSet->enabled());
    EXPECT_TRUE(zone->eyeRandomiser->targetAffinity);
    EXPECT_LT(glm::distance(zone->AimControl->transform()->position(), food->transform()->position()), 0.05f)
        << "the look target reached the food";
    const glm::vec3 sight = zone->AimIKSet->solver.AimDirection();
    const glm::vec3 toFood = food->transform()->position() - zone->AimIKSet->solver.transform->position();
    // The dot product of two unit vectors is the cosine of the angle between them; above 0.99 the
    // head is within about 8 degrees of the food.
    EXPECT_GT(glm::dot(glm::normalize(sight), glm::normalize(toFood)), 0.99f) << "the head turned to the food";

    eng::ScriptedInput::PointerUp(aside);
    // The return also takes time: the target travels back to its rest before it switches itself
    // off.
    engine->RunFrames(120);
    EXPECT_FALSE(zone->eyeRandomiser->targetAffinity);
    EXPECT_EQ(zone->eyeRandomiser->rangeOfMotion, 50.0f);
    EXPECT_FALSE(zone->AimControl->enabled()) << "back at rest, the look target switches off";
    EXPECT_FALSE(zone->AimIKSet->enabled());
}

}  // namespace

namespace {
// The eating clip nods the head while the head also looks at the food.
TEST_F(KitchenTest, TheHeadStaysUprightWhileItEatsADraggedFoodAndAfter) {
    for (const char* edition : {"dog", "unicorn"}) {
        SCOPED_TRACE(edition);
        // The edition is selected between TearDown and SetUp, so that the whole fixture starts
        // with it. Ending on SetUp leaves the last round to the framework's TearDown.
        TearDown();
        ASSERT_TRUE(BuildSettings::Select(edition));
        SetUp();
        MouseZoon* zone = OpenKitchen({"Cake+3+5"}, 30);
        ASSERT_NE(zone, nullptr);
        ASSERT_TRUE(zone->AimIKSet);
        // The last bone of the aim chain is the head, the one whose tilt is measured.
        eng::Transform* head = zone->AimIKSet->solver.bones.back().transform.get();
        ASSERT_NE(head, nullptr);
        const glm::vec2 from = Screen(Food(zone, 0)->transform()->position());
        const glm::vec2 end = Screen(zone->transform()->position());
        eng::ScriptedInput::PointerDown(from);
        engine->Step();
        for (int i = 1; i <= 8; ++i) {
            eng::ScriptedInput::PointerMove(from + (end - from) * (static_cast<float>(i) / 8));
            engine->Step();
        }
        // No step runs between the release and the loop, so the first frame of the meal is
        // measured too.
        eng::ScriptedInput::PointerUp(end);
        // Starts at 1, the height of the head's up vector when it is perfectly upright; no frame
        // can give more.
        float lowest = 1;
        for (int i = 0; i < 240; ++i) {
            engine->Step();
            // Turns the head's local up axis into world space and keeps the smallest height seen.
            // The limit of 0.7 corresponds to a tilt of about 45 degrees, and a head lying on its
            // side would give 0.
            lowest = std::min(lowest, (head->rotation() * glm::vec3(0, 1, 0)).y);
        }
        EXPECT_GT(lowest, 0.7f) << "the head never tips over";
        // Without this check a refused or dropped food would pass, since a head that never nods
        // stays upright as well.
        EXPECT_GT(Hunger(), 30.0f) << "the food was eaten";
    }
}
}  // namespace
