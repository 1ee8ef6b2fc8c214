/*
 * Steps the round clock forward and stores a finished round's result. The clock moves only from
 * START to PLAY to GAMEOVER, with no way back here.
 */
#include "game/minigames/puzzle/whack_mole/round.h"

#include <algorithm>

#include "engine/data/number_text.h"
#include "engine/store/store.h"
#include "game/core/state/player_prefs_key.h"

namespace WhackMole {

bool RoundClock::Begin() {
    if (state != State::START) return false;
    state = State::PLAY;
    return true;
}

bool RoundClock::Advance(float dt) {
    if (state != State::PLAY) return false;
    timer += dt;
    // A timer exactly at the limit still plays on; only passing it ends the round.
    if (timer <= timeLimit) return false;
    state = State::GAMEOVER;
    return true;
}

// Fractions are dropped, so 29.5 seconds left shows as 29.
int RoundClock::SecondsLeft() const { return std::max(0, static_cast<int>(timeLimit - timer)); }

std::string RemainingTimeText(int seconds) {
    const std::string digits = eng::IntText(seconds);
    return "Time: " + (digits.size() < 2 ? std::string(2 - digits.size(), '0') : std::string()) + digits;
}

int SaveResult(int score, int coins) {
    PlayerPrefsKey::SavedSet set;  // the best score and the coins, or neither
    int best = eng::Prefs::GetInt(kBestScoreKey, 0);
    if (score >= best) {
        best = score;
        eng::Prefs::SetInt(kBestScoreKey, best);
    }
    PlayerPrefsKey::AddGameCoins(coins);
    // Commit comes after both writes, so they go out together.
    set.Commit();
    return best;
}

}  // namespace WhackMole
