// Every shipped level played with random shots: nothing crashes, no cell
// ever holds two bubbles (nor one bubble two cells), and every level ends in
// a win or a loss.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/board/model/cell_neighbours.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/pieces/main_layer_manager.h"
#include "game/bubble/displays/level_panels.h"
#include "game/bubble/displays/panel_guide.h"
#include "game/bubble/moving/moving_board.h"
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

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Step();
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
        EXPECT_TRUE(Ended()) << "level " << level << " did not end after " << shots << " shots";
        CommonDataBubble::game_is_pause = false;
    }
}

// A player who aims: of the angles whose line of sight ends in a free cell,
// the one that joins the most bubbles of the shot's colour, the higher the
// better; the swap is used when the next ball does better.
class AimedPlayer {
public:
    explicit AimedPlayer(BubbleManager& board) : _b(board) {}

    struct Aim {
        float angle = 90.0f;
        int score = -1;
    };
    Aim Best(BubbleType colour) const {
        Aim best;
        const auto rules = _b.Rules();
        const glm::vec2 launch(_b.GetShooterPosition());
        for (float a = 12.0f; a <= 168.0f; a += 1.5f) {
            const auto trace = rules.TraceLine(launch, a, -1.0f);
            // A line of sight that ends on a moving board docks there.
            if (auto dock = _b.MovingDockCell(trace.end)) {
                if (!dock->cell) continue;
                const int joined = Joined(*dock->cell, colour, [&](Index i) { return dock->board->boxGrid->Get(i); });
                const int score = (joined >= 2 ? joined * 100 : joined * 40) - dock->cell->row;
                if (score > best.score) best = {a, score};
                continue;
            }
            const Index cell = EndCell(trace.end);
            if (!OnBoard(cell) || _b._grid->Get(cell)) continue;
            // A pop is worth most; a pair that a later shot can pop still counts.
            const int joined = Joined(cell, colour, [&](Index i) { return _b._grid->Get(i); });
            const int score = (joined >= 2 ? joined * 100 : joined * 40) - cell.row;
            if (score > best.score) best = {a, score};
        }
        return best;
    }

private:
    Index EndCell(glm::vec2 end) const {
        if (!_b.RoundTurns()) return Misc::PositionToIndex(_b._boundRect, {end, 0.0f});
        Index best(-1, -1);
        float d = 1e9f;
        for (int r = 0; r < G::rows; ++r)
            for (int c = 0; c < G::cols; ++c) {
                const glm::vec2 p(_b.CellPosition(Index(r, c)));
                const float dd = glm::length(p - end);
                if (OnBoard(Index(r, c)) && !_b._grid->Get(r, c) && dd < d) d = dd, best = Index(r, c);
            }
        return best;
    }
    // The bubbles of the colour a shot in the cell would join.
    template <class Get>
    int Joined(Index cell, BubbleType colour, Get get) const {
        std::set<std::pair<int, int>> seen{{cell.row, cell.col}};
        std::vector<Index> todo{cell};
        int n = 0;
        while (!todo.empty()) {
            const Index at = todo.back();
            todo.pop_back();
            for (Index nb : Misc::GetNeighbours(at)) {
                Bubble* b = get(nb);
                if (!b || b->type() != colour || !seen.insert({nb.row, nb.col}).second) continue;
                ++n;
                todo.push_back(nb);
            }
        }
        return n;
    }
    BubbleManager& _b;
};

// Every shipped level can be won by a player who aims, within three tries.
TEST_F(ShippedLevelsRandomRun, EveryLevelCanBeWonByAimedShots) {
    eng::SceneManager::LoadScene("BubbleShooter");
    engine->Step();
    board = eng::FindObjectOfType<BubbleManager>();
    ASSERT_NE(board, nullptr);
    AimedPlayer player(*board);
    std::string lost;
    for (int level = 1; level <= 20; ++level) {
        bool won = false;
        for (int attempt = 0; attempt < 3 && !won; ++attempt) {
            CommonDataBubble::level_number = level;
            ASSERT_TRUE(board->LoadNextLevel());
            CommonDataBubble::game_is_pause = false;
            if (auto* start = eng::FindObjectOfType<playStarEffect>()) start->buttonplayclose();
            board->isGuide = false;
            for (int frame = 0; frame < 60 * 300 && !Ended(); ++frame) {
                if (board->_shooter && board->_next && !board->_fired && !board->_firedJudge && board->ball_is_move &&
                    !CommonDataBubble::game_is_pause) {
                    AimedPlayer::Aim aim = player.Best(board->_shooter->type());
                    const AimedPlayer::Aim other = player.Best(board->_next->type());
                    if (other.score > aim.score + 100) {
                        board->ExchangeBull();
                        Steps(40);
                        if (!board->_shooter) continue;
                        aim = player.Best(board->_shooter->type());
                    }
                    board->_shootingAngle = aim.angle;
                    board->StartFire();
                }
                engine->Step();
            }
            won = board->iswinorlose;
        }
        if (!won) {
            lost += " " + std::to_string(level) + " (" + std::to_string(board->_grid->Count()) + " left:";
            for (int r = 0; r < G::rows; ++r)
                for (int c = 0; c < G::cols; ++c)
                    if (Bubble* b = board->_grid->Get(r, c))
                        lost += " " + std::to_string(ToInt(b->type())) + "@" + std::to_string(r) + "," + std::to_string(c);
            lost += ")";
        }
    }
    EXPECT_TRUE(lost.empty()) << "not won by aimed shots:" << lost;
}

}  // namespace
}  // namespace bubble
