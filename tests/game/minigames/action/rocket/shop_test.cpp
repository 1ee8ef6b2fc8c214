/*
 * Buys, equips and displays rocket upgrades in the loaded scene and checks the money, inventory
 * and equipment records behind them. BuyOrEquip decides between spending, equipping and doing
 * nothing; the shop entries, the tabs and PurchaseItem are ways for a press to reach a purchase.
 * The records live in singletons and survive a reload, whereas table and updater belong to the
 * scene, so Open must come first and renews them. Entries and tabs are compared at the same best
 * height because their locks differ at the boundary.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "game/minigames/action/rocket/shop.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

class RocketShopTest : public EngineTest {
protected:
    // Calling it again loads the scene anew, so references from Product and pointers from Entry or
    // Tab must not be kept across it.
    void Open() {
        LoadScene("GameRocket");
        engine->Step();
        table = eng::FindObjectOfType<ProductDatabase>();
        updater = eng::FindObjectOfType<ShipUpdater>();
        ASSERT_TRUE(table && updater);
    }
    const ProductItem& Product(const std::string& nameID) const {
        for (const ProductItem& p : table->items)
            if (p.nameID == nameID) return p;
        // A reference cannot stand for a missing product, so a misspelled name ends the test with
        // a message. Entry and Tab return null in that case.
        throw std::runtime_error("no product " + nameID);
    }
    ShopButton* Entry(const std::string& nameID) const {
        for (ShopButton* b : eng::FindObjectsOfType<ShopButton>(true))
            if (b->productName == nameID) return b;
        return nullptr;
    }
    // The entry and the named child must exist, since neither is checked before it is used.
    std::string EntryText(const std::string& nameID, const char* child) const {
        return Entry(nameID)->transform()->Find(child)->gameObject()->GetComponent<eng::Text>()->text;
    }
    bool EntryButton(const std::string& nameID) const {
        return Entry(nameID)->transform()->Find("BuyButton")->gameObject()->GetComponent<eng::Button>()->interactable;
    }
    KVShopTabFiller* Tab(const std::string& nameID) const {
        for (KVShopTabFiller* t : eng::FindObjectsOfType<KVShopTabFiller>(true))
            if (t->product.nameID == nameID) return t;
        return nullptr;
    }
    bool NoCoinsShown() const {
        return eng::GameObject::Find("GUIManager/NoCoins")->GetComponent<UIScreenDisplay>()->shown();
    }
    ProductDatabase* table = nullptr;
    ShipUpdater* updater = nullptr;
};

TEST_F(RocketShopTest, BuyingSpendsFMAddsToTheInventoryAndEquipsOverTheOtherLevels) {
    Open();
    Economy& money = Economy::Instance();
    const ProductItem& gas1 = Product("GAS_1");
    const ProductItem& gas2 = Product("GAS_2");
    money.AddFM(static_cast<float>(gas1.price));
    EXPECT_TRUE(BuyOrEquip(gas1, updater));
    EXPECT_EQ(money.GetFM(), 0.0f) << "FM exactly the price is enough";
    EXPECT_EQ(Inventory::Instance().GetItemCount("GAS_1"), gas1.amount);
    EXPECT_TRUE(PlayerEquip::Instance().IsEquipped("GAS_1"));

    // One FM short of the price: the purchase is refused as a whole, with the notice shown and
    // neither inventory nor equipment touched. The single FM added below makes it exact.
    money.AddFM(static_cast<float>(gas2.price) - 1.0f);
    EXPECT_FALSE(BuyOrEquip(gas2, updater));
    EXPECT_TRUE(NoCoinsShown());
    EXPECT_EQ(Inventory::Instance().GetItemCount("GAS_2"), 0) << "nothing else changes";
    money.AddFM(1.0f);
    EXPECT_TRUE(BuyOrEquip(gas2, updater));
    EXPECT_TRUE(PlayerEquip::Instance().IsEquipped("GAS_2"));
    // Levels of one kind exclude each other, so equipping GAS_2 takes off GAS_1, although it stays
    // in the inventory.
    EXPECT_FALSE(PlayerEquip::Instance().IsEquipped("GAS_1"));

    // Owned and equippable: pressing equips without spending; equipped: nothing.
    money.AddFM(500.0f);
    EXPECT_TRUE(BuyOrEquip(gas1, updater));
    EXPECT_EQ(money.GetFM(), 500.0f);
    EXPECT_TRUE(PlayerEquip::Instance().IsEquipped("GAS_1"));
    EXPECT_FALSE(PlayerEquip::Instance().IsEquipped("GAS_2"));
    // A copy of the list, taken before the repeated press, so that the comparison notices a
    // duplicate or a removed entry.
    const auto equipped = PlayerEquip::Instance().data;
    EXPECT_TRUE(BuyOrEquip(gas1, updater));
    EXPECT_EQ(PlayerEquip::Instance().data, equipped);

    // The records saved together, and read back by the next run.
    EXPECT_EQ(GameSerializer::Instance().GetElement<EquipList>("equip_data"), equipped);
    // Two products were bought, so there are two records; equipping GAS_1 again added none.
    EXPECT_EQ(GameSerializer::Instance().GetElement<InventoryList>("inventory_data")->size(), 2u);
}

TEST_F(RocketShopTest, ANonEquippableProductIsBoughtAgainAtEveryPress) {
    Open();
    // A copy is changed, which leaves the table as it is. Clearing unequips keeps the second
    // purchase from taking off the first.
    ProductItem fuel = Product("GAS_1");
    fuel.isEquippable = false;
    fuel.unequips.clear();
    Economy::Instance().AddFM(3.0f * fuel.price);
    // The display ship is optional here: with null the purchase goes through without a change
    // effect.
    BuyOrEquip(fuel, nullptr);
    BuyOrEquip(fuel, nullptr);
    EXPECT_EQ(Inventory::Instance().GetItemCount("GAS_1"), 2 * fuel.amount);
    // Without the equippable flag nothing checks whether the product is already on, so the list
    // holds it twice.
    EXPECT_EQ(PlayerEquip::Instance().data, (EquipList{"GAS_1", "GAS_1"}));
}

TEST_F(RocketShopTest, TheDisplayShipChangesOnceAndShowsTheEquipmentOfThatMoment) {
    Open();
    Economy::Instance().AddFM(1000.0f);
    eng::GameObject* before = updater->currentShip.get();
    ASSERT_NE(before, nullptr);
    eng::FindObjectOfType<PurchaseItem>(true)->OnPurchase(Product("MAGNET_1").itemID);
    EXPECT_EQ(updater->stateMachine.CurrentStateName(), "CHANGING");
    engine->RunSeconds(0.5);
    // The time left is noted in the middle of the change; a restarted change would set it back.
    const float left = updater->timer;
    BuyOrEquip(Product("THRUST_1"), updater);  // during the change: no second effect
    EXPECT_EQ(updater->timer, left) << "the running change goes on";
    ASSERT_TRUE(engine->RunUntil([&] { return updater->stateMachine.CurrentStateName() == "WAITING"; }, 200));
    engine->RunFrames(2);
    eng::GameObject* now = updater->currentShip.get();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, before);
    // THRUST_1 was bought while the change was running, yet it is visible: the new ship takes its
    // parts from the equipment at the end of the change, not at its start.
    EXPECT_TRUE(now->transform()->Find("MAGNET_1")->gameObject()->activeSelf());
    EXPECT_TRUE(now->transform()->Find("THRUST_1")->gameObject()->activeSelf());
    EXPECT_FALSE(now->transform()->Find("GAS_1")->gameObject()->activeSelf());
}

TEST_F(RocketShopTest, EntriesLockAtTheHeightAndFillWithoutAnyRecord) {
    // No round has saved a best height yet.
    Open();
    const ProductItem t2 = Product("THRUST_2");  // a copy: Open() reloads the scene that holds it
    EXPECT_EQ(EntryText("THRUST_2", "ItemName"), "Engine 2");
    EXPECT_EQ(EntryText("THRUST_2", "Price"), std::to_string(t2.price));
    // The height is compared differently in the two views: an entry opens only above it, a tab
    // already at it. With 50 required, a best of 50 opens the tab but not the entry, and 50.5
    // opens both.
    EXPECT_EQ(EntryText("THRUST_2", "LockText"), "Reach50");
    EXPECT_FALSE(EntryButton("THRUST_2"));
    EXPECT_TRUE(EntryButton("THRUST_1")) << "level 1 is open from the start";

    ASSERT_EQ(eng::FindObjectsOfType<KVShopTabFiller>(true).size(), table->items.size()) << "a tab per product";
    EXPECT_EQ(Tab("THRUST_2")->price->text, "Blocked");
    EXPECT_EQ(Tab("THRUST_2")->reachText->text, "Reach: 50m");
    EXPECT_EQ(Tab("THRUST_1")->price->text, std::to_string(Product("THRUST_1").price));

    // At a best exactly equal to the height the entry stays locked and the tab opens.
    GameSerializer::Instance().SaveElement(Score{50.0f}, "lastScore");
    // The stored best is saved first and the scene opened afterwards, so that entries and tabs are
    // filled from the new value.
    Open();
    EXPECT_FALSE(EntryButton("THRUST_2"));
    EXPECT_EQ(EntryText("THRUST_2", "LockText"), "Reach50");
    EXPECT_EQ(Tab("THRUST_2")->price->text, std::to_string(t2.price));
    EXPECT_EQ(Tab("THRUST_2")->reachText->text, "");
    Economy::Instance().AddFM(static_cast<float>(t2.price));
    Tab("THRUST_2")->OnItemPurchase();
    EXPECT_TRUE(PlayerEquip::Instance().IsEquipped("THRUST_2")) << "the open tab buys";
    // The tab's text follows the records on the next step and not within the purchase call.
    engine->Step();
    EXPECT_EQ(Tab("THRUST_2")->price->text, "In Use");
    EXPECT_EQ(Tab("THRUST_3")->price->text, "Blocked");
    Tab("THRUST_3")->OnItemPurchase();
    EXPECT_FALSE(PlayerEquip::Instance().IsEquipped("THRUST_3")) << "a blocked tab buys nothing";
    // Takes back the purchase in both records, so that the entry is judged by the height alone
    // after the next Open and not as an owned product.
    PlayerEquip::Instance().UnEquip("THRUST_2");
    Inventory::Instance().data.clear();
    EXPECT_EQ(EntryText("THRUST_1", "LockText"), "");
    GameSerializer::Instance().SaveElement(Score{50.5f}, "lastScore");
    Open();
    EXPECT_TRUE(EntryButton("THRUST_2"));

    // Owned: "Equip", then "In Use" once equipped.
    Inventory::Instance().AddItem("THRUST_2", 2.7f);
    // The count is cut down to whole units and not rounded, as 2.7 would otherwise count as 3.
    EXPECT_EQ(Inventory::Instance().GetItemCount("THRUST_2"), 2) << "2.7 units count as 2";
    engine->Step();
    EXPECT_EQ(EntryText("THRUST_2", "Price"), "Equip");
    // The product is owned but not equipped, so this press equips it without any FM being added
    // for it.
    Entry("THRUST_2")->OnButtonClick();
    engine->Step();
    EXPECT_EQ(EntryText("THRUST_2", "Price"), "In Use");
}

TEST_F(RocketShopTest, AProductIdTheTableLacksBuysNothing) {
    Open();
    Economy::Instance().AddFM(1000.0f);
    eng::LogCapture log;
    // An id that matches no product is reported in the log and ends there, before any money is
    // taken or a record made.
    eng::FindObjectOfType<PurchaseItem>(true)->OnPurchase(999);
    EXPECT_TRUE(log.Contains("no product 999"));
    EXPECT_EQ(Economy::Instance().GetFM(), 1000.0f);
    EXPECT_TRUE(Inventory::Instance().data.empty());
}

}  // namespace
}  // namespace Rocket
