// The goods' saved flags, buying and choosing, and the level-up payout.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/furniture/furniture_data.h"
#include "game/home/panels/level_panels.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/killable_store.h"

namespace {

using Room = PlayerStateManager::Room;

// The material path is built from the name, so two items of the same name share one path, as the
// two "Pink" skins do. The item comes back as a shared pointer, which lets a test change its
// price, level or suffix before the next SpecificInit reads them.
std::shared_ptr<FurnitureMetialData> Item(const char* name, int price, int level, bool chosen = false) {
    auto item = std::make_shared<FurnitureMetialData>();
    item->furniture_name = name;
    item->furniture_material = std::string("Goods/Test/") + name;
    item->furniture_price = price;
    item->furniture_unlocklevel = level;
    item->furniture_is_slelect = chosen;
    return item;
}

// Each call builds fresh items, so what a second list shows after its own SpecificInit has come
// through the saved prefs. That is how the tests imitate leaving and re-opening the shop. Blue is
// free and chosen by default, Red costs 50 from level 1, and Gold costs 300 from level 4.
ReplacFurnitureReaction Sofas() {
    ReplacFurnitureReaction r;
    r.room = Room::LivingRoom;
    r.currentFurnitureType = FurnitureType::Sofa;
    r.furnituredatas = {Item("Blue", 0, 1, true), Item("Red", 50, 1), Item("Gold", 300, 4)};
    return r;
}

// Coins, level and item flags all live in the prefs, so they are wiped on both sides of a test; a
// leftover flag would be read as an earlier run's choice.
class GoodsTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Prefs::DeleteAll(); }
    void TearDown() override { eng::Prefs::DeleteAll(); }
};

TEST_F(GoodsTest, FirstRunSavesTheDefaultChoiceAndLaterRunsReadTheSavedFlags) {
    ReplacFurnitureReaction r = Sofas();
    r.SpecificInit();
    // A flag's key is the room, the item's name and the flag's own name run together: "LivingRoom"
    // + "Blue" + "IsSelect".
    EXPECT_EQ(eng::Prefs::GetInt("LivingRoomBlueIsSelect"), 1);
    EXPECT_EQ(eng::Prefs::GetInt("LivingRoomBlueIsBuy"), 1);
    // Red gets the first-run marker although it is neither chosen nor bought, so the marker is
    // kept per item and not just for the default one.
    EXPECT_EQ(eng::Prefs::GetInt("LivingRoomRedIsFirst"), 1);
    r.furnituredatas[0]->furniture_is_slelect = false;  // a changed asset default no longer matters
    r.SpecificInit();
    EXPECT_TRUE(r.furnituredatas[0]->furniture_is_slelect);
}

// Each row gives the purse and level before the purchase and what must be left after it. Gold at
// level 4 takes 300 of 1000 coins and leaves 700; a refusal leaves the purse as it was.
TEST_F(GoodsTest, BuyAndChooseForATableOfItems) {
    struct Case {
        const char* what;
        int index, coins, level;
        ReplacFurnitureReaction::BuyResult result;
        int coinsAfter;
        bool chosen;
    };
    using R = ReplacFurnitureReaction::BuyResult;
    const Case cases[] = {
        {"exactly the price", 1, 50, 1, R::Bought, 0, true},
        {"one coin short", 1, 49, 1, R::TooFewCoins, 49, false},
        {"locked", 2, 1000, 3, R::Locked, 1000, false},
        {"unlocked at its level", 2, 1000, 4, R::Bought, 700, true},
        {"beyond the list", 7, 1000, 4, R::NoItem, 1000, false},
    };
    for (const Case& c : cases) {
        // The fixture wipes the prefs once per test, not per row, so the loop does it again to
        // keep one row's purchase out of the next.
        eng::Prefs::DeleteAll();
        PlayerPrefsKey::SetGameCurrentLevelData(c.level);
        // Coins can be added but are not set here, so the difference to the present balance is
        // added. This lands on c.coins whatever balance a wiped store starts with.
        PlayerPrefsKey::AddGameCoins(c.coins - PlayerPrefsKey::GetGameCoins());
        ReplacFurnitureReaction r = Sofas();
        r.SpecificInit();
        EXPECT_EQ(r.BuyCurrentTag(c.index), c.result) << c.what;
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.coinsAfter) << c.what;
        // Re-opened: exactly one item is chosen.
        ReplacFurnitureReaction again = Sofas();
        again.SpecificInit();
        // The count must be 1 after a refusal too, when Blue keeps its default choice. After a
        // purchase it shows that choosing the new item also cleared Blue's saved flag.
        int chosen = 0;
        for (auto& item : again.furnituredatas) chosen += item->furniture_is_slelect ? 1 : 0;
        EXPECT_EQ(chosen, 1) << c.what;
        // The row with index 7 has no item in the list of three, so there is no flag to look at.
        if (c.index < 3) {
            EXPECT_EQ(again.furnituredatas[static_cast<size_t>(c.index)]->furniture_is_slelect, c.chosen) << c.what;
        }
    }
}

// A price of 0 is not enough by itself: below level 2 the item stays unbought. SpecificInit grants
// it once the level is reached, with no call to BuyCurrentTag.
TEST_F(GoodsTest, AFreeItemIsBoughtOnceItsLevelIsReached) {
    ReplacFurnitureReaction r = Sofas();
    r.furnituredatas[1]->furniture_price = 0;
    r.furnituredatas[1]->furniture_unlocklevel = 2;
    r.SpecificInit();
    EXPECT_FALSE(r.furnituredatas[1]->furniture_is_buy);
    PlayerPrefsKey::SetGameCurrentLevelData(2);
    r.SpecificInit();
    EXPECT_TRUE(r.furnituredatas[1]->furniture_is_buy);
}

TEST_F(GoodsTest, TwoPetsShareTheBoughtFlagButNotTheChoice) {
    ReplacFurnitureReaction r;
    r.room = Room::DressRoom;
    r.currentFurnitureType = FurnitureType::Skin;
    auto a = Item("Pink", 10, 1);
    auto b = Item("Pink", 10, 1);
    b->furniture_addname = "_2";
    r.furnituredatas = {a, b};
    // The suffix in furniture_addname goes into the choice key but not into the bought key, so one
    // purchase serves both pets while each keeps its own choice.
    EXPECT_EQ(a->KeyBuy(), b->KeyBuy());
    EXPECT_NE(a->KeySelect(), b->KeySelect());
    r.SpecificInit();
    // Index 1 is the item with suffix "_2". The suffix ends up on the key holding the material
    // path, while the key holding the plain name goes without it.
    r.SelectCurrentTag(1);
    EXPECT_EQ(eng::Prefs::GetString("PlayerSkin_2"), "Goods/Test/Pink");
    EXPECT_EQ(eng::Prefs::GetString("PlayerSkinName"), "Pink");
}

// The first function prepares the store and the second makes the purchase that gets interrupted.
// Red costs 50, so the two whole outcomes are an untouched purse without Red, or 50 coins fewer
// with Red bought.
TEST_F(GoodsTest, AKillDuringAPurchaseLosesNothingAndHalfBuysNothing) {
    ExpectAllOrNothing(
        [](KillableStore&) {
            PlayerPrefsKey::AddGameCoins(100);
            Sofas().SpecificInit();
        },
        [] {
            // The list is built anew inside the step, so the purchase starts from the saved flags
            // and not from objects left in memory.
            ReplacFurnitureReaction r = Sofas();
            r.SpecificInit();
            r.BuyCurrentTag(1);
        });
}

TEST_F(GoodsTest, ALevelUpPaysEachUnpaidLevelOnce) {
    // The paid mark is the highest level already paid for. A level-up is paid by the level it
    // leaves, so going from 2 to 4 pays LevelReward(2) and LevelReward(3).
    eng::Prefs::SetInt(UIUpgrade::kPaidKey, 2);
    const int before = PlayerPrefsKey::GetGameCoins();
    // Two level-ups (to 3 and 4) before the panel: both paid, once.
    const int coins = UIUpgrade::PayUnpaidLevelUps(4);
    EXPECT_EQ(coins, needs::LevelReward(2) + needs::LevelReward(3));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + coins);
    // The first call moved the mark up to 4, so a repeated call finds nothing owed and leaves the
    // purse alone.
    EXPECT_EQ(UIUpgrade::PayUnpaidLevelUps(4), 0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + coins);
}

// Unlike the sofas, these goods are painted onto real objects, so the engine fixture is needed for
// game objects and materials.
class YardThemesTest : public EngineTest {
protected:
    // Five themes (ground looks) then their five second parts (fence looks).
    ReplacFurnitureReaction Themes() {
        ReplacFurnitureReaction r;
        r.room = Room::OutDoor;
        r.currentFurnitureType = FurnitureType::DayNight;
        r.is_outdoor = true;
        for (int i = 0; i < 10; ++i) {
            const std::string name = (i < 5 ? "Theme" : "Fence") + std::to_string(i % 5);
            // The remainder is 0 for both 0 and 5, so Theme0 and Fence0 start out chosen.
            auto item = Item(name.c_str(), 0, 1, i % 5 == 0);  // a second part marked chosen too
            eng::Materials::Register(item->furniture_material, [] { return eng::Material::Create(); });
            r.furnituredatas.push_back(item);
        }
        // The order matters: the first parent takes the look at the theme's index and the second
        // the one five places on.
        r.replacefurnitureparent = {ground, fence};
        return r;
    }
    // Looks are compared by pointer, so this reads the shared material itself, to be matched with
    // the one loaded by path in Of.
    eng::Material* Look(eng::GameObject* go) { return go->GetComponent<eng::MeshRenderer>()->sharedMaterial().get(); }
    eng::Material* Of(const ReplacFurnitureReaction& r, int i) {
        return eng::Materials::Load(r.furnituredatas[static_cast<size_t>(i)]->ResourcePath()).get();
    }
    // Both objects must exist before Themes() is called, because it copies their pointers into the
    // list.
    void SetUp() override {
        EngineTest::SetUp();
        ground = eng::GameObject::Create("Grass");
        fence = eng::GameObject::Create("Fence");
        ground->AddComponent<eng::MeshRenderer>();
        fence->AddComponent<eng::MeshRenderer>();
    }
    eng::GameObject* ground = nullptr;
    eng::GameObject* fence = nullptr;
};

TEST_F(YardThemesTest, AThemesTwoPartsShowTogetherAndTheChoiceSurvivesAReopen) {
    ReplacFurnitureReaction r = Themes();
    r.SpecificInit();
    EXPECT_EQ(Look(ground), Of(r, 0));
    EXPECT_EQ(Look(fence), Of(r, 5));
    // Choosing theme 2 must bring along its second part at 2 + 5 = 7, and the re-opened list must
    // restore both from the one choice.
    r.SelectCurrentTag(2);
    ReplacFurnitureReaction again = Themes();
    again.SpecificInit();
    EXPECT_EQ(Look(ground), Of(again, 2));
    EXPECT_EQ(Look(fence), Of(again, 7));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(again.furnituredatas[static_cast<size_t>(i)]->furniture_is_slelect, i == 2) << i;
}

TEST_F(GoodsTest, AgeWords) {
    // The levels sit on both sides of each change of word: 1 and 2, 10 and 11, 18 and 19.
    const std::pair<int, const char*> cases[] = {{1, "Baby"},       {2, "Child"},       {10, "Child"},
                                                 {11, "Big Child"}, {18, "Big Child"}, {19, "Adult"}};
    for (auto [level, word] : cases) EXPECT_EQ(AgeWord(level), word) << level;
}

}  // namespace
