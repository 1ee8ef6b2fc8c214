/*
 * Keeps the tally of a round and computes each deck's deal and layout as plain values. NewRound
 * opens a round, and NextDeck has to run before a deck is played, because WinDeck reads the pair
 * count and step limit it sets. GameOver closes the round until Continue or NewRound reopens it.
 * DealPairs and ChooseFaces report a failed deal with an empty list.
 */
#include "game/minigames/puzzle/memory/memory_round.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/secure_random.h"

namespace Extensions {

ByteSource SystemBytes() {
    return [] { return eng::SecureRandom::Byte(); };
}

}  // namespace Extensions

namespace Memory {

void MemoryRound::NewRound(int savedBest) {
    coin = 0;
    score = 0;
    bestscore = savedBest;
    step = maxstep = 0;
    is_gameover = false;
    paidCoin_ = 0;
}

void MemoryRound::NextDeck() {
    // From a fresh object, decks one to three have 2 pairs; on the fourth call level_add is 3, so
    // the deck grows to 3 pairs and 6 steps.
    if (level_add > 2) {
        level_add = 0;
        pairCount = std::min(pairCount + 1, kMaxPairs);
    }
    step = maxstep = 2 * pairCount;
    ++level_add;
}

bool MemoryRound::WinDeck() {
    coin += DeckCoins(pairCount);
    score += DeckScore(pairCount, maxstep - step);
    // Equalling the best is not beating it, so a tie returns false.
    if (score <= bestscore) return false;
    bestscore = score;
    return true;
}

std::optional<int> MemoryRound::GameOver() {
    if (is_gameover) return std::nullopt;
    is_gameover = true;
    // If 4 coins were paid before a continue and the total is now 6, 2 are due.
    const int due = coin - paidCoin_;
    paidCoin_ = coin;
    return due;
}

void MemoryRound::Continue() {
    is_gameover = false;
    step = maxstep;
}

int DeckCoins(int pairs) { return pairs / 2 + 1; }

int DeckScore(int pairs, int stepsUsed) { return (stepsUsed + 1) * (10 * pairs + 1); }

std::vector<int> DealPairs(int pairs, const Extensions::ByteSource& bytes) {
    std::vector<int> list;
    for (int p = 0; p < pairs; ++p) list.insert(list.end(), {p, p});
    if (!Extensions::Shuffle(list, bytes)) return {};
    return list;
}

std::vector<int> ChooseFaces(int faceCount, int pairs, const Extensions::ByteSource& bytes) {
    if (faceCount < pairs) {
        eng::Log::Warning("Memory: " + eng::IntText(faceCount) + " card faces for " + eng::IntText(pairs) +
                          " pairs; no deck dealt");
        return {};
    }
    std::vector<int> faces(static_cast<std::size_t>(faceCount));
    for (int i = 0; i < faceCount; ++i) faces[static_cast<std::size_t>(i)] = i;
    // All faces are shuffled before the cut, so each one can turn up in a small deck.
    if (!Extensions::Shuffle(faces, bytes)) return {};
    faces.resize(static_cast<std::size_t>(pairs));
    return faces;
}

std::vector<glm::ivec2> LayoutSlots(int cards) {
    std::vector<glm::ivec2> slots;
    if (cards <= 0) return slots;
    // 14 cards give 3 per column: four full columns and a fifth of 2.
    const int perColumn = static_cast<int>(std::sqrt(static_cast<double>(cards)));
    for (int i = 0; i < cards; ++i) slots.push_back({i / perColumn, i % perColumn});
    return slots;
}

DeckLayout LayoutDeck(int cards, glm::vec2 cardSize, int padding, glm::vec2 shadowOffset, float tableScale) {
    DeckLayout out;
    const float W = std::floor(cardSize.x), H = std::floor(cardSize.y);
    const float pad = static_cast<float>(padding);
    constexpr float kBig = std::numeric_limits<float>::max();
    float left = kBig, bottom = kBig, right = -kBig, top = -kBig;
    for (const glm::ivec2& s : LayoutSlots(cards)) {
        const glm::vec3 d{static_cast<float>(s.x) * (pad + W), static_cast<float>(s.y) * (pad + H), 0.0f};
        out.destinations.push_back(d);
        left = std::min(left, d.x - W);
        bottom = std::min(bottom, d.y - H);
        right = std::max(right, d.x + W + shadowOffset.x);
        top = std::max(top, d.y + H + shadowOffset.y);
    }
    // With no cards the bounds still hold their extreme seeds, so the default scale and offset are
    // returned.
    if (out.destinations.empty()) return out;
    const float width = right + pad;
    out.scale = width > 0.0f ? tableScale / width : 1.0f;
    const glm::vec3 centre{(left + right) * 0.5f, (bottom + top) * 0.5f, 0.0f};
    // The centre is measured unscaled, so it is scaled here to match the scaled destinations.
    out.offset = -out.scale * centre;
    out.shadowOffset = out.scale * shadowOffset;
    return out;
}

}  // namespace Memory
