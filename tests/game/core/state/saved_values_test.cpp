// Saved values are checked when read: out of range, not a number or of the
// wrong type reads as the nearest sound value, logged once per key.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "game/core/state/exit_stamp.h"
#include "game/core/state/food_entry.h"
#include "game/core/state/needs_rules.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/state/player_state_manager.h"
#include "tests/game/core/state/state_fixture.h"

namespace {

using eng::Prefs;
using P = PlayerPrefsKey;

// Each test writes a bad value through Prefs and reads it back through the game's own getters, so
// what is checked is the reading side.
class SavedValuesTest : public StateTest {};

TEST_F(SavedValuesTest, HostileNumbersReadAsTheNearestSoundValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        float saved;
        // A plain function pointer is enough because the getters are static members of the key
        // class.
        float (*read)();
        float expect;
    };
    // Infinities act like very large numbers and land on the bound of their sign. NaN has no
    // nearest bound, so hunger falls back to its default of 30.
    const Case floats[] = {
        {"State_Happy", -1e9f, &P::GetStateHappyData, 0},
        {"State_Clean", 1e9f, &P::GetStateCleanData, 100},
        {"State_Hunger", nan, &P::GetStateHungerData, 30},  // the default
        {"State_Sleep", inf, &P::GetStateSleepData, 100},
        {"State_Intelligence", -inf, &P::GetStateIntelligenceData, 0},
        {"GameCurrentExp", -5, &P::GetGameCurrentExpData, 0},
    };
    for (const Case& c : floats) {
        // A new capture for each row is in place before the write and the first read, so the count
        // below covers this row alone.
        eng::LogCapture log;
        Prefs::SetFloat(c.key, c.saved);
        EXPECT_EQ(c.read(), c.expect) << c.key;
        // The second read must give the same value without adding a second log line.
        EXPECT_EQ(c.read(), c.expect) << c.key;
        EXPECT_EQ(log.Count(c.key), 1) << c.key << ": logged once";
    }
    struct IntCase {
        const char* key;
        int saved;
        int (*read)();
        int expect;
    };
    // The level has a floor of 1 while coins have one of 0, and INT_MAX comes down to the level
    // cap.
    const IntCase ints[] = {
        {"GameCurrentLevel", INT_MIN, &P::GetGameCurrentLevelData, 1},
        {"GameCurrentLevel", INT_MAX, &P::GetGameCurrentLevelData, needs::kMaxLevel},
        {"GameCoins", -7, &P::GetGameCoins, 0},
    };
    for (const IntCase& c : ints) {
        Prefs::SetInt(c.key, c.saved);
        EXPECT_EQ(c.read(), c.expect) << c.key << " " << c.saved;
    }
}

// With the wrong type there is no number to clamp, so the defaults of 200 coins and 65 happiness
// come back.
TEST_F(SavedValuesTest, AStringWhereANumberBelongsReadsTheDefaultWithALogLine) {
    eng::LogCapture log;
    Prefs::SetString("GameCoins", "lots");
    Prefs::SetString("State_Happy", "very");
    EXPECT_EQ(P::GetGameCoins(), 200);
    EXPECT_EQ(P::GetStateHappyData(), 65);
    EXPECT_TRUE(log.Contains("GameCoins"));
    EXPECT_TRUE(log.Contains("State_Happy"));
}

// The saved -1e9 counts as 0, so adding 5 is a rise of 5 and earns 5 experience. Counted from the
// raw value, the rise would be about a billion and would push the level up.
TEST_F(SavedValuesTest, AHugeNeedBelowZeroIsNoRiseAndLevelsNothingUp) {
    Prefs::SetFloat("State_Happy", -1e9f);
    Prefs::SetInt("GameCurrentLevel", 1);
    Prefs::SetFloat("GameCurrentExp", 0);
    auto* m = eng::GameObject::Create("PlayerState")->AddComponent<PlayerStateManager>();
    m->ChangeValueHappy(5, false);
    EXPECT_FLOAT_EQ(m->PlayerValueHappy(), 5);
    EXPECT_EQ(P::GetGameCurrentLevelData(), 1);
    EXPECT_FLOAT_EQ(P::GetGameCurrentExpData(), 5);
    // Even a value that got past the read counts from the range's bound.
    EXPECT_FLOAT_EQ(needs::ChangeNeed(-1e9f, 5).rise, 5);
    // NaN is counted from 0 here, which differs from the saved read, where it becomes the key's
    // default.
    EXPECT_FLOAT_EQ(needs::ChangeNeed(std::nanf(""), 5).value, 5);
}

// At the cap even a million of experience neither raises the level nor reports a level-up.
TEST_F(SavedValuesTest, TheLevelStopsAtItsCapInsteadOfOverflowing) {
    needs::ExpChange c = needs::AddExperience(needs::kMaxLevel, 1e6f, 100);
    EXPECT_EQ(c.level, needs::kMaxLevel);
    EXPECT_FALSE(c.levelUp);
}

// The stock is a count plus numbered entries, so a reader that believed the count would look up 50
// million keys. The one real entry must still be found.
TEST_F(SavedValuesTest, AHugeFoodCountReadsOnlyTheStocksCap) {
    Prefs::SetInt("CurrentFoodCount", 50'000'000);
    Prefs::SetString("CurrentFood0", "Cake+2+5");
    EXPECT_EQ(P::GetCurrentFoodNum("Cake"), 2);
    EXPECT_LE(P::GetCurrentFood().size(), 1024u);
}

// Common text-to-float parsers accept the words nan and inf, so a number that merely parses is not
// enough. The portion count must also be at least 1.
TEST_F(SavedValuesTest, FoodEntriesWithNoPortionOrNoNumberAreMalformed) {
    for (const char* text : {"Cake+0+5", "Cake+-3+5", "Cake+1+nan", "Cake+1+inf"})
        EXPECT_FALSE(ParseFoodEntry(text)) << text;
    EXPECT_TRUE(ParseFoodEntry("Cake+1+5"));
}

// The malformed stamp is over a million characters long. It yields 0 minutes away, and the log
// must name the key without repeating the whole text.
TEST_F(SavedValuesTest, AHugeExitStampIsLoggedShortened) {
    eng::LogCapture log;
    std::string stamp = "3-" + std::string(1 << 20, 'x');
    EXPECT_EQ(MinutesSinceStamp(stamp, At(3, 6, 7)), 0);
    ASSERT_TRUE(log.Contains("GameExitTime"));
    for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u);
}

TEST_F(SavedValuesTest, LongSavedTextsReadCutToWhatTheirReadersUse) {
    const std::string million(1000000, 'n');
    {
        eng::LogCapture log;
        Prefs::SetString("GamePetName", million);
        EXPECT_EQ(P::GetGamePetNameData(), std::string(P::kPetNameLength, 'n'));
        EXPECT_EQ(P::GetGamePetNameData().size(), 16u);
        EXPECT_EQ(log.Count("GamePetName"), 1) << "logged once";
        for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u);
    }
    // Cut on a character, never inside one; a name at the limit is kept.
    std::string wide;
    // Each character here is two bytes in UTF-8. The limit of 16 counts characters, so the kept
    // text is 32 of the 40 bytes.
    for (int i = 0; i < 20; ++i) wide += "\xC3\xBC";
    Prefs::SetString("GamePetName", wide);
    EXPECT_EQ(P::GetGamePetNameData(), wide.substr(0, 32));
    Prefs::SetString("GamePetName", std::string(16, 'k'));
    EXPECT_EQ(P::GetGamePetNameData(), std::string(16, 'k'));

    // A huge stamp or food entry is cut, then fails to parse as before.
    Prefs::SetString("GameExitTime", "3-" + million);
    EXPECT_LE(P::GetGameExitTimeData().size(), 32u);
    EXPECT_EQ(P::getSurplusTimeCount(), 0);
    Prefs::SetInt("CurrentFoodCount", 1);
    Prefs::SetString("CurrentFood0", "Cake+1+" + million);
    // The list returns raw texts, so an entry that would not parse is still present, only
    // shortened.
    ASSERT_EQ(P::GetCurrentFood().size(), 1u);
    EXPECT_LE(P::GetCurrentFood()[0].size(), 256u);
}

}  // namespace
