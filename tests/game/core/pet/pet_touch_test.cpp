// Touches on the pet: part reactions, refusals, care gains, swipes, ground
// taps and strokes.
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/particle_system.h"
#include "engine/services/permissions.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

using Voice = RepeatStateMachine::RepeatStates;

// One tap and what it must cause. The clip index is a column of its own because it does not follow
// the part number evenly: parts 1 to 4 use the entry one below their number, while 7 and 8 use the
// entry equal to it. Entry 6 in between is the entering clip.
struct PartCase {
    const char* collider;
    glm::vec3 aim;  // from the collider's centre, so the ray meets it first
    int part;
    int clipIndex;  // into TouchActions
};

class PetTouch : public PetYardTest {};

TEST_F(PetTouch, EachBodyPartReactsWithItsClipEventsAndCare) {
    const PartCase cases[] = {
        {"Head", {0, 0.3f, -0.2f}, 1, 0},       {"Belly", {0.33f, -0.2f, -0.4f}, 2, 1},
        {"LeftFeet", {0, 0, -0.2f}, 3, 2},      {"RightFeet", {0, 0, -0.2f}, 4, 3},
        {"Head2", {0, 0, -0.14f}, 7, 7},        {"Belly2", {0, 0, -0.04f}, 8, 8},
    };
    Build(PlayerType::Puppy);
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.collider);
        WaitIdle();
        // Cleared after the wait, so whatever was raised while the last reaction ended is not
        // counted for this tap.
        events.clear();
        float happy = Happy();
        Tap(ScreenOf(c.collider, c.aim));
        // The pet is put back to its anchor before the reaction is announced.
        EXPECT_EQ(Only({"MoveCall", "TouchCall", "MoveComplete"}),
                  (std::vector<PetEvent>{{"MoveCall", 1}, {"TouchCall", c.part}}));
        EXPECT_EQ(Voice()->clip(), pet->TouchActions[size_t(c.clipIndex)]);
        EXPECT_EQ(Anim()->GetInteger("TouchType"), c.part);
        // Each tap adds 5 and happiness stops at 100, a limit that six taps in a row may reach.
        EXPECT_FLOAT_EQ(Happy(), std::min(100.0f, happy + 5));
    }
}

TEST_F(PetTouch, ASecondTapOnTheShownReactionRestartsItSilently) {
    Build(PlayerType::Puppy);
    glm::vec2 belly = ScreenOf("Belly", {0.33f, -0.2f, -0.4f});
    Tap(belly);
    // The second tap has to land while the belly reaction is the state on show. Before or after
    // it, the tap would be an ordinary touch with its own event and sound.
    WaitState("touchBelly");
    // Silenced by hand, so any sound found after the second tap must have been started by it.
    Voice()->Stop();
    events.clear();
    Tap(belly);
    EXPECT_EQ(Only({"MoveCall", "TouchCall"}), (std::vector<PetEvent>{{"MoveCall", 1}}));
    EXPECT_FALSE(Voice()->isPlaying());
}

TEST_F(PetTouch, ATouchDuringABigActionIsRefusedButStillCounts) {
    Build(PlayerType::Puppy);
    pet->ClickAniButton("3");
    WaitState("action3");
    // The refusal rests on this tag, so the test ends here if the action is not marked as a big
    // one.
    ASSERT_TRUE(Anim()->GetCurrentAnimatorStateInfo(0).IsTag("BigAction"));
    auto actionClip = Voice()->clip();
    events.clear();
    float happy = Happy();
    Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    EXPECT_TRUE(Only({"MoveCall", "TouchCall"}).empty());
    EXPECT_EQ(Voice()->clip(), actionClip);
    // Care is granted apart from the reaction: the tap raises no event and leaves the clip alone,
    // yet still earns its 5.
    EXPECT_FLOAT_EQ(Happy(), happy + 5);
}

TEST_F(PetTouch, CareGoesToTheNeedOfTheRoom) {
    struct Case {
        int roomNumber;
        float happy, intelligence;
    };
    // Room 0 feeds happiness, room 1 intelligence, and rooms 2 and 3 neither of the two. The gain
    // is compared as a plain difference, so the starting values must be 95 or lower, or the limit
    // at 100 would cut it short.
    for (Case c : {Case{0, 5, 0}, Case{1, 0, 5}, Case{2, 0, 0}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.roomNumber);
        TearDown();
        SetUp();
        Build(PlayerType::Puppy);
        // Written after Build, so the pet is built the same way for each row and nothing but the
        // room number varies.
        PlayerPrefsKey::CurrentRoomNumber = c.roomNumber;
        float happy = Happy(), intelligence = Intelligence();
        Tap(ScreenOf("Belly", {0.33f, -0.2f, -0.4f}));
        EXPECT_FLOAT_EQ(Happy() - happy, c.happy);
        EXPECT_FLOAT_EQ(Intelligence() - intelligence, c.intelligence);
    }
}

TEST_F(PetTouch, SwipesNeedMoreThanASixthOfTheWidth) {
    struct Case {
        float dx;
        int part;  // 0: nothing
    };
    Build(PlayerType::Puppy);
    // The screen is 480 wide, so a sixth is 80 pixels. Exactly 80 does nothing in either direction
    // and 81 is a swipe: to the left it counts as part 5, to the right as part 6.
    for (Case c : {Case{-100, 5}, Case{-81, 5}, Case{-80, 0}, Case{0, 0}, Case{80, 0}, Case{81, 6}, Case{100, 6}}) {
        SCOPED_TRACE(c.dx);
        WaitIdle();
        Voice()->Stop();
        events.clear();
        // High on the screen: the sky, away from the pet and the ground.
        Drag({240, 780}, {240 + c.dx, 780});
        auto touches = Only({"TouchCall"});
        if (c.part == 0) {
            EXPECT_TRUE(touches.empty());
            EXPECT_FALSE(Voice()->isPlaying());
        } else {
            EXPECT_EQ(touches, (std::vector<PetEvent>{{"TouchCall", c.part}}));
            // Swipes use the entry one below the part number, like the first four body parts.
            EXPECT_EQ(Voice()->clip(), pet->TouchActions[size_t(c.part - 1)]);
        }
    }
}

TEST_F(PetTouch, TouchesRightAfterAPromotionPanelClosedAreIgnored) {
    Build(PlayerType::Puppy);
    // After a panel that stopped the game (the Rate panel): game time lags real time.
    eng::Time::SetTimeScale(0);
    // The three seconds pull game time and real time apart. If the closing were noted in one clock
    // and checked against the other, the gap could make a panel closed just now look long gone.
    engine->RunSeconds(3);
    // Running again before the tap, so a halted game cannot be the reason why the pet stays still.
    eng::Time::SetTimeScale(1);
    PlayerPrefsKey::MarkPromotionClosed();
    float happy = Happy();
    Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    EXPECT_TRUE(Moves().empty());
    // This tap earns no care either, unlike one refused during a big action.
    EXPECT_FLOAT_EQ(Happy(), happy);
}

TEST_F(PetTouch, TouchesAreIgnoredWhileThePetIsDraggedOrMoved) {
    Build(PlayerType::Puppy);
    for (bool drag : {true, false}) {
        // One flag at a time, so each must block the tap without help from the other. Events add
        // up over both rounds and are checked once at the end.
        pet->IsDrag = drag;
        pet->IsMove = !drag;
        Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    }
    EXPECT_TRUE(Moves().empty());
}

TEST_F(PetTouch, AGroundTapInTheYardSendsThePetWalking) {
    Build(PlayerType::Puppy);
    glm::vec3 ground = InYard({1.5f, 0, -2.5f});
    Tap(ScreenOfWorld(ground));
    // Order matters: what the pet was doing is ended with -2 before the walk is announced with 0.
    EXPECT_EQ(Moves(), (std::vector<PetEvent>{{"MoveComplete", -2}, {"MoveCall", 0}}));
    // The point has gone from world to screen and back through a ray, hence the small tolerance.
    EXPECT_NEAR(pet->ClickPoint.x, ground.x, 0.02f);
    EXPECT_NEAR(pet->ClickPoint.z, ground.z, 0.02f);
    EXPECT_NEAR(pet->ClickPoint.y, 0.0f, 0.01f);
    // This flag is the request that the tree's IsCanMove condition reads. Without it the events
    // would be raised but the tree would see no walk to make.
    EXPECT_TRUE(pet->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove")->Value);
    ASSERT_TRUE(pet->ClickParticle);
    // The marker floats 0.1 above the tapped point, while ClickPoint itself lies on the ground.
    EXPECT_NEAR(pet->ClickParticle->transform()->position().y, 0.1f, 0.01f);
    EXPECT_TRUE(pet->ClickParticle->isPlaying());
}

TEST_F(PetTouch, AGroundTapMustStayWithinAFewPixels) {
    Build(PlayerType::Puppy);
    glm::vec2 p = ScreenOfWorld(InYard({1.5f, 0, -2.5f}));
    Drag(p, p + glm::vec2(4, 0));  // 480 x 0.00625 = 3 pixels
    // Four pixels are too many for a ground tap and far too few for a swipe, so the gesture has no
    // effect at all.
    EXPECT_TRUE(Moves().empty());
    EXPECT_FALSE(pet->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove")->Value);
}

TEST_F(PetTouch, TheSameGroundTapInTheLivingRoomDoesNothing) {
    // The same point is tapped as in the yard test, and the room given to Build is what differs.
    Build(PlayerType::Puppy, Room::LivingRoom);
    Tap(ScreenOfWorld(InYard({1.5f, 0, -2.5f})));
    EXPECT_TRUE(Moves().empty());
    EXPECT_FALSE(pet->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove")->Value);
}

// --- strokes --------------------------------------------------------------------

class PetStroke : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        // Granted before a test builds its pet, since the stroke test follows the repeat machine
        // from Idle to Pause and back.
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
    }
    eng::GameObject* Effect() const { return pet->SlipBodyEffect.get(); }
    // Needs a pet whose stroke effect is assigned. The dinosaur test fills both fields itself.
    float Rate() const { return pet->SlipBodyPar->emissionRate; }
    glm::vec2 Belly() { return ScreenOf("Belly", {0.33f, -0.2f, -0.4f}); }
};

TEST_F(PetStroke, AFingerHeldStillMakesNoStroke) {
    Build(PlayerType::Cat);
    eng::ScriptedInput::PointerDown(Belly());
    // Much longer than the hold used in the next test, which shows that time alone does not begin
    // a stroke.
    engine->RunSeconds(2);
    EXPECT_FALSE(Effect()->activeSelf());
    EXPECT_FALSE(Anim()->GetBool("Slip"));
}

TEST_F(PetStroke, MovingOverTheBodyStrokesAndTheRateFollowsTheSpeed) {
    Build(PlayerType::Cat);
    // Waiting for Idle first makes the later Pause a change caused by the stroke.
    engine->RunUntil([&] { return pet->repeatSet->currentState() == Voice::Idle; }, 300);
    glm::vec2 p = Belly();
    eng::ScriptedInput::PointerDown(p);
    engine->RunSeconds(0.55);
    // Still off after the hold, so the move that follows is what switches the effect on.
    EXPECT_FALSE(Effect()->activeSelf());
    // 4 px in a frame: past the 3 px a stroke needs, and fast.
    p.x += 4;
    eng::ScriptedInput::PointerMove(p);
    engine->Step();
    EXPECT_TRUE(Effect()->activeSelf());
    EXPECT_TRUE(Anim()->GetBool("Slip"));
    EXPECT_EQ(pet->repeatSet->currentState(), Voice::Pause);
    EXPECT_FLOAT_EQ(Rate(), 4);  // begins at 3, then this frame's fast move
    float happy = Happy();
    // 2 px a frame is 120 px/s: faster than width / 8, so every frame counts.
    for (int i = 0; i < 12; ++i) {
        p.y += 2;
        eng::ScriptedInput::PointerMove(p);
        engine->Step();
    }
    // One step up per fast frame would lead from 4 to 16 after twelve frames, but the rate stops
    // at 10, reached on the sixth.
    EXPECT_FLOAT_EQ(Rate(), 10);
    // Care is counted per stroking frame, 0.1 each, and goes on after the rate has reached its
    // limit: twelve frames give 1.2.
    EXPECT_NEAR(Happy(), happy + 12 * 0.1f, 1e-3f);
    // Resting: one step down per frame.
    engine->RunFrames(3);
    EXPECT_FLOAT_EQ(Rate(), 7);
    events.clear();
    eng::ScriptedInput::PointerUp(p);
    engine->Step();
    // A cat's release ends the stroke and nothing else.
    EXPECT_FALSE(Effect()->activeSelf());
    EXPECT_FALSE(Anim()->GetBool("Slip"));
    EXPECT_TRUE(Only({"TouchCall"}).empty());
    EXPECT_EQ(pet->repeatSet->currentState(), Voice::Idle);
}

TEST_F(PetStroke, TheDinosaurNeverStrokesButStillReacts) {
    Build(PlayerType::Dinosaur);
    // The dinosaur is handed an effect, switched off, so that a stroke begun by mistake would have
    // something visible to turn on.
    eng::GameObject* effect = eng::GameObject::Create("SlipEffect", pet->transform());
    pet->SlipBodyPar = effect->AddComponent<eng::ParticleSystem>();
    pet->SlipBodyEffect = effect;
    effect->SetActive(false);
    glm::vec2 p = Belly();
    eng::ScriptedInput::PointerDown(p);
    engine->RunSeconds(0.6);
    // Steps of 2 px a frame, the same speed that counted as stroking for the cat.
    for (int i = 0; i < 5; ++i) {
        p.x += 2;
        eng::ScriptedInput::PointerMove(p);
        engine->Step();
    }
    EXPECT_FALSE(effect->activeSelf());
    eng::ScriptedInput::PointerUp(p);
    engine->Step();
    // With no stroke to end, the release counts as a touch of the belly. The cat's release raised
    // no such event.
    EXPECT_EQ(Only({"TouchCall"}), (std::vector<PetEvent>{{"TouchCall", 2}}));
}

// --- kinds -----------------------------------------------------------------------

TEST_F(PetTouch, TheCatsSecondZonesAreSilentOthersPlayTheirEntries) {
    for (PlayerType kind : {PlayerType::Cat, PlayerType::Puppy}) {
        TearDown();
        SetUp();
        Build(kind);
        for (auto [zone, part] : {std::pair{"Head2", 7}, std::pair{"Belly2", 8}}) {
            SCOPED_TRACE(zone);
            WaitIdle();
            // Clears the sound of the round before, so that silence can be told from a clip still
            // running.
            Voice()->Stop();
            events.clear();
            pet->ClickPartsAni(part);
            // The event is the same for both kinds. The cat differs in its sound alone.
            EXPECT_EQ(Only({"TouchCall"}), (std::vector<PetEvent>{{"TouchCall", part}}));
            if (kind == PlayerType::Cat) {
                EXPECT_FALSE(Voice()->isPlaying());
            } else {
                EXPECT_EQ(Voice()->clip(), pet->TouchActions[size_t(part)]);
            }
        }
    }
}

TEST_F(PetTouch, EnteringRaisesMinusOneExceptInTheBathroom) {
    struct Case {
        Room room;
        bool enters;
        bool enterClip;
    };
    // Entering and its clip are separate matters: the yard has both, the kitchen raises the event
    // without the clip, and the bathroom has neither.
    for (Case c : {Case{Room::OutDoor, true, true}, Case{Room::KitchenRoom, true, false},
                   Case{Room::BathRoom, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.room));
        TearDown();
        SetUp();
        Build(PlayerType::Puppy, c.room);
        eng::GameObject* model = pet->gameObject();
        model->SetActive(false);
        engine->Step();
        Voice()->Stop();
        // Coming back on is what makes the pet enter. The voice was stopped just before, so a clip
        // heard now belongs to this entry.
        model->SetActive(true);
        engine->RunFrames(3);
        bool entered = !Only({"MoveComplete"}).empty();
        EXPECT_EQ(entered, c.enters);
        // Guards front(), which must not be called on the empty list the bathroom gives.
        if (c.enters) {
            EXPECT_EQ(Only({"MoveComplete"}).front(), (PetEvent{"MoveComplete", -1}));
        }
        // Both halves are needed, because a stopped voice may still hold the clip it played last.
        EXPECT_EQ(Voice()->isPlaying() && Voice()->clip() == pet->TouchActions[6], c.enterClip);
    }
}

}  // namespace
