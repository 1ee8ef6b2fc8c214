// The shipped levels with moving boards, played with many random shots:
// nothing crashes, no cell of any grid holds two bubbles (nor one bubble two
// cells), and each level ends.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/moving/create_mesh.h"
#include "game/bubble/moving/levels_move.h"
#include "game/bubble/moving/move_rotate_control.h"
#include "tests/support/simulated_ads_fixture.h"

namespace bubble {
namespace {

// Levels are loaded one after another into the same BubbleManager: Build puts a level on the
// board, PlayRandomly fires at it, and the grids are examined while the frames run.
class ShippedMovingLevels : public SimulatedAdsTest {
protected:
    void SetUp() override {
        SimulatedAdsTest::SetUp();
        eng::SceneManager::LoadScene("BubbleShooter");
        engine->Step();
        board = eng::FindObjectOfType<BubbleManager>();
        ASSERT_NE(board, nullptr);
    }
    // Every grid, main and moving: each bubble in one cell, the one it knows.
    void ExpectOneBubblePerCell() {
        // Shared by the main grid and the moving boards, so a bubble left behind in one grid while
        // it sits in another is caught too, not just a repeat within a single grid.
        std::set<const Bubble*> seen;
        auto check = [&](const Bubble* b, int r, int c, const char* grid) {
            if (!b) return;
            ASSERT_TRUE(seen.insert(b).second) << grid << ": a bubble in two cells at " << r << "," << c;
            ASSERT_TRUE(b->row == r && b->col == c) << grid << ": bubble at " << r << "," << c << " thinks it is at "
                                                    << b->row << "," << b->col;
        };
        for (int r = 0; r < G::rows; ++r)
            for (int c = 0; c < G::cols; ++c) check(board->_grid->Get(r, c), r, c, "main");
        std::vector<MovingBoard*> boards;
        // Entries of the list may be null and are skipped.
        for (auto& block : board->MoveControlList)
            if (block) boards.push_back(block.get());
        // The mesh board joins the check only while its parent object is active.
        if (board->createMesh && board->CreateParent && board->CreateParent->activeSelf())
            boards.push_back(board->createMesh.get());
        for (MovingBoard* m : boards)
            for (int r = 0; r < m->boxGrid->rows(); ++r)
                for (int c = 0; c < m->boxGrid->cols(); ++c) {
                    // A moving board has its own size, so its cells run over rows() and cols() and
                    // not over G::rows and G::cols.
                    check(m->boxGrid->Get(r, c), r, c, "moving");
                    // An ASSERT inside the lambda leaves just the lambda, so the loop has to ask
                    // for the failure itself to stop here.
                    if (HasFatalFailure()) return;
                }
    }
    bool Ended() const {
        // A run also counts as ended when it stops at one of the two buy panels, since nobody is
        // there to answer them. The panel pointers may be null.
        return board->iswinorlose || (board->planbuybubble && board->planbuybubble->activeSelf()) ||
               (board->planbuytime && board->planbuytime->activeSelf()) || (board->planlose && board->planlose->activeSelf());
    }
    void Build(int level) {
        // LoadNextLevel takes no argument, so the level number has to be in the shared data before
        // the call.
        CommonDataBubble::level_number = level;
        ASSERT_TRUE(board->LoadNextLevel());
        if (auto* start = eng::FindObjectOfType<playStarEffect>()) start->buttonplayclose();
        board->isGuide = false;
    }
    // Random shots until the level ends; the number of shots.
    int PlayRandomly(int maxFrames) {
        int shots = 0;
        for (int frame = 0; frame < maxFrames && !Ended(); ++frame) {
            // A new shot waits until the last one has landed and been judged and the game is not
            // paused; on other frames the engine is just stepped. Hence the shot count is far
            // below the frame count.
            if (board->_shooter && !board->_fired && !board->_firedJudge && board->ball_is_move &&
                !CommonDataBubble::game_is_pause) {
                // Degrees, with 90 straight up, so the range stays 12 degrees clear of the
                // horizontal on both sides.
                board->_shootingAngle = eng::Random::Range(12.0f, 168.0f);
                board->StartFire();
                ++shots;
            }
            engine->Step();
            // Sampled on frames 0, 20, 40 and so on: a full run of 14400 frames makes 720 checks.
            if (frame % 20 == 0) ExpectOneBubblePerCell();
            if (HasFatalFailure()) return shots;
        }
        // The loop can stop between two samples, so the final state is checked once more.
        ExpectOneBubblePerCell();
        return shots;
    }

    BubbleManager* board = nullptr;
};

// The shipped levels that add moving boards, found by their files.
std::vector<int> MovingLevels() {
    std::vector<int> out;
    // A number whose move file cannot be read is left out, and the rest come back in ascending
    // order.
    for (int n = 1; n <= 20; ++n)
        if (Levels::ReadLevelFile(LevelsMove::FilePath(n))) out.push_back(n);
    return out;
}

TEST_F(ShippedMovingLevels, BothAddTypesShipInTheCycle) {
    std::set<int> types;
    for (int n : MovingLevels()) {
        Build(n);
        types.insert(CommonDataBubble::current_game_addType);
        EXPECT_TRUE(CommonDataBubble::moveModeAlive) << "level " << n;
    }
    // Comparing whole sets fails on a missing type and also on an unexpected third one.
    EXPECT_EQ(types, (std::set<int>{BubbleAddType::RotatingBlock, BubbleAddType::HangingNet}));
}

TEST_F(ShippedMovingLevels, LongRandomRunsEndWithoutTwoBubblesInACell) {
    // The random source is not reseeded between rounds, so the later rounds go on with new angles
    // on the same levels.
    for (int round = 0; round < 3; ++round)
        for (int n : MovingLevels()) {
            SCOPED_TRACE("level " + std::to_string(n) + " round " + std::to_string(round));
            Build(n);
            // 14400 frames, four minutes of play at 60 frames a second.
            const int shots = PlayRandomly(60 * 240);
            if (HasFatalFailure()) return;
            EXPECT_TRUE(Ended()) << "level " << n << " did not end after " << shots << " shots";
            // PlayRandomly does not fire while this flag is set, so a pause left by one level must
            // not reach the next.
            CommonDataBubble::game_is_pause = false;
        }
}

}  // namespace
}  // namespace bubble
