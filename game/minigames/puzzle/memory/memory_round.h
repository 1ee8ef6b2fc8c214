// The memory-cards round as plain values: deck sizes, steps, deck coins and
// score, the best score, the game over with its payment and the continue; the
// deal (pair numbers and faces) and the deck layout. The controller moves the
// cards and reads and writes the store.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/minigames/puzzle/memory/shuffle.h"

namespace Memory {

inline constexpr const char* kBestScoreKey = "Memory_Score";
inline constexpr int kMaxPairs = 7;
inline constexpr int kMinFaces = kMaxPairs;

class MemoryRound {
public:
    int pairCount = 2;   // pairs in the current deck; kept across rounds
    int level_add = 0;   // decks dealt since the deck size last grew; kept across rounds
    int coin = 0;        // coins earned this round (running total, kept by a continue)
    int score = 0;
    int bestscore = 0;
    int step = 0;        // steps left in this deck
    int maxstep = 0;     // steps of this deck
    bool is_gameover = false;

    // A new round with the saved best; the deck size reached stays.
    void NewRound(int savedBest);
    // The size and steps of the next deck: one pair more after every third deck, up to kMaxPairs.
    void NextDeck();
    // One turn (two cards) is spent.
    void SpendStep() { --step; }
    float StepFraction() const { return maxstep > 0 ? static_cast<float>(step) / static_cast<float>(maxstep) : 0.0f; }
    bool StepsUsedUp() const { return step <= 0; }

    // The deck is solved: coins and score rise; true when the best was beaten (and raised).
    bool WinDeck();
    // The steps ran out: the coins to pay now, or nothing when the round is
    // already over. After a continue only the coins earned since the last
    // payment are paid, so no coin is paid twice.
    std::optional<int> GameOver();
    // Full steps again on the same deck; coins and score stay.
    void Continue();

    int paidCoin() const { return paidCoin_; }

private:
    int paidCoin_ = 0;  // part of `coin` already paid this round
};

// Coins for a solved deck of `pairs` pairs.
int DeckCoins(int pairs);
// Score for a solved deck: (steps used + 1) × (10 × pairs + 1).
int DeckScore(int pairs, int stepsUsed);

// The pair number of each card of a deal: 0, 0, 1, 1, … shuffled.
std::vector<int> DealPairs(int pairs, const Extensions::ByteSource& bytes);
// The face sprite of each pair number: distinct indices into `faceCount`
// sprites. Empty (logged) when there are fewer faces than pairs or the
// shuffle refuses the list.
std::vector<int> ChooseFaces(int faceCount, int pairs, const Extensions::ByteSource& bytes);

// Column and row of each card of a deck of `cards` cards: columns of
// ⌊√cards⌋ filled one after another from the bottom.
std::vector<glm::ivec2> LayoutSlots(int cards);

// Where the deck goes: its destinations before scaling, and the scale and
// offset that centre it and fit it to the table's width.
struct DeckLayout {
    std::vector<glm::vec3> destinations;  // inside the deck's holder, unscaled
    float scale = 1.0f;
    glm::vec3 offset{0.0f};  // where the destinations' holder is moved
    glm::vec2 shadowOffset{0.0f};  // after scaling
};
DeckLayout LayoutDeck(int cards, glm::vec2 cardSize, int padding, glm::vec2 shadowOffset, float tableScale);

}  // namespace Memory
