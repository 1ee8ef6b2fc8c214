// The action props: each starts on its own code, ignores it while running,
// and ends on its timer or on the pet's next code.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/core/props/path_props.h"
#include "game/core/props/show_item_props.h"
#include "tests/game/core/props/props_fixture.h"
#include "tests/support/const_clip.h"

namespace {

// Sends action codes to props around a pet and checks whether the item shows, whether IsMove is
// set and where the pet stands. ShowItems builds a Mouse and covers props that show an item, play
// a clip or hold and place the pet; PathProps builds a Bird and gives its tests a shared
// three-point flight. A code starts a prop, and its timer or a later code ends it; depending on
// the prop and the code, the pet returns to the anchor or stays put. The pet is built before props
// are added, and times are chosen just past or well short of a prop's duration.
void ExpectNear(glm::vec3 a, glm::vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class ShowItems : public PropsTest {
protected:
    // The base sets up first, because Build needs the running engine.
    void SetUp() override {
        PropsTest::SetUp();
        Build(PlayerType::Mouse);
    }
};

TEST_F(ShowItems, ASecondPressKeepsTheFirstTimer) {
    auto* banana = AddProp<MoveBanana>([&](MoveBanana& p) {
        p.CurrentAniType = 1;
        p.MoveTime = 2;
        p.ChildItem = Item();
    });
    Send(1);
    EXPECT_TRUE(banana->IsMove);
    EXPECT_TRUE(banana->ChildItem->activeSelf());
    engine->RunSeconds(1.5);
    // Comes at 1.5 s of a 2 s run. The check falls at 2.1 s, past the first timer, whereas a timer
    // restarted here would run until 3.5 s.
    Send(1);
    engine->RunSeconds(0.6);
    EXPECT_FALSE(banana->ChildItem->activeSelf());
    EXPECT_FALSE(banana->IsMove);
}

TEST_F(ShowItems, CheeseStopsDifferentlyForAnotherActionAndForARoomEntry) {
    // CurrentAniType is left at the prop's default, which the sends below rely on being 4.
    auto* cheese = AddProp<MoveCheese>([&](MoveCheese& p) {
        p.ChildItem = Item("Cheese");
        p.ResetPos = eng::GameObject::Create("Spot")->transform();
        p.ResetPos->SetPosition({1.5f, 0, 0.5f});
    });
    Send(4);
    ExpectNear(PetAt(), {1.5f, 0, 0.5f});
    engine->RunSeconds(0.2);
    ExpectNear(PetAt(), {1.5f, 0, 0.5f});  // placed again after the action's first pose
    // Another action hides the cheese and takes the pet back to its anchor, without a step in
    // between.
    Send(2);
    EXPECT_FALSE(cheese->ChildItem->activeSelf());
    ExpectNear(PetAt(), Anchor());

    Send(4);
    // Entering a room hides the item as well but leaves the pet at the spot.
    Send(kEnterRoom);
    EXPECT_FALSE(cheese->ChildItem->activeSelf());
    ExpectNear(PetAt(), {1.5f, 0, 0.5f});  // not moved
    engine->RunSeconds(11);                 // the cancelled timer never resets it
    ExpectNear(PetAt(), {1.5f, 0, 0.5f});

    Send(4);
    // Just past the default run of about 10 s, which this time ends by its own timer and does
    // bring the pet home.
    engine->RunSeconds(10.1);
    EXPECT_FALSE(cheese->IsMove);
    ExpectNear(PetAt(), Anchor());
}

TEST_F(ShowItems, AppleStopsWithoutMovingThePetAndSmallBallsPlaceIt) {
    auto* apple = AddProp<MoveApple>([&](MoveApple& p) { p.ChildItem = Item("Apple"); });
    auto* balls = AddProp<MoveSmallBalls>([&](MoveSmallBalls& p) {
        p.CurrentAniType = 3;
        p.ChildItem = Item("Balls");
    });
    Send(4);
    // Moves the pet off the anchor, so that staying put and being put back can be told apart.
    MovePetAway();
    Send(5);
    EXPECT_FALSE(apple->ChildItem->activeSelf());
    EXPECT_GT(glm::distance(PetAt(), Anchor()), 1.0f);
    // The pet is still away from the apple's part of the test, so standing at the anchor
    // afterwards is the work of the small balls.
    Send(3);
    engine->RunSeconds(0.35);
    ExpectNear(PetAt(), Anchor());
    engine->RunSeconds(10);
    EXPECT_FALSE(balls->ChildItem->activeSelf());
}

TEST_F(ShowItems, RainStoppedDuringItsDelayNeverShows) {
    auto* rain = AddProp<MoveRain>([&](MoveRain& p) {
        p.CurrentAniType = 2;
        p.DelayTime = 1;
        p.MoveTime = 2;
        p.ChildItem = Item("Rain");
    });
    Send(2);
    engine->RunSeconds(0.5);
    Send(kStop);
    // Takes the time to 2.5 s, well past the 1 s delay, so a delay that had survived the stop
    // would have shown the rain.
    engine->RunSeconds(2);
    EXPECT_FALSE(rain->ChildItem->activeSelf());
    EXPECT_FALSE(rain->IsMove);

    Send(2);
    // A fresh run after the stop: shown at 1.1 s, once the delay is over, and hidden by 3.1 s,
    // past the 1 s delay plus the 2 s of MoveTime.
    engine->RunSeconds(1.1);
    EXPECT_TRUE(rain->ChildItem->activeSelf());
    engine->RunSeconds(2);
    EXPECT_FALSE(rain->ChildItem->activeSelf());
}

TEST_F(ShowItems, MirrorStoppedEarlyGoesAtOnceAndComesBackNew) {
    auto* mirror = AddProp<MoveMirror>([&](MoveMirror& p) {
        p.MirrorTemplate = "Props/Mirror";
        p.ChildItem = Item("Stand");
        p.ChildItem->transform()->SetPosition({1, 0, 1});
    });
    Send(4);
    ASSERT_TRUE(mirror->Mirror);
    // Kept as a raw pointer to recognise the first mirror later.
    eng::GameObject* first = mirror->Mirror.get();
    ExpectNear(first->transform()->position(), {1, 0, 1});
    EXPECT_EQ(first->transform()->parent(), mirror->transform());
    Send(kWalk);
    EXPECT_FALSE(mirror->Mirror);
    // Read before the next step, while the stopped mirror can still be looked at; after that the
    // pointer is merely compared.
    EXPECT_FALSE(first->activeSelf());
    engine->Step();
    Send(4);
    ASSERT_TRUE(mirror->Mirror);
    // The second run has to make a new mirror from the template and not show the old one again.
    EXPECT_NE(mirror->Mirror.get(), first);
    engine->RunSeconds(10.1);
    EXPECT_FALSE(mirror->Mirror);
    EXPECT_FALSE(mirror->IsMove);
}

TEST_F(ShowItems, ItemAudioPlaysItsClipAfterTheWaitUnlessStopped) {
    auto clip = ConstClip(0.1f, 22050);
    auto* audio = AddProp<MoveItemAudio>([&](MoveItemAudio& p) {
        p.MoveTime = 1;
        p.Clip = clip;
    });
    Send(2);
    engine->RunSeconds(0.5);
    // Another code at 0.5 s cancels the wait. A second later, at 1.5 s, the clip would have been
    // on the voice if the 1 s wait had gone on.
    Send(3);
    engine->RunSeconds(1);
    EXPECT_NE(Voice()->clip(), clip);
    Send(2);
    engine->RunSeconds(1.05);
    // The same clip object has to be on the pet's voice, not merely a clip of equal content.
    EXPECT_EQ(Voice()->clip(), clip);
    EXPECT_FALSE(audio->IsMove);
}

TEST_F(ShowItems, HoldAndPlace) {
    auto* hold = AddProp<MovePlayer>([&](MovePlayer& p) { p.MoveTime = 1; });
    AddProp<MovePos>([&](MovePos& p) { p.CurrentAniType = 3; });
    Send(2);
    MovePetAway();
    Send(kEnterRoom);  // stops without the reset
    EXPECT_FALSE(hold->IsMove);
    EXPECT_GT(glm::distance(PetAt(), Anchor()), 1.0f);
    // The pet is still away from home here, so its return at 1.05 s shows that the timer's end
    // does the reset which the room entry left out.
    Send(2);
    engine->RunSeconds(1.05);
    ExpectNear(PetAt(), Anchor());
    MovePetAway();
    Send(3);
    // No step since the send: this prop places the pet at once.
    ExpectNear(PetAt(), Anchor());
}

// --- paths -----------------------------------------------------------------------------

class PathProps : public PropsTest {
protected:
    // Builds the pet before the prop, and replaces no base setup. The flight takes 2 s, so the
    // tests that stop it at 0.8 s catch it under way.
    void SetUp() override {
        PropsTest::SetUp();
        Build(PlayerType::Bird);
        bird = AddProp<MoveBird>([&](MoveBird& p) {
            p.MoveTime = 2;
            p.Path = Path({{1, 0, 1}, {2, 1, 2}, {3, 0, 1}});
        });
    }
    MoveBird* bird = nullptr;
};

TEST_F(PathProps, AWalkStopsTheFlightWhereThePetIs) {
    Send(2);
    engine->RunSeconds(0.8);
    const glm::vec3 at = PetAt();
    // Shows that the pet has really left the anchor; otherwise standing still after the stop would
    // prove nothing.
    EXPECT_GT(glm::distance(at, Anchor()), 0.3f);
    Send(kWalk);
    engine->RunSeconds(0.5);
    ExpectNear(PetAt(), at);
    EXPECT_FALSE(bird->IsMove);
    // The tween has to be gone too, or it could go on moving the pet after the prop has stopped.
    EXPECT_FALSE(Tweening());
}

TEST_F(PathProps, AnotherActionSnapsThePetHomeAndADragStopsItInPlace) {
    Send(2);
    engine->RunSeconds(0.8);
    Send(3);
    // Checked straight after the send: the pet is put home in one go and doesn't fly back.
    ExpectNear(PetAt(), Anchor());
    EXPECT_FALSE(Tweening());

    Send(2);
    engine->RunSeconds(0.8);
    const glm::vec3 at = PetAt();
    Drag();
    engine->RunSeconds(0.3);
    ExpectNear(PetAt(), at);
    EXPECT_FALSE(bird->IsMove);
}

TEST_F(PathProps, TheEndOfThePathPutsThePetBackIdle) {
    Send(2);
    Send(2);  // ignored while flying
    engine->RunSeconds(2.1);
    EXPECT_FALSE(bird->IsMove);
    ExpectNear(PetAt(), Anchor());
}

TEST_F(PathProps, ASecondEntryRestartsTheEntranceFromWhereThePetIs) {
    AddProp<MoveBirdPrologue>([&](MoveBirdPrologue& p) {
        p.MoveTime = 2;
        p.Path = Path({{-2, 2, 1}, {-1, 1, 0}, {0, 0, 0}});
    });
    Send(kEnterRoom);
    engine->RunSeconds(0.7);
    const glm::vec3 midway = PetAt();
    // Unlike the unicorn's entrance below, this one accepts its code while it is running and
    // begins anew.
    Send(kEnterRoom);
    engine->Step();
    // The new path starts at the pet's place, not at its old start.
    EXPECT_LT(glm::distance(PetAt(), midway), 0.2f);
    // Tilts the pet by 0.5 rad so the upright check has something to correct: left as it is, the
    // dot product would be cos 0.5, about 0.88, and not 1.
    pet->transform()->SetRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0)));
    engine->RunSeconds(2.1);
    ExpectNear(PetAt(), Anchor());
    EXPECT_NEAR(glm::dot(pet->transform()->up(), glm::vec3(0, 1, 0)), 1.0f, 1e-4f);  // upright
    // The pet's tree has to be running again when the entrance is over.
    EXPECT_TRUE(pet->PlayerTree->enabled());
}

TEST_F(PathProps, TheUnicornEntranceStartsAtItsPoseAndEndsOnItsTimer) {
    // Shares the pet's parent, so the local position set here can be compared directly with the
    // pet's local position.
    eng::Transform* start = eng::GameObject::Create("Start", pet->transform()->parent())->transform();
    start->SetLocalPosition({-3, 0, 2});
    auto* entrance = AddProp<MoveUnicornPrologue>([&](MoveUnicornPrologue& p) {
        p.playerControl = pet;
        p.MoveTime = 1;
        p.StartPos = start;
        p.Path = Path({{-1, 0, 1}, {0, 0, 0}});
    });
    Send(kEnterRoom);
    ExpectNear(pet->transform()->localPosition(), {-3, 0, 2});
    Send(kEnterRoom);  // ignored while running
    engine->RunSeconds(1.2);
    EXPECT_FALSE(entrance->IsMove);
    ExpectNear(PetAt(), Anchor());
}

TEST_F(PropsTest, AUnicornHoldsItsProloguePoseUntilTheEntranceEnds) {
    // Uses PropsTest itself, because the setup of ShowItems would already have built a Mouse.
    Build(PlayerType::Unicorn);
    AddProp<MoveUnicornPrologue>([&](MoveUnicornPrologue& p) {
        p.playerControl = pet;
        p.MoveTime = 1;
        p.Path = Path({{-1, 0, 1}, {0, 0, 0}});
    });
    // The pose is held before a code is sent, so it doesn't depend on the entrance having started.
    EXPECT_TRUE(Anim()->GetBool("Prologue"));
    Send(kEnterRoom);
    engine->RunSeconds(1.2);
    EXPECT_FALSE(Anim()->GetBool("Prologue"));
}

// --- finding the pet -------------------------------------------------------------------

TEST_F(ShowItems, APropFollowsItsRoomsPetAndTheNextOneAfterARebuild) {
    // Two rooms, each a root with its own pet; the prop sits in the second.
    eng::GameObject* roomB = nullptr;
    eng::GameObject* model = nullptr;
    PlayerAniController* petB = nullptr;
    MoveApple* apple = nullptr;
    eng::BuildBatch([&] {
        roomB = eng::GameObject::Create("RoomB");
        roomB->transform()->SetPosition({50, 0, 0});
        model = eng::Instantiate("Pet/OutDoor", roomB->transform());
        petB = model->GetComponentInChildren<PlayerAniController>(true);
        // The prop hangs under the room and not under the model, so it outlives the model's
        // destruction further down. Its playerControl is left for it to find.
        apple = eng::GameObject::Create("Apple", roomB->transform())->AddComponent<MoveApple>();
        apple->ChildItem = Item();
        apple->ChildItem->transform()->SetParent(roomB->transform());
    });
    engine->Step();
    EXPECT_EQ(apple->playerControl.get(), petB);
    Send(4);  // the first room's pet
    EXPECT_FALSE(apple->IsMove);
    // Send goes to the first room's pet, so the second pet's event is raised by hand.
    petB->MoveComplete.Invoke(petB, 4);
    EXPECT_TRUE(apple->IsMove);
    // Ends this run, so that IsMove being true at the end can come from nothing but the new pet's
    // event.
    petB->MoveComplete.Invoke(petB, kEnterRoom);

    // The model swap destroys the pet and builds another in its place.
    eng::Destroy(model);
    engine->Step();
    eng::GameObject* again = eng::Instantiate("Pet/OutDoor", roomB->transform());
    engine->Step();
    engine->Step();
    PlayerAniController* petC = again->GetComponentInChildren<PlayerAniController>();
    // The prop has to have dropped the destroyed pet and taken up the new one by itself; the test
    // doesn't assign it.
    EXPECT_EQ(apple->playerControl.get(), petC);
    petC->MoveComplete.Invoke(petC, 4);
    EXPECT_TRUE(apple->IsMove);
}

}  // namespace
