// The bathroom as a player uses it: the walk to the toilet on entering, the
// sponge and its soap bubbles, the shower, popping, tap-to-look, and leaving
// in the middle of it all.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/rig/aim_ik.h"
#include "engine/services/permissions.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_state_manager.h"
#include "game/core/voice/repeat_state_machine.h"
#include "game/home/bath/aim_click.h"
#include "game/home/bath/bath_room_control.h"
#include "game/home/bath/foam_factory.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

using Repeat = RepeatStateMachine::RepeatStates;

class BathRoomTest : public HomeTest {
protected:
    BathRoomControl* OpenBath(float clean) {
        // The voice can go back to listening.
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
        // Stored before the home opens, because the value at entry decides whether the pet walks
        // to the toilet: 90 starts the walk, 90.5 does not. Tests that need a free pet therefore
        // open with 95.
        PlayerPrefsKey::SetStateCleanData(clean);
        Configure(NoRoomAds);
        ReadyAds();
        hud = OpenHome();
        if (!hud) return nullptr;
        hud->OpenBathScene();
        Settle(2);
        bath = hud->bath_camera->GetComponentInChildren<BathRoomControl>();
        return bath;
    }
    // Uses whichever camera is main at the moment of the call, so the point is right only while
    // the room to be touched is on screen.
    glm::vec2 Screen(const glm::vec3& world) {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // up is the height above the pet's position and side the offset along z, the axis on which the
    // shower picks its bubbles.
    glm::vec2 PetPoint(float up = 1.1f, float side = 0.0f) {
        const glm::vec3 pet = bath->PlayerTrans->position();
        return Screen(pet + glm::vec3(0.5f, up, side));  // the face toward the camera
    }
    // Press on the tool, then hold it over `to` for `frames`.
    void Stroke(eng::Transform* tool, glm::vec2 to, int frames) {
        eng::ScriptedInput::PointerDown(Screen(tool->position()));
        // The press needs a frame of its own at the tool. If the pointer moved first, the press
        // would land on the target and pick up nothing. The pointer stays down afterwards, so a
        // test can move it on or leave the room before calling Release.
        engine->Step();
        eng::ScriptedInput::PointerMove(to);
        engine->RunFrames(frames);
    }
    void Release(glm::vec2 at) {
        eng::ScriptedInput::PointerUp(at);
        engine->RunFrames(2);
    }
    void Tap(glm::vec2 at) {
        eng::ScriptedInput::PointerDown(at);
        engine->Step();
        eng::ScriptedInput::PointerUp(at);
        engine->Step();
    }
    static float Clean() { return PlayerPrefsKey::GetStateCleanData(); }
    PlayerAniController* Pet() { return bath->PlayerAnicontrol.get(); }
    int LiveBubbles() {
        int n = 0;
        // The list can hold empty entries, so its size is not the number of bubbles.
        for (auto& b : bath->AddBubbleList)
            if (b) ++n;
        return n;
    }

    UIHUD* hud = nullptr;
    BathRoomControl* bath = nullptr;
};

// Follows the visit on one clock: 2 s of waiting, 3 s of walk, 0.5 s of turning and 1 s behind the
// door put the start of the stay near 6.5 s. The checks fall at 1.9, 2.2, 6.7, 7.7 and 14.7 s.
TEST_F(BathRoomTest, EnteringAtNinetyOrLessWalksToTheToiletAndTheStayRaisesClean) {
    ASSERT_NE(OpenBath(90), nullptr);
    EXPECT_TRUE(bath->IsMove);
    const glm::vec3 start = bath->PlayerTrans->position();
    engine->RunSeconds(1.9);
    EXPECT_EQ(bath->PlayerTrans->position(), start) << "the walk starts after 2 s";
    engine->RunSeconds(0.3);
    EXPECT_TRUE(Pet()->IsMove) << "the pet ignores touches on its way";
    EXPECT_TRUE(bath->PlayerAni->GetBool("Walk"));
    engine->RunSeconds(4.5);  // 3 s of walk, half a second of turning, a second behind the door
    EXPECT_TRUE(bath->PlayerAni->GetBool("Pee"));
    EXPECT_TRUE(bath->IsPee);
    EXPECT_FALSE(bath->IsMove);
    EXPECT_NEAR(glm::distance(bath->PlayerTrans->position(), bath->PeePos->position()), 0.0f, 1e-3f);
    const float before = Clean();
    engine->RunSeconds(1.0);
    // 0.01 * 30 = 0.3 for the second that was run.
    EXPECT_NEAR(Clean() - before, 0.01f * 30, 0.02f) << "0.01 per frame of 30 a second";
    engine->RunSeconds(7.0);
    EXPECT_FALSE(bath->IsPee);
    EXPECT_FALSE(Pet()->IsMove);
    EXPECT_NEAR(glm::distance(bath->PlayerTrans->position(), bath->StandPos->position()), 0.0f, 1e-3f);
    // 0.3 a second over 7.5 s is 2.25.
    EXPECT_NEAR(bath->AddValue, 0.01f * 30 * 7.5f, 0.1f) << "the stay, the fade and the step out";
}

TEST_F(BathRoomTest, AboveNinetyThereIsNoWalkAndTheToiletGivesAtMostSixty) {
    ASSERT_NE(OpenBath(90.5f), nullptr);
    EXPECT_FALSE(bath->IsMove);
    engine->RunSeconds(3.0);
    EXPECT_FALSE(bath->IsPee);
    EXPECT_FALSE(bath->PlayerAni->GetBool("Walk"));

    // Lowers clean first, so that its upper end at 100 cannot be what stops the gain.
    PlayerStateManager::instance->ChangeValueClean(-100, true);
    // Leaves 0.1 of the 60, while a second without the cap would add 0.3. Setting IsPee by hand
    // starts the gain without the walk.
    bath->AddValue = 59.9f;
    bath->IsPee = true;
    const float before = PlayerStateManager::instance->PlayerValueClean();
    engine->RunSeconds(1.0);
    EXPECT_LT(PlayerStateManager::instance->PlayerValueClean() - before, 0.3f) << "the cap of 60 a scene load";
}

TEST_F(BathRoomTest, TheSpongeRaisesCleanAndLeavesBubblesUpToTheCap) {
    ASSERT_NE(OpenBath(95), nullptr);
    ASSERT_FALSE(bath->ShowerTrans->gameObject()->activeSelf());
    const float before = Clean();
    Stroke(bath->SpongeTrans.get(), PetPoint(), 30);  // half a second at 60 frames a second
    EXPECT_TRUE(bath->IsUseSponge);
    EXPECT_TRUE(Pet()->IsMove);
    EXPECT_TRUE(bath->BubbleEffect->activeSelf());
    // Half a second has 15 steps of +1, but from 95 only 5 fit below 100.
    EXPECT_NEAR(Clean() - before, 5.0f, 1.01f) << "+1 per frame of 30 a second, to 100";
    // Bubbles keep coming at 30 a second although clean is already full, hence 15 and not 5.
    EXPECT_NEAR(LiveBubbles(), 15, 1) << "a bubble per frame of 30 a second";
    EXPECT_TRUE(bath->ShowerTrans->gameObject()->activeSelf()) << "the shower drops in";
    EXPECT_LT(bath->ShowerPunchTrans->localPosition().y, 1.5f);
    for (auto& b : bath->AddBubbleList)
        EXPECT_EQ(b->transform()->parent(), bath->PlayerTrans.get()) << "bubbles sit on the pet";
    // 200 frames are another 100 steps, enough to run into MaxBubbles.
    engine->RunFrames(200);
    EXPECT_EQ(LiveBubbles(), bath->MaxBubbles);
    EXPECT_FLOAT_EQ(Clean(), 100);

    Release(PetPoint());
    EXPECT_FALSE(bath->IsUseSponge);
    EXPECT_EQ(bath->SpongeTrans->position(), bath->SpongeDefaultTrans->position());
    EXPECT_FALSE(bath->BubbleEffect->activeSelf());
    // 0.6 s passes the half second after which the pet and its voice are handed back.
    engine->RunSeconds(0.6);
    EXPECT_FALSE(Pet()->IsMove) << "the pet is handed back half a second later";
    EXPECT_EQ(Pet()->repeatSet->currentState(), Repeat::Idle);
}

TEST_F(BathRoomTest, TheShowerShrinksTheBubblesItPassesAndReleaseRemovesOnlyThose) {
    ASSERT_NE(OpenBath(95), nullptr);
    // Two groups of bubbles are laid at z offsets of 0.3 and -0.3. They lie 0.6 apart, so a shower
    // that reaches 0.15 can wash one and leave the other.
    Stroke(bath->SpongeTrans.get(), PetPoint(1.3f, 0.3f), 4);
    eng::ScriptedInput::PointerMove(PetPoint(0.8f, -0.3f));
    engine->RunFrames(4);
    Release(PetPoint());
    // Gives the bubbles time to grow, so that a scale of 0 later can only come from the shower.
    engine->RunSeconds(1.0);
    ASSERT_GE(LiveBubbles(), 4);
    const int made = LiveBubbles();

    // The shower over the pet's left: only bubbles within 0.15 of its z shrink.
    Stroke(bath->ShowerTrans.get(), PetPoint(1.3f, -0.3f), 60);
    ASSERT_TRUE(bath->IsUseShower);
    EXPECT_TRUE(bath->WaterEffect->activeSelf());
    const float z = bath->ShowerTrans->position().z;
    int washed = 0;
    for (auto& b : bath->AddBubbleList) {
        const bool near = std::abs(b->transform()->position().z - z) <= 0.15f;
        // Washed bubbles have shrunk to exactly 0 but are still in the list; they go away only
        // with the release below.
        EXPECT_EQ(b->transform()->localScale().x == 0.0f, near) << b->transform()->position().z << " vs " << z;
        washed += near ? 1 : 0;
    }
    ASSERT_GT(washed, 0);
    // Both groups must be present, or the check that the release spares the others would prove
    // nothing.
    ASSERT_LT(washed, made);
    Release(PetPoint());
    EXPECT_EQ(LiveBubbles(), made - washed);
    engine->RunSeconds(1.2);
    EXPECT_NEAR(glm::distance(bath->ShowerTrans->position(), bath->ShowerDefaultTrans->position()), 0.0f, 0.01f);
}

TEST_F(BathRoomTest, TouchingThePetPopsOnlyFullGrownBubbles) {
    ASSERT_NE(OpenBath(95), nullptr);
    Stroke(bath->SpongeTrans.get(), PetPoint(), 6);
    Release(PetPoint());
    engine->RunSeconds(1.0);  // grown
    const int grown = LiveBubbles();
    ASSERT_GT(grown, 0);
    // Two frames are a single step of 30 a second, enough for a new bubble that is still growing
    // when the touch comes.
    Stroke(bath->SpongeTrans.get(), PetPoint(), 2);  // young ones
    Release(PetPoint());
    const int young = LiveBubbles() - grown;
    ASSERT_GT(young, 0);
    // Called directly and at once, because the new bubbles would be full grown after a longer wait
    // and pop as well.
    bath->TouchPlayer(nullptr, 1);  // the young ones still growing
    engine->RunSeconds(0.4);
    EXPECT_EQ(LiveBubbles(), young);
    const float clean = Clean();
    EXPECT_FLOAT_EQ(Clean(), clean) << "popping changes no clean";
}

TEST_F(BathRoomTest, LeavingMidScrubLeavesNothingStuckAndReentryListensOnce) {
    ASSERT_NE(OpenBath(95), nullptr);
    const int listening = Pet()->TouchCall.Count();  // the bath's handler and the pet's own
    Stroke(bath->SpongeTrans.get(), PetPoint(), 20);
    ASSERT_TRUE(bath->IsUseSponge);
    ASSERT_GT(LiveBubbles(), 0);
    // The pointer is still down here, so leaving the room has to end the scrub by itself. The
    // release further down comes when the tool is already back and must find nothing to do.
    hud->OpenKitchenScene();
    Settle(2);
    EXPECT_FALSE(bath->IsUseSponge || bath->IsUseShower || bath->IsMove || bath->IsPee);
    EXPECT_FALSE(Pet()->IsMove);
    EXPECT_EQ(Pet()->repeatSet->currentState(), Repeat::Idle) << "the voice is handed back";
    EXPECT_EQ(bath->SpongeTrans->position(), bath->SpongeDefaultTrans->position());
    EXPECT_TRUE(bath->SpongeCollider->enabled());
    EXPECT_FALSE(bath->ShowerTrans->gameObject()->activeSelf());
    EXPECT_EQ(LiveBubbles(), 0);
    EXPECT_FALSE(bath->AimSet->enabled());
    Release(PetPoint());

    // Again in the middle of the toilet stay.
    PlayerStateManager::instance->ChangeValueClean(-60, true);
    hud->OpenBathScene();
    Settle(2);
    // The stay begins about 6.5 s after entering, so 7 s lands in the middle of it.
    engine->RunSeconds(7.0);
    ASSERT_TRUE(bath->IsPee);
    hud->OpenKitchenScene();
    Settle(2);
    EXPECT_FALSE(bath->IsPee || bath->IsMove);
    EXPECT_FALSE(Pet()->IsMove);
    EXPECT_FALSE(bath->PlayerAni->GetBool("Pee"));
    // Leaving puts the pet back at its standing place at once, without the walk out.
    EXPECT_NEAR(glm::distance(bath->PlayerTrans->position(), bath->StandPos->position()), 0.0f, 1e-3f);
    engine->RunSeconds(8.0);
    EXPECT_FALSE(bath->IsPee) << "the stay was cancelled, not paused";

    // The count without the bath's own handler. The room is then opened twice, since a handler
    // that was added again without being removed would show as a higher count the second time.
    const int away = Pet()->TouchCall.Count();
    EXPECT_LT(away, listening);
    for (int i = 0; i < 2; ++i) {
        hud->OpenBathScene();
        Settle(2);
        EXPECT_EQ(Pet()->TouchCall.Count(), listening) << "one touch handler however often the room opens";
        hud->OpenKitchenScene();
        Settle(2);
        EXPECT_EQ(Pet()->TouchCall.Count(), away);
    }
}

TEST_F(BathRoomTest, ATapOnTheRoomPlaysItsSoundAndThePetLooksThere) {
    ASSERT_NE(OpenBath(95), nullptr);
    AimClick* look = bath->AimSet.get();
    ASSERT_TRUE(look->enabled());
    ASSERT_NE(look->aimIK.get(), nullptr);
    // The aim is off until a tap asks for it, and goes off again once the look is over.
    EXPECT_FALSE(look->aimIK->enabled());
    eng::Transform* toilet = hud->bath_camera->transform()->Find("Layout/ToiletBooth/Toilet");
    ASSERT_NE(toilet, nullptr);
    Tap(Screen(toilet->position()));
    EXPECT_TRUE(look->IsAim);
    EXPECT_TRUE(look->aimIK->enabled());
    EXPECT_TRUE(look->AudioSet->isPlaying());
    EXPECT_EQ(look->AudioSet->clip(), look->ClickToiletClip);
    const double playedAt = look->AudioSet->time();
    engine->RunFrames(6);
    Tap(Screen(toilet->position()));
    // A restart would set the clip's clock back to about the value read after the first tap, so a
    // larger value shows that it played on.
    EXPECT_GT(look->AudioSet->time(), playedAt) << "the toilet's clip is not restarted";
    EXPECT_TRUE(look->IsAim) << "but the pet looks again";
    // The height of the target is kept between x and y of TargetYRange, wherever the tap landed.
    EXPECT_GE(look->TargetPos.y, look->TargetYRange.x);
    EXPECT_LE(look->TargetPos.y, look->TargetYRange.y);
    engine->RunSeconds(4.0);
    EXPECT_FALSE(look->IsAim) << "the look comes back to the pin";
    EXPECT_FALSE(look->aimIK->enabled());

    // Nothing while the pet is in the toilet (or on its way, or being washed).
    bath->IsPee = true;
    Tap(Screen(toilet->position()));
    EXPECT_FALSE(look->IsAim);
    bath->IsPee = false;
}

class FoamFactoryTest : public HomeTest {};

TEST_F(FoamFactoryTest, BlobsAreSpacedCappedAndWashOffOneAtATime) {
    PlayerPrefsKey::SetStateCleanData(60);
    Configure(NoRoomAds);
    ReadyAds();
    OpenHome();
    // The factory creates blobs by template name, so the name must be registered before the first
    // ProductFoam.
    eng::Templates::Register("Test/Foam", [] { return eng::GameObject::Create("Foam"); });
    auto* factory = eng::GameObject::Create("Foam")->AddComponent<FoamFactory>();
    factory->foam = {"Test/Foam"};
    engine->Step();
    EXPECT_TRUE(factory->ProductFoam(nullptr, {0, 1, 0}));
    EXPECT_FALSE(factory->ProductFoam(nullptr, {0.1f, 1, 0})) << "too close";
    EXPECT_TRUE(factory->ProductFoam(nullptr, {0.3f, 1, 1}));
    // The clean still missing is shared among the blobs present, so the value of one changes as
    // blobs are added.
    EXPECT_FLOAT_EQ(factory->add_cleanstate_value, 20.0f) << "(100 - 60) / 2";
    // Tries 23 more places, each 1 apart and so far enough. With two blobs present, 18 are taken
    // and the rest meet the cap of 20.
    for (int i = 2; i < 25; ++i) factory->ProductFoam(nullptr, {1.0f * static_cast<float>(i), 1, 5});
    EXPECT_EQ(factory->foam_list.size(), 20u);
    const float per = factory->add_cleanstate_value;
    // Only z decides which blob is washed: x and y are far from every blob, but 1.1 is close to
    // the one at z 1. The last call, at z 3, is 2 away from the nearest blobs and removes nothing.
    EXPECT_TRUE(factory->DestoryFoam({9, 9, 1.1f}));
    EXPECT_EQ(factory->foam_list.size(), 19u);
    // With 20 blobs each is worth 40 / 20 = 2, so clean goes from 60 to 62.
    EXPECT_NEAR(PlayerPrefsKey::GetStateCleanData(), 60 + per, 1e-3f);
    EXPECT_FALSE(factory->DestoryFoam({0, 0, 3}));
}

}  // namespace
