// The yard's item buttons in the home: the drag button's unlock by the
// skippable video whatever its result, the ball button's by a finished
// rewarded video only, the action row the play items hide and show, the
// drag on the lawn, the hit-ball reward, and the Christmas dressing
// switched by the yard's theme item with its fireworks.
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/furniture/furniture_data.h"
#include "game/home/furniture/reaction.h"
#include "game/home/panels/ui_out_door.h"
#include "game/home/yard/can_drag_player.h"
#include "game/home/yard/can_show_button.h"
#include "game/home/yard/can_show_reaction.h"
#include "game/home/yard/christmas_set.h"
#include "game/home/yard/drag_player_ani.h"
#include "game/home/yard/yard_unlocks.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// Opens the home with a chosen ad outcome and works the yard's item buttons directly, checking
// what shows, what is saved in the prefs and how many coins are paid. OpenYard takes the result a
// video will end with and whether videos are to be had, and returns the CanDragPlayer through
// which tests reach the row of action buttons and the pet's follower. Other items are looked up
// with Find, hidden ones included. Videos and timed effects need time, so Run stands between a
// press and its outcome; it uses ads without a null check and has to come after ReadyAds.
class YardButtonsTest : public HomeTest {
protected:
    CanDragPlayer* OpenYard(eng::ShowResult result = eng::ShowResult::Finished, bool videos = true) {
        Configure([&](auto& cfg) {
            cfg.videoResult = result;
            cfg.adSeconds = 1;
            cfg.videoReady = videos;
            cfg.rewardedVideoReady = videos;
            cfg.rewarded.fill = videos;
        });
        ReadyAds();
        OpenHome();
        Run(2.0);
        CanDragPlayer* drag = CanDragPlayer::instance.get();
        EXPECT_NE(drag, nullptr);
        return drag;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += engine->config().frameStep) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
    }
    template <class T>
    static T* Find() {
        return eng::FindObjectOfType<T>(true);
    }
};

TEST_F(YardButtonsTest, DragVideoUnlocksWhateverItsResultAndTheBallButtonFollows) {
    for (eng::ShowResult result : {eng::ShowResult::Finished, eng::ShowResult::Skipped, eng::ShowResult::Failed}) {
        TearDown();
        SetUp();
        CanDragPlayer* drag = OpenYard(result);
        ASSERT_NE(drag, nullptr);
        ASSERT_TRUE(Shown(drag->ButtonPoint));
        drag->ButtonPress(drag->Button.get(), true);
        EXPECT_FALSE(drag->IsDrag) << "a locked press offers the unlock";
        EXPECT_TRUE(Shown(drag->UnLockPanel));
        drag->WatchVideoAds();
        // The video is set to 1 second, so 3 seconds cover it, and the light it brings is still on
        // then. After 3.2 more, 6.2 in all, it has gone out.
        Run(3.0);
        EXPECT_EQ(eng::Prefs::GetInt(yard::kHaveBuyBall, 0), 1) << static_cast<int>(result);
        EXPECT_FALSE(Shown(drag->UnLockPanel));
        EXPECT_TRUE(Shown(drag->UpgradeLight));
        Run(3.2);
        EXPECT_FALSE(Shown(drag->UpgradeLight));
        drag->ButtonPress(drag->Button.get(), true);
        EXPECT_TRUE(drag->IsDrag);
        EXPECT_TRUE(Shown(drag->TouchGuide));
        drag->ButtonPress(drag->Button.get(), false);
        EXPECT_FALSE(drag->IsDrag);
        EXPECT_FALSE(Shown(drag->TouchGuide));
        auto* ball = Find<CanShowButton>();
        // The ball button goes by the same kHaveBuyBall value that the drag's video has just
        // saved, so once Show refreshes it, it is open without a video of its own, even after a
        // skipped or failed one.
        ball->Show();
        EXPECT_TRUE(Shown(ball->Button));
        EXPECT_FALSE(Shown(ball->ButtonPoint));
    }
}

TEST_F(YardButtonsTest, BallUnlockNeedsAFinishedRewardedVideo) {
    for (eng::ShowResult result : {eng::ShowResult::Finished, eng::ShowResult::Skipped, eng::ShowResult::Failed}) {
        TearDown();
        SetUp();
        OpenYard(result);
        auto* ball = Find<CanShowButton>();
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(Shown(ball->Button));
        EXPECT_TRUE(Shown(ball->ButtonPoint));
        ball->ClickButton();
        EXPECT_TRUE(Shown(ball->UnLockPanel));
        ball->WatchVideoAds();
        Run(3.0);
        // Unlike the drag button's video, a skipped or failed one here leaves the value at 0 and
        // the panel open, so another try is possible.
        const bool finished = result == eng::ShowResult::Finished;
        EXPECT_EQ(eng::Prefs::GetInt(yard::kHaveBuyBall, 0), finished ? 1 : 0) << static_cast<int>(result);
        EXPECT_EQ(Shown(ball->UnLockPanel), !finished);
    }
}

TEST_F(YardButtonsTest, WithoutAdsTheDragWorksAndOnlyTheUnlockedButtonsShow) {
    CanDragPlayer* drag = OpenYard(eng::ShowResult::Finished, /*videos=*/false);
    ASSERT_NE(drag, nullptr);
    // With no video to be had, the ball and reaction buttons, still locked, stay hidden, while the
    // drag passes over its lock and starts on the first press.
    EXPECT_FALSE(Shown(Find<CanShowButton>()->Button));
    EXPECT_FALSE(Shown(Find<CanShowReaction>()->Button));
    drag->ButtonPress(drag->Button.get(), true);
    EXPECT_TRUE(drag->IsDrag);
    EXPECT_FALSE(Shown(drag->UnLockPanel));
}

TEST_F(YardButtonsTest, PlayItemsHideAndShowTheActionRow) {
    CanDragPlayer* drag = OpenYard();
    ASSERT_NE(drag, nullptr);
    ASSERT_EQ(drag->ActionButtons.size(), 5u);
    auto shown = [&] {
        std::set<std::size_t> on;
        for (std::size_t i = 0; i < drag->ActionButtons.size(); ++i)
            if (Shown(drag->ActionButtons[i])) on.insert(i);
        return on;
    };
    const std::set<std::size_t> all{0, 1, 2, 3, 4};
    // Indexes count the row from 0. Item5 hides 0 to 3 and leaves 4, Item5_1 further down does the
    // reverse, and a name without a rule of its own hides all five, as Default does.
    for (auto [name, expected] : std::vector<std::pair<std::string, std::set<std::size_t>>>{
             {"Item1", {}}, {"Item4", {}}, {"Item5", {4}}, {"Default", {}}, {"anything", {}}}) {
        drag->ShowButton("");
        drag->HideButton(name);
        EXPECT_EQ(shown(), expected) << name;
        drag->ShowButton(name);
        EXPECT_EQ(shown(), all) << name;
    }
    drag->ShowButton("");
    drag->HideButton("Item5_1");
    EXPECT_EQ(shown(), (std::set<std::size_t>{0, 1, 2, 3}));
    drag->ShowProgerss();
    EXPECT_TRUE(Shown(drag->Progress));
    EXPECT_FLOAT_EQ(drag->ProgressFill->fillAmount, 1.0f);
    drag->SetProgress(0.25f);
    EXPECT_FLOAT_EQ(drag->ProgressFill->fillAmount, 0.25f);
    drag->HideProgerss();
    EXPECT_FALSE(Shown(drag->Progress));
}

// In the dog's yard every play item hides the row and brings it back when it ends.
TEST_F(YardButtonsTest, TheActionRowComesBackAfterEachPlayItem) {
    BuildSettings::Select("dog");
    // Without a ready video trick 4 plays at once; with one, its first press could start the video
    // instead, and no play item would hide the row.
    CanDragPlayer* drag = OpenYard(eng::ShowResult::Finished, /*videos=*/false);
    ASSERT_NE(drag, nullptr);
    UIOutDoor* yard = UIOutDoor::instance.get();
    for (const char* item : {"1", "2", "3", "4"}) {
        yard->ClickPlayerAni(item);
        Run(0.5);
        EXPECT_FALSE(Shown(drag->ActionButtons[0])) << item;
        // Waits as long as the item takes: it looks every half second, stops as soon as the row is
        // back and gives up after 120 * 0.5 = 60 s.
        for (int i = 0; i < 120 && !Shown(drag->ActionButtons[0]); ++i) Run(0.5);
        EXPECT_TRUE(Shown(drag->ActionButtons[0])) << "back after item " << item;
        EXPECT_FALSE(Shown(drag->Progress)) << item;
        Run(1.0);
    }
}

// The pet follows the pointer sideways and in depth, never in height, and
// stays inside the lawn; disabling ends the drag even if the pet was held.
TEST_F(YardButtonsTest, DragKeepsThePetsHeightAndStaysOnTheLawn) {
    CanDragPlayer* drag = OpenYard(eng::ShowResult::Finished, /*videos=*/false);
    ASSERT_NE(drag, nullptr);
    DragPlayerAni* follower = drag->DragPlayerSet.get();
    ASSERT_NE(follower, nullptr);
    eng::Transform* pet = follower->Player.get();
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 start = pet->position();
    const glm::vec2 onPet = glm::vec2(cam->WorldToScreenPoint(start));
    // The pointer has to be down on the pet before the follower is enabled, because enabling it
    // starts the drag from there.
    eng::ScriptedInput::MouseDown(onPet);
    engine->Step();
    follower->SetEnabled(true);
    EXPECT_TRUE(follower->PlayerControl->IsDrag);
    // Far to one side and down the screen: held at a lawn edge, its depth inside the lawn.
    eng::ScriptedInput::MouseMove(onPet + glm::vec2(5000, -3000));
    for (int i = 0; i < 200; ++i) engine->Step();
    const float edge = pet->position().x;
    // Either edge will do, since which way screen right runs along x depends on the camera; the
    // check after the second move asks for the opposite one.
    EXPECT_TRUE(std::abs(edge - follower->MaxX) < 0.05f || std::abs(edge - follower->MinX) < 0.05f) << edge;
    EXPECT_NEAR(pet->position().y, start.y, 1e-4f);
    EXPECT_GE(pet->position().z, follower->MinZ - 1e-3f);
    EXPECT_LE(pet->position().z, follower->MaxZ + 1e-3f);
    EXPECT_GT(std::abs(pet->position().z - start.z), 0.5f);
    eng::ScriptedInput::MouseMove(onPet + glm::vec2(-9000, 9000));
    for (int i = 0; i < 200; ++i) engine->Step();
    // The sum of both limits minus the edge reached gives the other edge: with limits -2 and 3 and
    // the pet held at 3, -2 + 3 - 3 = -2.
    EXPECT_NEAR(pet->position().x, follower->MinX + follower->MaxX - edge, 0.05f) << "the other edge";
    EXPECT_NEAR(pet->position().y, start.y, 1e-4f);
    eng::ScriptedInput::MouseUp(onPet);
    follower->PlayerControl->IsDrag = true;  // set by someone else
    follower->SetEnabled(false);
    EXPECT_FALSE(follower->PlayerControl->IsDrag);
    // Leaving the yard ends a drag that is under way.
    follower->SetEnabled(true);
    // This disables CanDragPlayer and not the follower, which has to be switched off along with
    // it, or the pet would go on following the pointer.
    drag->SetEnabled(false);
    EXPECT_FALSE(follower->enabled());
}

TEST_F(YardButtonsTest, HitBallRewardPaysOnceAndDoublesForAFinishedVideo) {
    OpenYard();
    auto* hit = Find<CanShowReaction>();
    ASSERT_NE(hit, nullptr);
    const int coins = PlayerPrefsKey::GetGameCoins();
    hit->MoveStart();
    // 0.6 is past the small reward's mark but short of the big one's, so the small one's grey
    // cover goes and the big one's stays. The pay follows the same marks: 10 coins at 0.6, 20 at
    // 0.95 and nothing at 0.3.
    hit->SetRewardProgress(0.6f);
    EXPECT_FALSE(Shown(hit->SmallGray));
    EXPECT_TRUE(Shown(hit->BigGray));
    hit->ShowRewardEffect(0.6f, nullptr);
    hit->MoveItemEnd();
    EXPECT_EQ(hit->CoinNumber->text, "+ 10");
    EXPECT_TRUE(Shown(hit->PanelEffect));
    Run(5.2);
    EXPECT_TRUE(Shown(hit->PanelReward));
    hit->Cancel();
    hit->Cancel();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 10);

    hit->ShowRewardEffect(0.95f, nullptr);
    EXPECT_EQ(hit->CoinNumber->text, "+ 20");
    Run(5.2);
    hit->WatchTvForReward();
    Run(3.0);
    // The finished video doubles the big reward of 20 to 40, which is paid without a further press
    // and comes on top of the earlier 10. The Cancel after it adds nothing.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 10 + 40);
    EXPECT_FALSE(Shown(hit->PanelReward));
    hit->Cancel();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + 50) << "paid once";

    // Below the small reward nothing shows.
    hit->ShowRewardEffect(0.3f, nullptr);
    EXPECT_FALSE(Shown(hit->PanelEffect));
}

TEST_F(YardButtonsTest, ThemeItemSwitchesTheChristmasDressingAndItsFireworks) {
    OpenYard();
    auto* set = Find<ChristmasSet>();
    ASSERT_NE(set, nullptr);
    ReplacFurnitureReaction* theme = nullptr;
    // The theme item sits among the reactions of some collection, so all collections are walked,
    // inactive ones too, and the christmas flag picks it out. If several match, the last one found
    // is used.
    for (auto* c : eng::FindObjectsOfType<ReactionCollection>(true))
        for (auto& r : c->reactions)
            if (auto* f = dynamic_cast<ReplacFurnitureReaction*>(r.get()); f && f->christmas) theme = f;
    ASSERT_NE(theme, nullptr);
    auto* ball = Find<CanShowButton>();
    theme->ShowCurrentTagObj(ReplacFurnitureReaction::kSeasonalTheme);
    EXPECT_TRUE(set->IsInChris);
    EXPECT_TRUE(yard::Shown(set->ChrisItems));
    EXPECT_FALSE(yard::Shown(set->Road));
    EXPECT_TRUE(PlayerPrefsKey::IsInChristmas());
    EXPECT_TRUE(Shown(ball->ButtonFire));
    EXPECT_FALSE(Shown(ball->Button));
    const eng::MaterialPtr snowyTree = set->TreeRender[0]->sharedMaterial();
    EXPECT_EQ(snowyTree, set->ChrisTreeMaterial[0]);

    // Fireworks: six at most, the seventh does not advance the number.
    eng::Prefs::SetInt("FireWorkIndex", 15);
    // The first call uses 15 and wraps the number round to 1, the next five use 1 to 5 and leave
    // it at 6. The seventh finds six fireworks up and starts none, so 6 is kept.
    for (int i = 0; i < 7; ++i) set->ShowFireWork();
    engine->Step();
    EXPECT_EQ(set->FirePos->childCount(), 6);
    EXPECT_EQ(eng::Prefs::GetInt("FireWorkIndex", 0), 6) << "15, then 1 to 5";
    EXPECT_TRUE(PlayerPrefsKey::IsPlayFire());
    Run(3.5);
    EXPECT_FALSE(PlayerPrefsKey::IsPlayFire());

    theme->ShowCurrentTagObj(1);
    EXPECT_FALSE(set->IsInChris);
    EXPECT_TRUE(yard::Shown(set->Road));
    EXPECT_FALSE(PlayerPrefsKey::IsInChristmas());
    EXPECT_FALSE(Shown(ball->ButtonFire));
    EXPECT_EQ(set->TreeRender[0]->sharedMaterial(), set->TreeMaterial[0]);
    // Off again does nothing, even with the saved flag on.
    PlayerPrefsKey::SetIsInChristmas(true);
    // The dressing is already off here. A real switch to off would clear the saved flag, as the
    // theme item's did above, so finding it still on proves that the call changed nothing.
    set->ChangeState(false);
    EXPECT_TRUE(PlayerPrefsKey::IsInChristmas());
}

// Each edition's decorations land where its layout puts them: inside the
// yard camera's view, on the lawn and clear of one another; the layouts of
// two editions differ in the pieces their table moves.
TEST_F(YardButtonsTest, EachEditionsChristmasLayoutPlacesItsDecorationsInView) {
    struct Case {
        const char* edition;
        std::vector<glm::vec3> at;  // tree, snowman, lantern, snow box, in the world
    };
    std::vector<Case> cases{{"puppy", {}}, {"cat", {}}, {"basset", {}}, {"puppyandchick", {}}, {"parrot", {}}};
    for (Case& c : cases) {
        TearDown();
        BuildSettings::Select(c.edition);
        SetUp();
        OpenYard();
        auto* set = Find<ChristmasSet>();
        ASSERT_NE(set, nullptr) << c.edition;
        set->ChangeState(true);
        engine->Step();
        eng::Camera* cam = eng::Camera::main();
        for (eng::Transform* t : {set->ChristmasTree.get(), set->SnowMan.get(), set->Lantern.get(), set->SnowBox.get()}) {
            ASSERT_NE(t, nullptr);
            ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << c.edition << " " << t->gameObject()->name;
            const glm::vec3 p = t->position();
            c.at.push_back(p);
            EXPECT_NEAR(p.y - set->transform()->position().y, 0, 0.15) << c.edition << " " << t->gameObject()->name;
            // The point projected lies half a unit above the piece's foot. Its z has to be above
            // 0, in front of the camera, for x and y to mean a place on the screen.
            const glm::vec3 s3 = cam->WorldToScreenPoint(p + glm::vec3(0, 0.5f, 0));
            EXPECT_GT(s3.z, 0) << c.edition << " " << t->gameObject()->name;
            EXPECT_GT(s3.x, 0) << c.edition << " " << t->gameObject()->name;
            EXPECT_LT(s3.x, engine->config().width) << c.edition << " " << t->gameObject()->name;
            EXPECT_GT(s3.y, 0) << c.edition << " " << t->gameObject()->name;
            EXPECT_LT(s3.y, engine->config().height) << c.edition << " " << t->gameObject()->name;
        }
        for (std::size_t i = 0; i < c.at.size(); ++i)
            for (std::size_t j = i + 1; j < c.at.size(); ++j)
                // Farther apart than the tree's and the snowman's half widths (0.5 and 0.4).
                EXPECT_GT(glm::distance(glm::vec2(c.at[i].x, c.at[i].z), glm::vec2(c.at[j].x, c.at[j].z)), 0.9f)
                    << c.edition << ": pieces " << i << " and " << j << " stand apart";
    }
    // Compares a piece with the same piece of the first edition, the puppy's, and ignores shifts
    // up to 0.3. So moved(2, 3) asks whether the basset's snow box, piece 3 of case 2, stands
    // elsewhere. The ASSERTs in the loop end the test early if a piece is missing, so four
    // positions are there to index.
    auto moved = [&](int edition, int piece) { return glm::distance(cases[0].at[piece], cases[edition].at[piece]) > 0.3f; };
    EXPECT_TRUE(moved(1, 0)) << "the cat's tree";
    EXPECT_FALSE(moved(1, 1));
    EXPECT_TRUE(moved(2, 1) && moved(2, 3)) << "the basset's snowman and box";
    EXPECT_TRUE(moved(3, 0) && moved(3, 3)) << "the puppy-and-chick's tree and box";
    for (int piece = 0; piece < 4; ++piece) EXPECT_TRUE(moved(4, piece)) << "the parrot moves every piece";
}

}  // namespace
