/*
 * Checks what the rocket game saves as XML text in the preferences, and how the shared inventory,
 * economy and equipment start from it. Records go in through SaveElement and come back through
 * GetElement, which gives an empty result when the key is missing or its text cannot be read. The
 * tests also write and search the raw text, so the element names are part of what they hold fixed.
 * Where a singleton is tested, the stored state is prepared or checked before its first use in
 * that test. The rounding check at the end is separate and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/shop.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

class RocketRecordsTest : public EngineTest {
protected:
    GameSerializer& records = GameSerializer::Instance();
};

TEST_F(RocketRecordsTest, ScoresAreNoneUntilSavedAndComeBackExactly) {
    EXPECT_FALSE(records.GetElement<Score>("lastScore"));
    // An empty string counts as no record, while a stored 0 is a score; the optional keeps the two
    // apart.
    eng::Prefs::SetString("lastScore", "");
    EXPECT_FALSE(records.GetElement<Score>("lastScore"));
    records.SaveElement(Score{0.0f}, "lastScore");
    ASSERT_TRUE(records.GetElement<Score>("lastScore"));
    EXPECT_EQ(records.GetElement<Score>("lastScore")->amount, 0.0f);

    records.SaveElement(Score{12.5f}, "lastScore");
    const std::string text = eng::Prefs::GetString("lastScore");
    EXPECT_NE(text.find("<Score"), std::string::npos);
    EXPECT_NE(text.find("<amount>12.5</amount>"), std::string::npos) << "shortest text, not 9 digits: " << text;
    EXPECT_EQ(records.GetElement<Score>("lastScore")->amount, 12.5f);
    records.SaveElement(Score{0.1f}, "astronauts");
    // 0.1 has no exact float, and nine digits would give 0.100000001.
    EXPECT_NE(eng::Prefs::GetString("astronauts").find("<amount>0.1</amount>"), std::string::npos);
}

TEST_F(RocketRecordsTest, ListsKeepOrderAndDuplicates) {
    records.SaveElement(EquipList{"GAS_2", "THRUST_1", "GAS_2"}, "equip_data");
    EXPECT_NE(eng::Prefs::GetString("equip_data").find("<ArrayOfString"), std::string::npos);
    EXPECT_NE(eng::Prefs::GetString("equip_data").find("<string>THRUST_1</string>"), std::string::npos);
    EXPECT_EQ(records.GetElement<EquipList>("equip_data"), (EquipList{"GAS_2", "THRUST_1", "GAS_2"}));
    records.SaveElement(EquipList{}, "equip_data");
    // An empty list is a record too, present but without entries.
    ASSERT_TRUE(records.GetElement<EquipList>("equip_data"));
    EXPECT_TRUE(records.GetElement<EquipList>("equip_data")->empty());

    // The two escaped bytes are one accented letter in UTF-8 and have to come through the XML
    // unchanged.
    records.SaveElement(InventoryList{{"MAGNET_1", 2.7f}, {"caf\xC3\xA9", 1.0f}}, "inventory_data");
    EXPECT_NE(eng::Prefs::GetString("inventory_data").find("<ArrayOfInventoryEntry"), std::string::npos);
    const auto inv = records.GetElement<InventoryList>("inventory_data");
    ASSERT_TRUE(inv);
    ASSERT_EQ(inv->size(), 2u);
    EXPECT_EQ((*inv)[0].name, "MAGNET_1");
    EXPECT_EQ((*inv)[0].amount, 2.7f);
    EXPECT_EQ((*inv)[1].name, "caf\xC3\xA9");

    records.SaveElement(EconomyData{1.5f, 2.0f, 3.25f}, "economy_data");
    const auto e = records.GetElement<EconomyData>("economy_data");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->PM, 2.0f);
    EXPECT_EQ(e->Energy, 3.25f);
}

TEST_F(RocketRecordsTest, ADamagedRecordIsLoggedReadAsNoneAndRewrittenGoodByTheNextSave) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The third column is a part of the message to expect: the line of the XML error, the
    // unexpected root, or the field that is missing or cannot be parsed.
    const Case cases[] = {
        {"not XML", "<Score><amount>5</amount>", "line 1"},
        {"another root", "<EconomyData><FM>5</FM></EconomyData>", "root element <EconomyData>"},
        {"missing field", "<?xml version=\"1.0\"?>\n<Score>\n</Score>", "field <amount>"},
        {"field not a number", "<Score><amount>five</amount></Score>", "field <amount>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Prefs::SetString("lastScore", c.text);
        // A good record beside the damaged one, to show that the damage stays within its own key.
        eng::Prefs::SetString("astronauts", "<Score><amount>4</amount></Score>");
        eng::LogCapture log;
        EXPECT_FALSE(records.GetElement<Score>("lastScore"));
        EXPECT_TRUE(log.Contains("\"lastScore\"")) << "names its key";
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(records.GetElement<Score>("astronauts")->amount, 4.0f) << "nothing else is lost";
        records.SaveElement(Score{9.0f}, "lastScore");
        EXPECT_EQ(records.GetElement<Score>("lastScore")->amount, 9.0f);
    }
    // A damaged inventory entry: the inventory starts empty and saves a good record.
    eng::Prefs::SetString("inventory_data",
                          "<ArrayOfInventoryEntry><InventoryEntry><name>GAS_1</name></InventoryEntry>"
                          "</ArrayOfInventoryEntry>");
    // The entry has a name but no amount, so the record cannot be read and the count is 0.
    EXPECT_EQ(Inventory::Instance().GetItemCount("GAS_1"), 0);
    EXPECT_TRUE(records.GetElement<InventoryList>("inventory_data"));
}

TEST_F(RocketRecordsTest, TheMoneyStartsAtZeroEveryRunAndTheEquipmentKeepsDuplicates) {
    records.SaveElement(EconomyData{50.0f, 7.0f, 1.0f}, "economy_data");
    Economy& money = Economy::Instance();
    EXPECT_EQ(money.GetFM(), 0.0f);
    // Of the saved record FM is dropped at the start, but PM comes through as 7.
    EXPECT_EQ(money.data.PM, 7.0f);
    money.AddFM(12.0f);
    money.AddFM(-2.0f);
    EXPECT_EQ(money.GetFM(), 10.0f);
    money.ResetFM();
    EXPECT_EQ(money.GetFM(), 0.0f);
    // ResetFM clears PM as well as FM.
    EXPECT_EQ(money.data.PM, 0.0f);
    EXPECT_EQ(records.GetElement<EconomyData>("economy_data")->FM, 50.0f) << "never written back";

    // Has to be asked before Instance is called, because that call saves the list.
    EXPECT_FALSE(eng::Prefs::HasKey("equip_data"));
    PlayerEquip& equip = PlayerEquip::Instance();
    EXPECT_TRUE(eng::Prefs::HasKey("equip_data")) << "an empty list is saved at first use";
    equip.Equip("GAS_1");
    equip.Equip("GAS_1");
    equip.UnEquip("GAS_1");
    // One UnEquip takes out one copy, so one of the two is left.
    EXPECT_TRUE(equip.IsEquipped("GAS_1"));
    equip.UnEquip("MAGNET_3");  // not there: nothing
    EXPECT_EQ(records.GetElement<EquipList>("equip_data"), EquipList{"GAS_1"});
}

TEST(RocketPayout, RoundsHalvesToEven) {
    struct Case {
        float v;
        int rounded;
    };
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{2.4f, 2}, Case{2.6f, 3},
                         Case{-2.5f, -2}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.v);
        // A half goes to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4 and
        // -2.5 gives -2, where std::round would give 3, 4 and -3.
        EXPECT_EQ(RoundHalfEven(c.v), c.rounded);
    }
}

}  // namespace
}  // namespace Rocket
