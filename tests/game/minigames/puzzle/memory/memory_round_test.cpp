/*
 * Checks the rules of the memory game without loading a scene: how a deck is shuffled, dealt and
 * laid out, and how a round counts steps, score and coins. Randomness enters as a byte source
 * passed by the caller, so a fixed list of bytes or a seeded generator makes each result
 * repeatable. The round tests drive a plain MemoryRound in the order a game would: start a round,
 * deal a deck, spend steps, then win it or go over. What one call leaves in the round is the input
 * of the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/log/log.h"
#include "game/minigames/puzzle/memory/memory_round.h"
#include "game/minigames/puzzle/memory/shuffle.h"

namespace Memory {
namespace {

// The generator lives inside the mutable lambda, so its state advances with each byte drawn. The
// cast keeps the low 8 bits of each 32-bit output. A given seed yields the same bytes on each run.
Extensions::ByteSource Seeded(unsigned seed) {
    return [gen = std::mt19937(seed)]() mutable { return static_cast<std::uint8_t>(gen()); };
}

// Bytes from a fixed list, counting how many were drawn.
struct Script {
    std::vector<std::uint8_t> bytes;
    std::size_t next = 0;
    // The lambda holds a pointer to this Script, so the Script must outlive the source. Drawing
    // past the end of the list throws from at().
    Extensions::ByteSource Source() {
        return [this] { return bytes.at(next++); };
    }
};

TEST(MemoryShuffleTest, DrawsFromTheEndAndRejectsTheUnevenTop) {
    // n = 3: 255 % 3 = 0, so only 255 is redrawn; n = 2: 255 % 2 = 1, so 254
    // and 255 are.
    Script s{{255, 4, 254, 255, 1}};
    std::vector<char> list{'a', 'b', 'c'};
    ASSERT_TRUE(Extensions::Shuffle(list, s.Source()));
    // 4 % 3 = 1: swap 1 and 2 → a c b; then 1 % 2 = 1: swap 1 and 1.
    EXPECT_EQ(list, (std::vector<char>{'a', 'c', 'b'}));
    // Two bytes go to n = 3 (255, 4) and three to n = 2 (254, 255, 1). Nothing is drawn for the
    // last remaining element.
    EXPECT_EQ(s.next, 5u);

    std::vector<int> one{7}, none;
    Script unused;
    EXPECT_TRUE(Extensions::Shuffle(one, unused.Source()));
    EXPECT_TRUE(Extensions::Shuffle(none, unused.Source()));
    EXPECT_EQ(unused.next, 0u);
}

TEST(MemoryShuffleTest, ListsUpTo255AreShuffledAndLongerOnesRefused) {
    std::vector<int> full(255);
    for (int i = 0; i < 255; ++i) full[static_cast<std::size_t>(i)] = i;
    std::vector<int> shuffled = full;
    ASSERT_TRUE(Extensions::Shuffle(shuffled, Seeded(1)));
    // The seed is fixed, so this cannot fail by chance on a shuffle that happens to keep the
    // order.
    EXPECT_NE(shuffled, full);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), full.begin()));

    std::vector<int> tooLong(256, 1);
    // The single 5 among ones marks the front, so a refused list can be seen to have kept it
    // there.
    tooLong[0] = 5;
    eng::LogCapture log;
    EXPECT_FALSE(Extensions::Shuffle(tooLong, Seeded(1)));
    EXPECT_TRUE(log.Contains("256"));
    EXPECT_EQ(tooLong[0], 5);
}

TEST(MemoryDealTest, EveryPairTwiceAndEveryPairItsOwnFace) {
    for (int pairs = 2; pairs <= kMaxPairs; ++pairs) {
        SCOPED_TRACE(pairs);
        const std::vector<int> deal = DealPairs(pairs, Seeded(pairs));
        ASSERT_EQ(deal.size(), static_cast<std::size_t>(2 * pairs));
        // Together with the size of 2 * pairs, two of each number from 0 to pairs - 1 leaves no
        // room for a stray value.
        for (int p = 0; p < pairs; ++p) EXPECT_EQ(std::count(deal.begin(), deal.end(), p), 2);

        std::vector<int> faces = ChooseFaces(8, pairs, Seeded(pairs));
        ASSERT_EQ(faces.size(), static_cast<std::size_t>(pairs));
        // Sorting puts equal faces side by side, which is what adjacent_find needs to detect a
        // repeat.
        std::sort(faces.begin(), faces.end());
        EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end());
        EXPECT_GE(faces.front(), 0);
        EXPECT_LT(faces.back(), 8);
    }
    eng::LogCapture log;
    EXPECT_TRUE(ChooseFaces(3, 4, Seeded(1)).empty());
    EXPECT_TRUE(log.Contains("3 card faces for 4 pairs"));
}

TEST(MemoryLayoutTest, ColumnsOfTheWholeRootFilledInTurn) {
    struct Case {
        int pairs;
        std::vector<int> columns;
    };
    // Up to 4 pairs the columns hold two cards, from 5 pairs on three, and the last column takes
    // the rest: 14 cards make 3 + 3 + 3 + 3 + 2.
    const Case cases[] = {{2, {2, 2}},       {3, {2, 2, 2}},    {4, {2, 2, 2, 2}},
                          {5, {3, 3, 3, 1}}, {6, {3, 3, 3, 3}}, {7, {3, 3, 3, 3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        std::vector<int> columns;
        for (const glm::ivec2 slot : LayoutSlots(2 * c.pairs)) {
            if (slot.x >= static_cast<int>(columns.size())) columns.push_back(0);
            // The increment does two jobs: the old count must equal the slot's row, and the column
            // then counts one more card.
            EXPECT_EQ(slot.y, columns[static_cast<std::size_t>(slot.x)]++);
        }
        EXPECT_EQ(columns, c.columns);
    }
}

TEST(MemoryLayoutTest, DeckIsCentredAndFittedToTheTable) {
    // 2 pairs of 100 × 140 cards, padding 4, shadow (4, -4), table 5 wide.
    const DeckLayout d = LayoutDeck(4, {100.7f, 140.2f}, 4, {4, -4}, 5.0f);
    ASSERT_EQ(d.destinations.size(), 4u);
    // The card size is cut to whole units before the padding is added: 140 + 4 = 144 and 100 + 4 =
    // 104, where rounding 100.7 up would give 105.
    EXPECT_EQ(d.destinations[1], glm::vec3(0, 144, 0));
    EXPECT_EQ(d.destinations[2], glm::vec3(104, 0, 0));
    // Box: left -100, right 104 + 100 + 4 = 208, bottom -140, top 144 + 140 - 4 = 280.
    EXPECT_FLOAT_EQ(d.scale, 5.0f / 212.0f);
    // The box centre is (-100 + 208) / 2 = 54 and (-140 + 280) / 2 = 70. Scaling and negating it
    // brings the middle of the deck to the origin.
    EXPECT_NEAR(d.offset.x, -d.scale * 54.0f, 1e-5f);
    EXPECT_NEAR(d.offset.y, -d.scale * 70.0f, 1e-5f);
    EXPECT_NEAR(d.shadowOffset.x, 4.0f * d.scale, 1e-6f);
    EXPECT_NEAR(d.shadowOffset.y, -4.0f * d.scale, 1e-6f);
}

TEST(MemoryRoundTest, DeckSizesGrowEveryThirdDeckUpToSeven) {
    MemoryRound r;
    std::vector<int> sizes;
    for (int i = 0; i < 18; ++i) {
        r.NextDeck();
        EXPECT_EQ(r.step, 2 * r.pairCount);
        EXPECT_EQ(r.maxstep, r.step);
        sizes.push_back(r.pairCount);
    }
    EXPECT_EQ(sizes, (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7}));

    // A new round keeps the size reached: after three 4-pair decks the next has 5.
    MemoryRound k;
    k.pairCount = 4;
    // level_add counts the decks dealt at the present size. At 3 the next deck grows; at 2 one
    // more of the same size is due.
    k.level_add = 3;
    k.NewRound(0);
    k.NextDeck();
    EXPECT_EQ(k.pairCount, 5);
    k.pairCount = 4;
    k.level_add = 2;
    k.NewRound(0);
    k.NextDeck();
    EXPECT_EQ(k.pairCount, 4);
}

TEST(MemoryRoundTest, DeckCoinsAndScoreGrowWithTurnsUsed) {
    // These values fit pairs / 2 + 1 in whole numbers: 7 / 2 = 3, plus 1 is 4.
    EXPECT_EQ(DeckCoins(2), 2);
    EXPECT_EQ(DeckCoins(3), 2);
    EXPECT_EQ(DeckCoins(5), 3);
    EXPECT_EQ(DeckCoins(7), 4);

    MemoryRound r;
    r.NewRound(100);
    r.NextDeck();  // 2 pairs, 4 steps
    r.SpendStep();
    r.SpendStep();  // no mismatch
    // WinDeck reports whether the best was beaten. Here 63 stays below 100, so the best is left
    // alone although score and coins grow.
    EXPECT_FALSE(r.WinDeck());
    EXPECT_EQ(r.score, 63);
    EXPECT_EQ(r.coin, 2);
    EXPECT_EQ(r.bestscore, 100);

    r.NextDeck();
    // This uses the last of the 4 steps, and a deck solved on that step still counts as won.
    for (int i = 0; i < 4; ++i) r.SpendStep();  // two mismatches first
    EXPECT_TRUE(r.WinDeck());
    EXPECT_EQ(r.score, 63 + 105);
    EXPECT_EQ(r.bestscore, 168);
    EXPECT_EQ(r.coin, 4);
}

TEST(MemoryRoundTest, GameOverPaysOnceAndAContinuePaysOnlyNewCoins) {
    MemoryRound r;
    r.NewRound(0);
    r.NextDeck();
    r.coin = 6;
    for (int i = 0; i < 4; ++i) r.SpendStep();
    EXPECT_TRUE(r.StepsUsedUp());
    EXPECT_EQ(r.GameOver(), 6);
    EXPECT_EQ(r.GameOver(), std::nullopt) << "a second game over pays again";

    r.Continue();
    EXPECT_FALSE(r.is_gameover);
    EXPECT_EQ(r.step, r.maxstep);
    EXPECT_EQ(r.coin, 6);
    r.coin += 3;  // a deck won after the continue
    // Only what has not been paid yet is returned: 9 earned less the 6 paid before the continue.
    EXPECT_EQ(r.GameOver(), 3);
    EXPECT_EQ(r.coin, 9);  // the panel still shows the round's total

    r.NewRound(0);
    // The paid amount belongs to one round. If it survived NewRound, the next round's first coins
    // would be held back.
    EXPECT_EQ(r.paidCoin(), 0);
}

}  // namespace
}  // namespace Memory
