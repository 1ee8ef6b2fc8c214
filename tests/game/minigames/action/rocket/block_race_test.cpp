/*
 * Plays the block race scene and checks the clock, the points, the end of the race and the saved
 * best score. Open loads the scene and finds its manager and display; Press then turns a block's
 * position into a screen point and clicks there, with engine steps around the click. A correct
 * press on the bottom row starts the clock and scores, while a wrong one ends the race. The best
 * score is kept under the same key as the rocket's height, so a record from one game counts in the
 * other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"
#include "game/minigames/action/rocket/block_race.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

class BlockRaceTest : public EngineTest {
protected:
    void Open() {
        LoadScene("GameRocketRace");
        engine->Step();
        manager = eng::FindObjectOfType<BlockManager>();
        hud = eng::FindObjectOfType<RaceHUD>();
        // ASSERT_TRUE can stand only in a function returning void, so the results are handed over
        // in the members.
        ASSERT_TRUE(manager && hud);
    }
    std::vector<BlockBehavior*> Bottom() const {
        std::vector<BlockBehavior*> row;
        for (BlockBehavior* b : eng::FindObjectsOfType<BlockBehavior>())
            if (b->level() == 0) row.push_back(b);
        return row;
    }
    // Returns null when the row has no such block. Press dereferences what it gets, so the bottom
    // row must hold one of the kind asked for.
    BlockBehavior* BottomBlock(bool right) const {
        for (BlockBehavior* b : Bottom())
            if (b->canBeBroken == right) return b;
        return nullptr;
    }
    // A press through the pointer, as a player makes it.
    void Press(BlockBehavior* b) {
        engine->RunFrames(20);  // let the tower settle
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(b->transform()->position());
        eng::ScriptedInput::PointerDown({s.x, s.y});
        // The step between down and up gives the engine a frame in which the pointer is held.
        engine->Step();
        eng::ScriptedInput::PointerUp({s.x, s.y});
        engine->Step();
    }
    // Dereferences an optional, so a score must have been saved first.
    float Best() const { return GameSerializer::Instance().GetElement<Score>("lastScore")->amount; }

    BlockManager* manager = nullptr;
    RaceHUD* hud = nullptr;
};

TEST(BlockRaceClock, ShowsWholeMinutesAndSecondsCut) {
    EXPECT_EQ(RaceTimeText(61.0f), "01:01");
    // 59.9 is cut to 59, where rounding would show 01:00.
    EXPECT_EQ(RaceTimeText(59.9f), "00:59");
    EXPECT_EQ(RaceTimeText(0.4f), "00:00");
}

TEST_F(BlockRaceTest, TheClockWaitsForTheFirstCorrectPressThenRunsOutAt61Seconds) {
    Open();
    engine->RunSeconds(2.0);
    EXPECT_EQ(hud->timeLabel->text, "01:01");
    EXPECT_TRUE(hud->hintLabel->gameObject()->activeSelf());
    ASSERT_EQ(Bottom().size(), 3u);
    Press(BottomBlock(true));
    EXPECT_TRUE(manager->started);
    EXPECT_EQ(manager->currentPoints, 1);
    EXPECT_EQ(hud->pointsLabel->text, "1");
    EXPECT_FALSE(hud->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(Bottom().size(), 3u) << "the row above came down";
    // Six rows of three plus the three blocks of the broken one: 18 + 3 = 21.
    EXPECT_EQ(eng::FindObjectsOfType<BlockBehavior>().size(), 21u) << "rows 0-5 plus the broken row";
    Press(BottomBlock(true));
    EXPECT_EQ(manager->currentPoints, 2);
    ASSERT_TRUE(engine->RunUntil([&] { return manager->isGameOver; }, 62 * 60));
    // The clock may pass zero by a little in the last frame, but it does not run on after the end.
    EXPECT_GT(manager->currentTime, -0.1f);
    EXPECT_TRUE(hud->gameOverPanel->activeSelf());
    EXPECT_EQ(hud->totalScoreLabel->text, "2");
    EXPECT_EQ(Best(), 2.0f) << "no best yet: the race's score";
    // After the end a correct block does nothing.
    Press(BottomBlock(true));
    EXPECT_EQ(manager->currentPoints, 2);
}

TEST_F(BlockRaceTest, AWrongPressEndsTheRaceAndTheBestSharesTheRocketsRecord) {
    struct Case {
        const char* name;
        std::optional<float> stored;
        float best;
    };
    for (const Case& c : {Case{"no best yet", std::nullopt, 0.0f}, Case{"a rocket height of 500", 500.0f, 500.0f}}) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the next is built; the assignment alone would have
        // both alive for a moment.
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        if (c.stored) GameSerializer::Instance().SaveElement(Score{*c.stored}, "lastScore");
        Open();
        Press(BottomBlock(false));
        EXPECT_TRUE(manager->isGameOver);
        EXPECT_EQ(manager->currentPoints, 0);
        EXPECT_EQ(Best(), c.best);
        EXPECT_EQ(hud->bestLabel->text, std::to_string(static_cast<int>(c.best)));
        Press(BottomBlock(false));  // a second wrong press ends nothing twice
        EXPECT_EQ(manager->currentPoints, 0);
    }
}

TEST_F(BlockRaceTest, BlocksAboveTheBottomRowIgnorePresses) {
    Open();
    BlockBehavior* above = nullptr;
    for (BlockBehavior* b : eng::FindObjectsOfType<BlockBehavior>())
        if (b->level() == 2 && b->canBeBroken) above = b;
    ASSERT_NE(above, nullptr);
    // Called directly, without the pointer. The block is a correct one, so its level is what keeps
    // the press from counting.
    above->Press();
    EXPECT_FALSE(manager->started);
    EXPECT_FALSE(manager->isGameOver);
    // An equal score keeps the stored record; a higher one replaces it.
    GameSerializer::Instance().SaveElement(Score{1.0f}, "lastScore");
    Press(BottomBlock(true));
    manager->OnGameOver();
    EXPECT_EQ(Best(), 1.0f);
}

}  // namespace
}  // namespace Rocket
