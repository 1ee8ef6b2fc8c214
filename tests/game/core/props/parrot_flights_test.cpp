// The parrot's flights: the five action flights and the two idle flights.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/core/props/parrot_flights.h"
#include "tests/game/core/props/props_fixture.h"

namespace {

// n points one unit apart along x, a little above the ground.
std::vector<glm::vec3> Straight(int n, glm::vec3 from = {1, 0.5f, 1}) {
    std::vector<glm::vec3> out;
    for (int i = 0; i < n; ++i) out.push_back(from + glm::vec3(float(i), 0, 0));
    return out;
}

// Builds only the parrot with its idle flights. Each test adds the one action prop it needs, so an
// action sent without its prop shows what the others do on their own. Flights are checked through
// three things: the animator's flags, whether the pet is still being tweened, and its distance
// from the anchor.
class ParrotFlights : public PropsTest {
protected:
    void SetUp() override {
        PropsTest::SetUp();
        Build(PlayerType::Parrot);
        idle = pet->GetComponent<ParrotIdleMoveCall>();
        ASSERT_NE(idle, nullptr);
    }
    bool Bool(const char* name) const { return Anim()->GetBool(name); }
    ParrotIdleMoveCall* idle = nullptr;
};

TEST_F(ParrotFlights, ASecondPressDuringAFlightChangesNothing) {
    auto* two = AddProp<MoveParrotTwo>([&](MoveParrotTwo& p) { p.Path = Path(Straight(30)); });
    Send(2);
    engine->RunSeconds(1.5);
    // The handle is kept to compare with the one after the second press: a restarted flight would
    // have another tween, even if it looked the same.
    const eng::Tween flight = two->PlayerTween;
    const glm::vec3 at = PetAt();
    Send(2);
    EXPECT_TRUE(flight == two->PlayerTween);
    EXPECT_TRUE(flight.IsPlaying());
    // No frame runs between the two positions, so any difference could only come from the press
    // itself, such as a jump back to the start.
    EXPECT_LT(glm::distance(PetAt(), at), 1e-4f);
    EXPECT_TRUE(Bool("Action2_flying"));
}

TEST_F(ParrotFlights, FourStandsStillTwoSecondsThenWalksOnAtTwiceTheSpeed) {
    auto* four = AddProp<MoveParrotFour>([&](MoveParrotFour& p) {
        p.CurrentAniType = 4;
        p.Path = Path(Straight(32));
    });
    Send(4);
    ASSERT_TRUE(engine->RunUntil([&] { return Bool("Action4_walking"); }, 600));
    EXPECT_FALSE(Bool("Action4_flying"));
    const glm::vec3 stop = PetAt();
    // The stand is bracketed: after 1.9 s the pet has not moved, and 0.2 s later, at 2.1 s, the
    // walk is under way.
    engine->RunSeconds(1.9);
    EXPECT_LT(glm::distance(PetAt(), stop), 1e-4f);
    engine->RunSeconds(0.2);
    const glm::vec3 from = PetAt();
    engine->RunSeconds(0.5);
    // At two units a second, half a second covers 1 unit.
    EXPECT_NEAR(glm::distance(PetAt(), from), 1.0f, 0.1f);  // 1 unit/s, doubled
    ASSERT_TRUE(engine->RunUntil([&] { return !four->IsMove; }, 1200));
    EXPECT_LT(glm::distance(PetAt(), Anchor()), 1e-3f);
}

TEST_F(ParrotFlights, OneShowsTheLightningAndAnotherActionPutsItAway) {
    auto* one = AddProp<MoveParrotOne>([&](MoveParrotOne& p) {
        p.CurrentAniType = 1;
        p.MoveSpeed = 2;
        p.Path = Path(Straight(30));
        p.Effect = Item("Bolt");
        p.EffectCollision = Item("Strike");
    });
    Send(1);
    ASSERT_TRUE(engine->RunUntil([&] { return one->Effect->activeSelf(); }, 120));
    // Just past three seconds after the bolt appears, the strike must be showing too.
    engine->RunSeconds(3.05);
    EXPECT_TRUE(one->EffectCollision->activeSelf());
    // With the pet off its anchor, the last check shows that the stop itself puts it back.
    MovePetAway();
    // There is no prop for action 3 here, so the clearing away must be done by the prop of action
    // 1.
    Send(3);
    EXPECT_FALSE(one->Effect->activeSelf());
    EXPECT_FALSE(one->EffectCollision->activeSelf());
    EXPECT_FALSE(one->IsMove);
    EXPECT_LT(glm::distance(PetAt(), Anchor()), 1e-3f);
}

TEST_F(ParrotFlights, FiveFliesItsFourLegsToTheEndAndPlaysAgain) {
    auto* five = AddProp<MoveParrotFive>([&](MoveParrotFive& p) {
        p.CurrentAniType = 5;
        // The four paths are flown one after the other. CollisionPar2 belongs to a late part of
        // the chain, so waiting for it first shows that the legs before it were done.
        p.Path = Path({{1, 1, 1}, {2, 1, 1}});
        p.Path1 = Path({{2, 0, 1}});
        p.Path2 = Path({{1, 0, 0}});
        p.Path3 = Path({{0, 0, 0}});
        p.CollisionPar1 = Item("Splash");
        p.CollisionPar2 = Item("Dust");
    });
    Send(5);
    ASSERT_TRUE(engine->RunUntil([&] { return five->CollisionPar2->activeSelf(); }, 1200));
    ASSERT_TRUE(engine->RunUntil([&] { return !five->IsMove; }, 1200));
    EXPECT_FALSE(five->CollisionPar1->activeSelf());
    EXPECT_FALSE(Bool("Action5_walking"));
    // A second press works only if the first flight left its state fully reset, which is why it is
    // sent to the same prop.
    Send(5);
    EXPECT_TRUE(five->IsMove);  // a second time
    EXPECT_TRUE(Bool("Action5_flying"));
}

TEST_F(ParrotFlights, AStopOfFiveEndsItsChainOfLegs) {
    auto* five = AddProp<MoveParrotFive>([&](MoveParrotFive& p) {
        p.CurrentAniType = 5;
        p.Path = Path({{1, 1, 1}, {2, 1, 1}});
        // This leg is longer than in the test above, about 2.24 units from {2, 1, 1} instead of 1.
        p.Path1 = Path({{4, 0, 1}});
        p.Path2 = Path({{1, 0, 0}});
        p.Path3 = Path({{0, 0, 0}});
        p.CollisionPar1 = Item("Splash");
        p.CollisionPar2 = Item("Dust");
    });
    Send(5);
    ASSERT_TRUE(engine->RunUntil([&] { return five->CollisionPar1->activeSelf(); }, 1200));
    engine->RunSeconds(0.2);
    Send(kWalk);
    EXPECT_FALSE(five->CollisionPar1->activeSelf());
    EXPECT_FALSE(Tweening());
    // Gives a leg that was still chained to the stopped one enough time to show its effect or set
    // its flag.
    engine->RunSeconds(6);
    EXPECT_FALSE(five->CollisionPar2->activeSelf());
    EXPECT_FALSE(Bool("Action5_running"));
}

TEST_F(ParrotFlights, ATouchStopsAnIdleFlightAtOnce) {
    // The flight is started directly, without waiting for the idle animation to call it.
    idle->FlyCall();
    EXPECT_TRUE(Bool("Idle_Flying"));
    engine->RunSeconds(1.0);
    // The pet must really have left its anchor, or the check after the touch would prove nothing.
    EXPECT_GT(glm::distance(PetAt(), Anchor()), 0.1f);
    pet->TouchCall.Invoke(pet, 1);
    EXPECT_FALSE(Tweening());
    EXPECT_LT(glm::distance(PetAt(), Anchor()), 1e-3f);
    EXPECT_FALSE(Bool("Idle_Flying"));
    EXPECT_FALSE(Bool("Idle2_Glide"));
}

TEST_F(ParrotFlights, AnActionDuringAnIdleFlightLeavesItsFlightToTheActionsProp) {
    idle->FlyCall2();
    engine->RunSeconds(1.0);
    Send(1);
    // The idle flight gives up its own state at once but leaves the tween running for the action's
    // prop to replace.
    EXPECT_FALSE(idle->IsMove);
    EXPECT_TRUE(Tweening());  // no prop for action 1 here kills it
    EXPECT_FALSE(Bool("Idle2_Glide"));

    // A new idle flight starts over the tween left from above. A walk has no prop to take the
    // flight over, so this time the tween must be stopped.
    idle->FlyCall();
    engine->RunSeconds(0.7);
    Send(kWalk);
    EXPECT_FALSE(Tweening());
}

TEST_F(ParrotFlights, IdleFlightsEndAtTheAnchor) {
    idle->FlyCall();
    ASSERT_TRUE(engine->RunUntil([&] { return !idle->IsMove; }, 600));
    EXPECT_FALSE(Bool("Idle_Flying"));
    EXPECT_LT(glm::distance(PetAt(), Anchor()), 1e-3f);
}

TEST_F(ParrotFlights, AWalkEndsTheFlightSoNothingOfItShowsAfterwards) {
    auto* one = AddProp<MoveParrotOne>([&](MoveParrotOne& p) {
        p.CurrentAniType = 1;
        p.MoveSpeed = 1;
        p.Path = Path(Straight(30));
        p.Effect = Item("Bolt");
        p.EffectCollision = Item("Strike");
    });
    Send(1);
    engine->RunSeconds(0.3);  // before the first waypoint
    Send(kWalk);
    EXPECT_FALSE(one->IsMove);
    EXPECT_FALSE(one->PlayerTween.IsActive());
    // A walk leaves the pet where the flight was cut off, so the comparison is with this place and
    // not with the anchor.
    const glm::vec3 at = PetAt();
    engine->RunSeconds(5);
    EXPECT_FALSE(one->Effect->activeSelf());
    EXPECT_LT(glm::distance(PetAt(), at), 1e-4f);
}

}  // namespace
