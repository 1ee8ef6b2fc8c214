// The level displays in the bubble shooter scene, driven as a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/rig/object_pool.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "game/bubble/displays/monsters.h"
#include "game/bubble/displays/pet_chick.h"
#include "game/bubble/displays/pots.h"
#include "game/bubble/displays/streak_bar.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

constexpr const char* kOneRow = "2 2 2 2 2 2 2 2 2 2 2\n";

class DisplaysSceneTest : public BubbleSceneTest {
protected:
    // A shipped level of the cycle, played as level n of this folder.
    void UseShippedLevel(int shipped, int n) {
        // A level is a pair of files, one for each stem, and both have to be copied under the new
        // number.
        const std::filesystem::path from = std::filesystem::path(PETGAME_ASSET_DIR) / "bubble" / "levels";
        for (const char* stem : {"leveldatashoot", "leveldata"})
            std::filesystem::copy_file(from / (stem + std::to_string(shipped) + ".txt"),
                                       dir / (stem + std::to_string(n) + ".txt"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Builds level n at once, as the menu's next button does.
    void Build(int n) {
        // The number has to be set before the load, which picks the level by it. The board counts
        // as ready once balls may move and one is loaded. A failing ASSERT in here ends only this
        // helper, not the test that called it.
        CommonDataBubble::level_number = n;
        ASSERT_TRUE(board->LoadNextLevel());
        ASSERT_TRUE(RunUntil([&] { return board->ball_is_move && board->_shooter; }, 600));
    }
    void FirstShot() {
        // The colour is fixed so that the result does not hang on the ball the level dealt; on a
        // board of 2s it matches nothing and bursts nothing. costCoin then shows that the first
        // shot has been made.
        board->_shooter->SetType(BubbleType::Color1);
        ShootAt(board->CellPosition(Index(0, 5)));
        ASSERT_TRUE(SettleShot());
        ASSERT_TRUE(board->costCoin);
    }
    template <class T>
    T* Named(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(DisplaysSceneTest, TheShippedMonsterLevelIsWonByDroppingItsMonstersIntoTheCatchZone) {
    UseShippedLevel(5, 1);
    Start();
    ASSERT_EQ(board->ball_monster_list.size(), 2u);
    ASSERT_EQ(board->Target_quantity, 2);
    FirstShot();
    // Burst the bubbles the two monsters sit on.
    std::vector<Index> under;
    for (int c : {3, 4, 7, 8})
        if (board->_grid->Get(6, c)) under.emplace_back(6, c);
    board->RemoveBubbles(under, BubbleManager::RemoveType::ChainRemoval);
    // The monsters first have to fall to the catch zone; 60 * 6 frames allow six seconds for that
    // and for the verdict.
    ASSERT_TRUE(RunUntil([&] { return board->iswinorlose; }, 60 * 6));
    EXPECT_EQ(board->Target_current_number, 2);
    EXPECT_EQ(Named<eng::UILabel>("GoalCount")->text, "02/02");
    Steps(120);
    EXPECT_EQ(board->Target_current_number, 2);  // each monster counted once
}

TEST_F(DisplaysSceneTest, ACaughtMonsterCountsOnceAndDiesOnlyOnDropLevels) {
    UseShippedLevel(5, 1);
    Start();
    auto* zone = eng::FindObjectOfType<monsterCollider>();
    ASSERT_NE(zone, nullptr);
    Bubble* monster = board->ball_monster_list.front().get();
    eng::GameObject* ac = monster->transform()->Find("monsterAC")->gameObject();
    zone->Catch(ac);
    // The second catch of the same object must not count, so the total below is 1 after two calls.
    zone->Catch(ac);
    Steps(40);
    EXPECT_EQ(board->Target_current_number, 1);
    EXPECT_EQ(ac->GetComponent<MonsterAnimMashineController>()->anim_tag(), MonsterAnim::Dead);
    // The same catch on another game type counts but leaves the monster alive.
    Bubble* other = board->ball_monster_list.back().get();
    eng::GameObject* ac2 = other->transform()->Find("monsterAC")->gameObject();
    // The type is switched only after the first monster has been dealt with. The other monster is
    // needed here because the first one would not count again.
    CommonDataBubble::current_game_type = BubbleGameType::TopRow;
    zone->Catch(ac2);
    Steps(40);
    EXPECT_EQ(board->Target_current_number, 2);
    EXPECT_NE(ac2->GetComponent<MonsterAnimMashineController>()->anim_tag(), MonsterAnim::Dead);
}

TEST_F(DisplaysSceneTest, PotsScoreFallingBubblesOnceAndOnlyAfterTheFirstShot) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    Pot* pot = Named<Pot>("pen1");
    TrigerPen* pen = Named<TrigerPen>("trigPen1");
    ASSERT_TRUE(pot && pen);
    // Each call makes a new bubble, so no case works on one that has already scored.
    auto falling = [&] { return board->GetOneBubbleAtPosition({-195, -240, -1}, BubbleType::Color2)->gameObject(); };
    auto score = [] { return CommonDataBubble::current_Fraction; };

    pot->Take(falling());  // before the first shot nothing scores
    EXPECT_EQ(score(), 0.0f);
    FirstShot();

    struct Case {
        const char* what;
        std::function<eng::GameObject*()> make;
        bool byPot;
        float points;
    };
    // Made outside the table because two cases share it: the later one has to meet the very object
    // that has already scored.
    eng::GameObject* monster = eng::Instantiate("Monsters/Ball54", {-195, -240, 0});
    engine->Step();  // falling for a while before it meets a catcher
    const Case cases[] = {
        {"ordinary bubble into a pot", falling, true, 100.0f},
        {"ordinary bubble onto a pen", falling, false, 0.0f},
        {"monster into a pot", [&] { return monster; }, true, 100.0f},
        {"the same monster again", [&] { return monster; }, false, 0.0f},
        {"an object that is no bubble", [] { return eng::GameObject::Create("ball"); }, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float before = score();
        eng::GameObject* go = c.make();
        (c.byPot ? static_cast<Catcher*>(pot) : pen)->Take(go);
        EXPECT_FLOAT_EQ(score() - before, c.points);
        engine->Step();
    }
    // A pooled ball taken by a pot comes back clean when the pool hands it out again.
    Bubble* pooled = board->GetShooterBubbleAtPosition({-195, -240, -1}, BubbleType::Color1);
    pot->Take(pooled->gameObject());
    engine->Step();
    Bubble* again = board->GetShooterBubbleAtPosition({-195, -240, -1}, BubbleType::Color1);
    // The next catch shows that the pool clears the caught state only if this is the very same
    // object, so the test stops here if it is not.
    ASSERT_EQ(again, pooled);
    const float before = score();
    pot->Take(again->gameObject());
    EXPECT_FLOAT_EQ(score() - before, 100.0f);
}

TEST_F(DisplaysSceneTest, TheFirstTutorialPanelShowsAtEveryStartAndHoldsTheAim) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    WriteLevel(3, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    LoadScene("BubbleShooter");
    board = eng::FindObjectOfType<BubbleManager>();
    menu = eng::FindObjectOfType<MainLayerManager>();
    ASSERT_TRUE(RunUntil([&] { return board->ball_is_move && board->_shooter; }, 600));
    auto* guide = eng::FindObjectOfType<PanelGuide>(true);
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->TempType);
    EXPECT_EQ(guide->TempType->name, "Panel_1");
    // The saved value does not keep this panel away: the retry further down shows it again.
    EXPECT_EQ(eng::Prefs::GetInt("guide_Panel_1_edit"), 1);
    // Aiming is refused while the panel shows.
    eng::FindObjectOfType<playStarEffect>()->buttonplayclose();
    // The shot is tried while the panel is still up, and five frames give it time to start.
    // Neither the launch flag nor the first-shot flag may change.
    ShootAt(board->CellPosition(Index(0, 5)));
    Steps(5);
    EXPECT_FALSE(board->_fired);
    EXPECT_FALSE(board->costCoin);
    // Confirming raises the finger; the first touch waits for its zone.
    guide->Test();
    EXPECT_FALSE(board->isGuide);
    EXPECT_TRUE(board->isFingerTouch);
    EXPECT_TRUE(board->panelFinger->activeSelf());

    // A retry of level 1 shows the panel again.
    menu->gamePausereset();
    Steps(2);
    EXPECT_TRUE(board->isGuide);
    ASSERT_TRUE(guide->TempType);
    EXPECT_EQ(guide->TempType->name, "Panel_1");

    // Level 3: its first panel every time, the second only once per installation.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Build(3);
        ASSERT_TRUE(guide->TempType);
        EXPECT_EQ(guide->TempType->name, "Panel_8");
        guide->Test();
        // Confirming Panel_8 brings up Panel_3 on the first visit, and guide_Panel_3_edit
        // remembers that. On the second visit confirming Panel_8 ends the guide at once, which
        // leaves TempType empty.
        if (visit == 0) {
            ASSERT_TRUE(guide->TempType);
            EXPECT_EQ(guide->TempType->name, "Panel_3");
            EXPECT_TRUE(board->isGuide);
            guide->Test();
        }
        EXPECT_FALSE(guide->TempType);
        EXPECT_FALSE(board->isGuide);
    }
    EXPECT_EQ(eng::Prefs::GetInt("guide_Panel_3_edit"), 1);
}

TEST_F(DisplaysSceneTest, ALevelWithoutATutorialLetsTheBoardAimAtOnce) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    WriteLevel(6, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    // Level 6 has no entry in the table of first panels, so nothing holds the aim.
    Build(6);
    EXPECT_FALSE(board->isGuide);
}

TEST_F(DisplaysSceneTest, DisplaysFollowALevelOfAnotherType) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    WriteLevel(6, "99 shots\ntype 1\ntarget 60\n", kOneRow);
    WriteLevel(7, "9 shots\ntype 51\ntarget 2\n", kOneRow);
    Start();
    // These objects are looked up once and used across all three levels: the displays stay in the
    // scene and are switched on or off as each level is built.
    eng::GameObject* counter = eng::GameObject::Find("UI Root")->transform()->Find("LevelTarget/GoalCount")->gameObject();
    eng::Transform* goal = eng::GameObject::Find("UI Root")->transform()->Find("LevelTarget");
    eng::GameObject* ring = eng::GameObject::Find("UI Root")->transform()->Find("TimeRing")->gameObject();
    auto icon = [&](const char* name) { return goal->Find(std::string("Icon ") + name)->gameObject()->activeSelf(); };
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_TRUE(icon("top row"));
    EXPECT_FALSE(ring->activeSelf());

    Build(6);  // timed: the timer instead of the goal
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_FALSE(counter->activeInHierarchy());

    Build(7);  // tigers: their icon alone, the counter back
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_TRUE(icon("tiger"));
    EXPECT_FALSE(icon("top row"));
    EXPECT_EQ(counter->GetComponent<eng::UILabel>()->text, "00/02");
}

TEST_F(DisplaysSceneTest, TheStreakBarFollowsAChainAMissAndTheRewardBall) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    WriteLevel(3, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    auto* bar = eng::FindObjectOfType<RewardProgress>();
    ASSERT_NE(bar, nullptr);
    bar->setValue(2);  // levels 1 and 2 never show it
    EXPECT_TRUE(bar->moveOut);
    EXPECT_FLOAT_EQ(bar->fill(), 0.0f);

    Build(3);
    bar->setValue(3);  // arriving out of view slides in at 0.4 only
    EXPECT_FALSE(bar->moveOut);
    EXPECT_FLOAT_EQ(bar->fill(), 0.4f);
    bar->setValue(4);
    EXPECT_FLOAT_EQ(bar->fill(), 0.8f);
    EXPECT_TRUE(bar->smallParticle->activeSelf());
    bar->setValue(5);
    EXPECT_FLOAT_EQ(bar->fill(), 1.0f);
    EXPECT_TRUE(bar->bigParticle->activeSelf());

    bar->setValue(0);  // a miss: the bar drains at 0.5 a second
    EXPECT_FALSE(bar->smallParticle->activeSelf());
    // 30 frames are half a second, so the drain takes 0.25 off the full bar. The tolerance of 0.03
    // allows for a few frames either way.
    Steps(30);
    EXPECT_NEAR(bar->fill(), 0.75f, 0.03f);
    bar->setValue(2);  // a chain during the drain stops it there
    // The fill is read after setValue, so what counts is that it stays where the drain had brought
    // it, not that a value of 2 has a fill of its own.
    const float held = bar->fill();
    Steps(30);
    EXPECT_FLOAT_EQ(bar->fill(), held);
    EXPECT_FALSE(bar->moveOut);

    bar->decreaseReaward();  // the reward ball fired: drain and slide out
    // Two seconds at 0.5 a second would empty even a full bar, so the 0.75 or so that is left has
    // time to drain.
    Steps(120);
    EXPECT_FLOAT_EQ(bar->fill(), 0.0f);
    EXPECT_TRUE(bar->moveOut);
}

TEST_F(DisplaysSceneTest, TheChickGivesAShotOneTimeInThreeAndReloadsAnEmptyLauncher) {
    WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", kOneRow);
    Start();
    auto* chick = eng::FindObjectOfType<PetChickControl>();
    ASSERT_NE(chick, nullptr);
    chick->giveEvery = 0.0f;
    // The scheduled giving is stopped so that only the calls in the loop count, and the fixed seed
    // below makes the draws repeat from run to run.
    chick->CancelInvoke();
    eng::Random::Seed(25);
    int given = 0;
    const int events = 600;
    for (int i = 0; i < events; ++i) given += chick->GiveBubble() ? 1 : 0;
    // One in three of 600 is 200, with a standard deviation of about 11.5, the root of 600 * 1/3 *
    // 2/3. The margin of 45 is nearly four of those.
    EXPECT_GT(given, events / 3 - 45);
    EXPECT_LT(given, events / 3 + 45);
    // The gifts leave figures behind, each of which would add a ball of its own and spoil the
    // counts below. They are cleared before the next part begins.
    for (auto* f : eng::FindObjectsOfType<NumberChick>()) eng::Destroy(f->gameObject());
    engine->Step();

    // No ball left and none loaded: the plus-one figure loads a shot.
    CommonDataBubble::current_bull_number = 0;
    // The waiting ball is removed as well as the loaded one, so that the new shot can come only
    // from the figure.
    BubbleManager::RemoveBall(board->_shooter);
    BubbleManager::RemoveBall(board->_next);
    eng::GameObject* figure = eng::Instantiate("Chick/numberChick");
    ASSERT_NE(figure, nullptr);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(board->_shooter); }, 120));
    // The ball went straight into the launcher, so the count of balls left stays at 0.
    EXPECT_EQ(board->ShootBallNumber->text, "0");
    // With balls left it only raises the count.
    CommonDataBubble::current_bull_number = 4;
    eng::Instantiate("Chick/numberChick");
    Steps(90);
    EXPECT_EQ(CommonDataBubble::current_bull_number, 5);
    EXPECT_EQ(board->ShootBallNumber->text, "5");
}

}  // namespace
}  // namespace bubble
