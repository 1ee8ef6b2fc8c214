// The head-star run and the action buttons.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/pet/player_sound_control.h"
#include "scenes/pet_model.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

// Drives a puppy through taps on its head and watches ClickHeadEffect, the star. The tests vary
// the number of taps and the pauses between them, then run the clock to either side of the
// one-second delay.
class PetHeadStar : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        Build(PlayerType::Puppy);
        // Needs the built model, so it comes after Build(). The screen point is worked out once
        // and used for every head tap.
        head = ScreenOf("Head", {0, 0.3f, -0.2f});
    }
    eng::GameObject* Star() const { return pet->ClickHeadEffect.get(); }
    // Head taps `gap` seconds apart (release to release).
    void Taps(int count, float gap) {
        for (int i = 0; i < count; ++i) {
            // Tap() itself takes up the last two frames of the gap, so they are subtracted: for
            // 1.5 s the clock runs about 1.467 s and the tap fills the rest. There is no wait
            // before the first tap, so with a count of 1 the gap has no effect.
            if (i > 0) engine->RunSeconds(gap - 2.0f / 60);
            Tap(head);
        }
    }
    bool StarSounded() const {
        // The clip is checked for null first; otherwise an empty voice would match an unset
        // HeadStarAudio.
        return Voice()->clip() && Voice()->clip() == GetSound()->HeadStarAudio && Voice()->isPlaying();
    }
    PlayerSoundControl* GetSound() const { return pet->GetComponent<PlayerSoundControl>(); }

    glm::vec2 head;
};

TEST_F(PetHeadStar, SixQuickHeadTapsShowTheStarASecondLater) {
    Taps(6, 1.5f);
    // The two waits bracket the delay: hidden 0.9 s after the last tap, shown at 1.05 s.
    engine->RunSeconds(0.9);
    EXPECT_FALSE(Star()->activeSelf());
    engine->RunSeconds(0.15);
    EXPECT_TRUE(Star()->activeSelf());
    EXPECT_TRUE(StarSounded());
    engine->Step();
    // One frame later the animator may still be blending, so headStar counts as either the current
    // or the next state.
    EXPECT_TRUE(InState("headStar") || Anim()->GetNextAnimatorStateInfo(0).IsName("headStar"));
    // The star does not end the run: a seventh tap shows it again.
    Star()->SetActive(false);
    Taps(1, 0);
    engine->RunSeconds(1.05);
    EXPECT_TRUE(Star()->activeSelf());
}

TEST_F(PetHeadStar, RunsThatShowNoStar) {
    struct Case {
        const char* what;
        // One entry fewer than there are taps. The second case has eight taps, but the one after
        // the 2.1 s gap begins a new run, which leaves runs of three and five, both short of six.
        std::vector<float> gaps;  // before each tap after the first
    };
    const Case cases[] = {
        {"five taps", {1.5f, 1.5f, 1.5f, 1.5f}},
        {"a 2.1 s gap starts over", {1.5f, 1.5f, 2.1f, 1.5f, 1.5f, 1.5f, 1.5f}},
        {"gaps of 2.1 s", {2.1f, 2.1f, 2.1f, 2.1f, 2.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives every case a fresh yard with no taps counted. The framework's own SetUp and
        // TearDown still surround the test, so the calls stay paired.
        TearDown();
        SetUp();
        Tap(head);
        for (float gap : c.gaps) {
            engine->RunSeconds(gap - 2.0f / 60);
            Tap(head);
        }
        // Longer than the one-second delay, so a star that was merely late would be caught.
        engine->RunSeconds(1.5);
        EXPECT_FALSE(Star()->activeSelf());
    }
}

TEST_F(PetHeadStar, ABellyTapWithinTheSecondCancelsTheStar) {
    Taps(6, 1.5f);
    // Lands inside the second between the sixth tap and the star, while the star is still pending.
    engine->RunSeconds(0.3);
    Tap(ScreenOf("Belly", {0.33f, -0.2f, -0.4f}));
    engine->RunSeconds(1.5);
    EXPECT_FALSE(Star()->activeSelf());
}

TEST_F(PetHeadStar, TheRunAfterAResetNeedsSixTapsAgain) {
    Taps(3, 1.5f);
    // With the two frames of the next tap this makes 2.1 s from release to release, the gap that
    // starts a run over.
    engine->RunSeconds(2.1 - 2.0 / 60);
    Taps(6, 1.5f);  // the first of these starts the count at 0 again
    engine->RunSeconds(1.05);
    EXPECT_TRUE(Star()->activeSelf());
}

// --- actions ----------------------------------------------------------------------

class PetActions : public PetYardTest {};

TEST_F(PetActions, EventsOfAnActionByKind) {
    struct Case {
        PlayerType kind;
        const char* action;
        std::vector<PetEvent> expected;  // within 0.3 s of the press
        float gain;
    };
    using E = std::vector<PetEvent>;
    const Case cases[] = {
        {PlayerType::Puppy, "1", E{{"MoveCall", -1}, {"MoveComplete", 1}, {"MoveCall", 1}}, 5},
        {PlayerType::Cat, "4", E{{"MoveCall", -1}, {"MoveComplete", 4}, {"MoveCall", 1}}, 5},
        // The mouse stays where its action took it.
        {PlayerType::Mouse, "1", E{{"MoveCall", -1}, {"MoveComplete", 1}}, 5},
        // The yard's play items play these kinds' actions: the item's start
        // puts the pet at its anchor (MoveCall 1, before this log hears the
        // MoveComplete); action 5 earns only the lightning's 5.
        {PlayerType::Dog, "5", E{{"MoveCall", -1}, {"MoveComplete", 5}}, 5},
        {PlayerType::Dog, "3", E{{"MoveCall", -1}, {"MoveCall", 1}, {"MoveComplete", 3}}, 5},
        {PlayerType::Unicorn, "2", E{{"MoveCall", -1}, {"MoveCall", 1}, {"MoveComplete", 2}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PetKindName(c.kind)) + " " + c.action);
        TearDown();
        SetUp();
        Build(c.kind);
        // Read right before the press, after Build(), so the difference taken later covers only
        // the action.
        float happy = Happy();
        float pressed = eng::Time::time();
        pet->ClickAniButton(c.action);
        engine->RunSeconds(0.3);
        auto got = Only({"MoveCall", "MoveComplete"});
        EXPECT_EQ(got, c.expected);
        // For the dog and the unicorn the yard's items do the playing, so the pet's own voice,
        // animator and return time are not checked.
        bool animated = c.kind != PlayerType::Dog && c.kind != PlayerType::Unicorn;
        // Only the puppy and the cat get here; their third event is the return to the anchor,
        // about 0.15 s after the press. The size test also keeps got[2] in range when an event is
        // missing.
        if (got.size() == 3 && animated) {
            EXPECT_NEAR(got[2].time - pressed, 0.15f, 0.02f);
        }
        EXPECT_FLOAT_EQ(Happy() - happy, c.gain);
        if (animated) {
            // Action names count from 1 and the clips from 0: action "4" plays BigActions[3].
            EXPECT_EQ(Voice()->clip(), pet->BigActions[size_t(std::stoi(c.action) - 1)]);
            EXPECT_EQ(Anim()->GetInteger("ActionType"), std::stoi(c.action));
        }
    }
}

TEST_F(PetActions, TheAnchorTakesThePetBackExceptTheMouse) {
    for (PlayerType kind : {PlayerType::Puppy, PlayerType::Mouse}) {
        TearDown();
        SetUp();
        Build(kind);
        // Moved off the anchor first, or a pet that returned could not be told from one that
        // stayed.
        pet->transform()->SetPosition({2, 0, 1});
        pet->ClickAniButton("1");
        engine->RunSeconds(0.3);
        glm::vec3 at = pet->transform()->position();
        if (kind == PlayerType::Mouse) {
            EXPECT_EQ(at, glm::vec3(2, 0, 1));
        } else {
            EXPECT_EQ(at, pet->PlayerPos->position());
        }
    }
}

TEST_F(PetActions, TheSameActionPressedAgainDoesNotRestart) {
    Build(PlayerType::Puppy);
    pet->ClickAniButton("2");
    WaitState("action2");
    engine->RunSeconds(0.2);  // past the first press's return to the anchor
    // The voice is silenced and the log cleared before the second press, so any sound or event
    // found afterwards comes from that press.
    Voice()->Stop();
    pet->BlendShapes->SetBlendShapeWeight(18, 100);  // a sleep clip shut the eyes
    float happy = Happy();
    events.clear();
    pet->ClickAniButton("2");
    EXPECT_FLOAT_EQ(pet->BlendShapes->GetBlendShapeWeight(18), 0);  // the eyes open all the same
    engine->RunSeconds(0.3);
    // The second press still raises MoveCall -1, but neither MoveComplete nor the return to the
    // anchor follows, and no happiness is earned.
    EXPECT_EQ(Only({"MoveCall", "MoveComplete"}), (std::vector<PetEvent>{{"MoveCall", -1}}));
    EXPECT_FALSE(Voice()->isPlaying());
    EXPECT_FLOAT_EQ(Happy(), happy);
}

TEST_F(PetActions, ACatRestartsOnlyOutsideTheSameBigAction) {
    Build(PlayerType::Cat);
    pet->ClickAniButton("3");
    WaitState("action3");
    events.clear();
    pet->ClickAniButton("3");
    // Checked without running a frame, because an accepted press raises MoveComplete inside
    // ClickAniButton(). The log is then still free of it, so the next check sees action 4 alone.
    EXPECT_EQ(Only({"MoveComplete"}).size(), 0u);
    // Another action interrupts the big one for a cat.
    pet->ClickAniButton("4");
    EXPECT_EQ(Only({"MoveComplete"}), (std::vector<PetEvent>{{"MoveComplete", 4}}));
    WaitState("action4");
}

TEST_F(PetActions, ActionsAreRefusedWhileThePetEnters) {
    Build(PlayerType::Puppy);
    eng::GameObject* model = pet->gameObject();
    // Hiding and showing the model plays its entrance again. The ASSERT below makes sure that the
    // pet really is entering when the button is pressed.
    model->SetActive(false);
    model->SetActive(true);
    engine->RunFrames(3);
    ASSERT_TRUE(Anim()->GetCurrentAnimatorStateInfo(0).IsTag("EnterGame"));
    events.clear();
    pet->ClickAniButton("1");
    EXPECT_TRUE(Moves().empty());
}

TEST_F(PetActions, ActionsThatDoNotExistPlayNothing) {
    Build(PlayerType::Puppy);
    pet->BigActions.resize(2);  // fewer clips than actions
    // "0" and "6" lie just outside actions 1 to 5. "2x" needs the whole name to be checked, as
    // std::stoi alone would read it as 2.
    for (const char* name : {"0", "6", "-1", "abc", "", "2x"}) {
        SCOPED_TRACE(name);
        events.clear();
        // A new capture for each name, so that one name's message cannot satisfy the check for the
        // next.
        eng::LogCapture log;
        pet->ClickAniButton(name);
        EXPECT_TRUE(Moves().empty());
        EXPECT_TRUE(log.Contains("no action"));
    }
    Voice()->Stop();
    pet->ClickAniButton("4");  // an action without its clip still runs, silently
    EXPECT_EQ(Only({"MoveComplete"}), (std::vector<PetEvent>{{"MoveComplete", 4}}));
    EXPECT_FALSE(Voice()->isPlaying());
}

TEST_F(PetActions, AnActionCancelsAWalkAndMarksTheTree) {
    Build(PlayerType::Puppy);
    auto* move = pet->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove");
    auto* action = pet->PlayerTree->GetVariable<eng::SharedBool>("IsAction");
    // Both flags start at the opposite of what is expected, so the press has to write each of
    // them.
    move->Value = true;
    action->Value = false;
    pet->ClickAniButton("1");
    EXPECT_FALSE(move->Value);
    EXPECT_TRUE(action->Value);
}

TEST_F(PetActions, TheOperationsPropsCallRaiseTheirCodes) {
    Build(PlayerType::Puppy);
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<PetEvent> expected;
    };
    // The order of the rows matters: "drag ends" undoes the drag begun in the row before it, and
    // IsDrag is checked after the loop.
    const Case cases[] = {
        {"StopAction", [&] { pet->StopAction(); }, {{"MoveComplete", -3}}},
        {"IkCall", [&] { pet->IkCall(); }, {{"MoveComplete", -2}}},
        {"drag begins", [&] { pet->SetDragState(true); }, {{"DragEvent", 1}}},
        {"drag ends", [&] { pet->SetDragState(false); }, {}},
        {"ResetPlayerIdlePos", [&] { pet->ResetPlayerIdlePos(); }, {{"MoveCall", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Voice()->Play();
        c.call();
        EXPECT_EQ(Moves(), c.expected);
    }
    EXPECT_FALSE(pet->IsDrag);
    // StopAction and IkCall silence the voice.
    pet->PlayAudio(pet->TouchActions[0], true, false);
    // A clip was started just before, so the silence that follows is the work of IkCall().
    pet->IkCall();
    EXPECT_FALSE(Voice()->isPlaying());
}

TEST_F(PetActions, TheBallIsPutBackOrHidden) {
    Build(PlayerType::Puppy);
    eng::GameObject* ball = pet->Ball.get();
    ASSERT_NE(ball, nullptr);
    // Cleared before each of the two calls, because both ResetBall() and HideBall() have to set it
    // again.
    PlayerPrefsKey::HaveMoveBall = false;
    pet->ResetBall();
    EXPECT_TRUE(ball->activeSelf());
    EXPECT_EQ(ball->transform()->localPosition(), glm::vec3(1.8f, 1.5f, -6.0f));
    EXPECT_TRUE(PlayerPrefsKey::HaveMoveBall);
    PlayerPrefsKey::HaveMoveBall = false;
    pet->HideBall();
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_TRUE(PlayerPrefsKey::HaveMoveBall);
}

}  // namespace
