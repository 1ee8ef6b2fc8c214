// Every shipped level played with random shots: nothing crashes, no cell
// ever holds two bubbles (nor one bubble two cells), and every level ends in
// a win or a loss.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/pieces/main_layer_manager.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/displays/panel_guide.h"
#include "tests/support/simulated_ads_fixture.h"

namespace bubble {
namespace {

class ShippedLevelsRandomRun : public SimulatedAdsTest {
protected:
    // Each grid bubble is in exactly one cell, at the row and column it knows.
    void ExpectOneBubblePerCell(int level) {
        std::set<const Bubble*> seen;
        for (int r = 0; r < G::rows; ++r)
            for (int c = 0; c < G::cols; ++c) {
                const Bubble* b = board->_grid->Get(r, c);
                if (!b) continue;
                ASSERT_TRUE(seen.insert(b).second) << "level " << level << ": a bubble in two cells at " << r << "," << c;
                ASSERT_TRUE(b->row == r && b->col == c)
                    << "level " << level << ": bubble at " << r << "," << c << " thinks it is at " << b->row << ","
                    << b->col;
                ASSERT_FALSE(b->gameObject()->CompareTag("poolBall") && !b->gameObject()->activeInHierarchy())
                    << "level " << level << ": a pooled ball still in the grid at " << r << "," << c << " kind "
                    << ToInt(b->type());
            }
    }
    bool Ended() const {
        return board->iswinorlose || (board->planbuybubble && board->planbuybubble->activeSelf()) ||
               (board->planbuytime && board->planbuytime->activeSelf()) ||
               (board->planlose && board->planlose->activeSelf());
    }

    BubbleManager* board = nullptr;
};

TEST_F(ShippedLevelsRandomRun, EveryLevelEndsWithoutTwoBubblesInACell) {
    eng::SceneManager::LoadScene("BubbleShooter");
    engine->Step();
    board = eng::FindObjectOfType<BubbleManager>();
    ASSERT_NE(board, nullptr);
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        CommonDataBubble::level_number = level;
        ASSERT_TRUE(board->LoadNextLevel());
        if (auto* start = eng::FindObjectOfType<playStarEffect>()) start->buttonplayclose();
        board->isGuide = false;
        int shots = 0;
        // Timed and pressure levels end by the clock: up to five minutes of play.
        for (int frame = 0; frame < 60 * 300 && !Ended(); ++frame) {
            if (board->_shooter && !board->_fired && !board->_firedJudge && board->ball_is_move &&
                !CommonDataBubble::game_is_pause) {
                board->_shootingAngle = eng::Random::Range(12.0f, 168.0f);
                board->StartFire();
                ++shots;
            }
            engine->Step();
            if (frame % 30 == 0) ExpectOneBubblePerCell(level);
            if (HasFatalFailure()) return;
        }
        ExpectOneBubblePerCell(level);
        std::printf("level %d: %d shots, %s\n", level, shots, board->iswinorlose ? "won" : "lost");
        EXPECT_TRUE(Ended()) << "level " << level << " did not end after " << shots << " shots";
        CommonDataBubble::game_is_pause = false;
    }
}

}  // namespace
}  // namespace bubble
