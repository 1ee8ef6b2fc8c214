// The walk scene's HUD in its own scene: getting into and out of machines
// with their ad unlock, fire and flight rules, the ride and balls with and
// without ads, pause, and every way of leaving for the home.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/touch_controls.h"
#include "game/walk/flow/ui_machine_control.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/vehicle.h"
#include "game/walk/machines/drive_button.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/rides/ride_hooks.h"
#include "engine/physics3d/rigidbody.h"
#include "game/walk/damage/mesh_deformer.h"
#include "game/walk/damage/vehicle_damage_effect.h"
#include "tests/support/simulated_ads_fixture.h"

namespace {

using eng::GameObject;

// A machine that counts its hooks and may be in the air.
class CountingMachine : public MachineControl {
    PG_COMPONENT(CountingMachine, MachineControl)
public:
    // Counters for the enter and exit hooks, and a switch for the ground check, so that a test can
    // put the machine in the air without flying it.
    int enters = 0, exits = 0;
    bool onGround = true;
    void EnterCar() override { ++enters; }
    void ExitCar() override { ++exits; }
    bool IsOnGround() const override { return onGround; }
};

// Runs the HUD in the real WalkScene, with an ads service only where a test asks for one. The
// helpers look up the HUD, the walker and the machines anew on each call, because loading a scene
// or restarting the engine replaces those objects.
class WalkHudTest : public SimulatedAdsTest {
protected:
    void StartWalk(bool withAds) {
        // The ads service is up and has finished its first loads before the scene is loaded, so
        // the HUD finds ads ready from its first frame.
        if (withAds) {
            InstallAds();
            ReadyAds();
        }
        LoadScene("WalkScene");
        engine->RunFrames(3);
        ASSERT_TRUE(UIWalkScene::Instance);
    }
    static UIWalkScene* Hud() { return UIWalkScene::Instance.get(); }
    static PlayerMove* Walker() { return Hud()->PlayerSet.get(); }
    static MachineControl* Machine(const char* name) {
        return GameObject::Find(name)->GetComponent<MachineControl>();
    }
    static CountingMachine* Counting(MachineControl::MachineType type) {
        // The object carries no vehicle, body or saved unlock; the HUD has only the type and the
        // hooks to go by.
        auto* m = GameObject::Create("TestMachine")->AddComponent<CountingMachine>();
        m->CurrentType = type;
        return m;
    }
    // An unset pointer counts as hidden. activeSelf looks at the object's own switch and not at
    // whether its parents are active.
    static bool Shown(const eng::Ptr<GameObject>& go) { return go && go->activeSelf(); }
    // Pumps the ads and runs frames until `done`, at most ~3 s.
    bool Until(const std::function<bool()>& done) {
        // Each pass moves the provider on by 0.1 s, so 180 frames cover 18 s of ad time in about 3
        // s of game time. Without ads only the frames run.
        for (int i = 0; i < 180; ++i) {
            if (done()) return true;
            if (ads) ads->Pump(0.1);
            engine->Step();
        }
        // Asked once more, since the last step may be the one that met the condition.
        return done();
    }
};

TEST_F(WalkHudTest, TheExitDrawLeavesThroughAnInterstitialOrAtOnce) {
    struct Case {
        const char* name;
        bool withAds;
        // The draw is passed in, not left to chance, so each branch can be forced. Only the value
        // 1 asks for an interstitial.
        int draw;
        eng::InterstitialShowOutcome show;
        int interstitials;
    };
    const auto closed = eng::InterstitialShowOutcome::Closed;
    const Case cases[] = {
        {"draw 1: the interstitial, then home", true, 1, closed, 1},
        {"draw 1, the interstitial fails: home anyway", true, 1, eng::InterstitialShowOutcome::FailedToShow, 1},
        {"draw 0: home at once", true, 0, closed, 0},
        {"draw 2: home at once", true, 2, closed, 0},
        {"draw 1 without an ads service: home at once", false, 1, closed, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh engine: the one before it has already left for GameScene and may
        // have counted an interstitial.
        RestartEngine(false);
        if (c.withAds) {
            InstallAds();
            // Set before the first loads run. With no video ready, a video cannot be shown in the
            // interstitial's place.
            Configure([&](auto& cfg) {
                cfg.interstitialShow = c.show;
                cfg.videoReady = false;
            });
            ReadyAds();
        }
        LoadScene("WalkScene");
        engine->Step();
        Hud()->ExitWith(c.draw);
        EXPECT_TRUE(RunUntilScene("GameScene", 200)) << c.name;
        if (ads) {
            EXPECT_EQ(ads->Stats().interstitialShows, c.interstitials) << c.name;
        }
    }
}

TEST_F(WalkHudTest, LeavingFromThePausedLandscapeSceneReturnsHomeInPortraitAfterHalfASecond) {
    StartWalk(false);
    eng::Screen::TurnDevice(eng::ScreenOrientation::LandscapeLeft);
    engine->Step();
    ASSERT_GT(eng::Screen::width(), eng::Screen::height());
    Hud()->PauseGame();
    // The time scale is not tied to a scene, so leaving has to set it back to 1 or the home scene
    // would start frozen.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(Hud()->PausePanel));
    EXPECT_FALSE(eng::TouchControls::enabled());

    Hud()->ExitGame();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_LT(eng::Screen::width(), eng::Screen::height());
    // The screen turns at once but the scene change waits half a second: after 0.4 s the walk is
    // still active, and the home must follow within 30 more frames.
    engine->RunSeconds(0.4);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "WalkScene");
    EXPECT_TRUE(RunUntilScene("GameScene", 30));
    EXPECT_LT(eng::Screen::width(), eng::Screen::height());
    EXPECT_TRUE(eng::TouchControls::enabled());
}

TEST_F(WalkHudTest, AVideoMachineAsksForAnAdUntilOneIsWatchedToTheEnd) {
    StartWalk(true);
    MachineControl* digger = Machine("Excavator");
    Configure([](auto& cfg) { cfg.rewardedShow = eng::RewardedShowOutcome::ClosedWithoutReward; });
    // ShowEnterButton makes the machine the one in reach, and EnterCar then acts on whichever
    // machine that is. The two calls stand for walking up to it and pressing the button.
    Hud()->ShowEnterButton(digger);
    Hud()->EnterCar();
    EXPECT_TRUE(Shown(Hud()->AdsPanel));
    EXPECT_FALSE(Walker()->IsInCar);

    // Closed before its end: nothing saved, the panel stays.
    Hud()->WatchAds();
    // Both conditions are needed: the overlay is also hidden before the ad opens, and the count
    // alone does not tell that the ad has been closed again.
    Until([&] { return ads->Stats().rewardedShows == 1 && !ads->Overlay().visible; });
    engine->RunFrames(3);
    EXPECT_TRUE(Shown(Hud()->AdsPanel));
    // The unlock is stored under the machine's object name, with 1 for unlocked and 0 as the
    // default when nothing is stored.
    EXPECT_EQ(eng::Prefs::GetInt("Excavator", 0), 0);

    Configure([](auto& cfg) { cfg.rewardedShow = eng::RewardedShowOutcome::ClosedWithReward; });
    // The first show used up the loaded ad, so the next one has to be ready before the button is
    // pressed again.
    ASSERT_TRUE(Until([&] { return MobileAdsManager::Instance->IsRewardedAdReady(); }));
    Hud()->WatchAds();
    // The reward itself completes the entry; there is no second press on the enter button.
    ASSERT_TRUE(Until([&] { return Walker()->IsInCar; }));
    EXPECT_FALSE(Shown(Hud()->AdsPanel));
    EXPECT_TRUE(Shown(Hud()->GetOffButton));
    EXPECT_EQ(eng::Prefs::GetInt("Excavator", 0), 1);

    // Unlocked for good: out and in again without the panel.
    Hud()->GetOffCar();
    EXPECT_FALSE(Walker()->IsInCar);
    Hud()->ShowEnterButton(digger);
    Hud()->EnterCar();
    EXPECT_FALSE(Shown(Hud()->AdsPanel));
    EXPECT_TRUE(Walker()->IsInCar);
}

TEST_F(WalkHudTest, ALockedMachineShowsThePanelEvenWithNoAdAndEntryRunsTheHookOnce) {
    StartWalk(false);
    Hud()->ShowEnterButton(Machine("Excavator"));
    Hud()->EnterCar();
    EXPECT_TRUE(Shown(Hud()->AdsPanel));
    Hud()->WatchAds();  // no ads service: nothing
    EXPECT_TRUE(Shown(Hud()->AdsPanel));
    Hud()->HideAdsPanel();

    // A SpecialCar is entered without the ads panel, unlike the Excavator above, so the enter hook
    // runs within EnterCar.
    CountingMachine* m = Counting(MachineControl::MachineType::SpecialCar);
    Hud()->ShowEnterButton(m);
    Hud()->EnterCar();
    EXPECT_EQ(m->enters, 1);
    EXPECT_EQ(Hud()->UIMachineSet->machineControl.get(), m);
    EXPECT_FALSE(Walker()->IsCanControl) << "hidden while driving";
    Hud()->GetOffCar();
    EXPECT_EQ(m->exits, 1);
    // An ordinary exit forgets the machine in the HUD and in the stick router alike, so stick
    // input no longer reaches the machine left behind.
    EXPECT_FALSE(Hud()->machineTemp);
    EXPECT_FALSE(Hud()->UIMachineSet->machineControl);
}

TEST_F(WalkHudTest, ABurningCarIsRepairedByAFinishedVideoAndThenDrivesLikeTheOthers) {
    StartWalk(true);
    MachineControl* burnt = Machine("BurntCar");
    // The car is already burning when the scene loads, so no crash is needed first.
    ASSERT_TRUE(burnt->IsOnFire());
    Hud()->ShowEnterButton(burnt);
    Hud()->EnterCar();
    EXPECT_TRUE(Shown(Hud()->RepairPanel));
    EXPECT_FALSE(Walker()->IsInCar);
    Hud()->RepairCar();
    // RepairCar only starts the ad. The fire goes out once the video has finished, which takes
    // several frames.
    ASSERT_TRUE(Until([&] { return !burnt->IsOnFire(); }));
    EXPECT_FALSE(Shown(Hud()->RepairPanel));
    // A repair does not put the pet in the car, unlike an unlock. The car is still the one in
    // reach, so the next EnterCar works without another ShowEnterButton.
    EXPECT_FALSE(Walker()->IsInCar);
    EXPECT_EQ(ads->Stats().videoShows, 1) << "the repair tries the video first";
    EXPECT_FALSE(burnt->GetComponent<VehicleDamageEffect>()->fire) << "the flames are gone";

    Hud()->EnterCar();
    ASSERT_TRUE(Walker()->IsInCar);
    auto* input = Hud()->GetComponent<InputSystem>();
    // Mobile input makes the car listen to the on-screen pedals, which the Throttle and
    // ThrottleRelease calls below stand for.
    input->inputType = InputSystem::InputType::Mobile;
    const glm::vec3 start = burnt->transform()->position();
    input->Throttle();
    engine->RunSeconds(2.0);
    input->ThrottleRelease();
    EXPECT_GT(glm::distance(burnt->transform()->position(), start), 3.0f) << "two seconds of throttle move it";
}

// The horn button sounds the horn of whatever machine is driven, held down
// from press to release; it stands on the driving panel, which the
// helicopter (no horn) does not show.
TEST_F(WalkHudTest, TheHornButtonSoundsEveryMachineWithAHornWhileHeld) {
    // Stored before the scene loads, so that the Excavator can be entered like the other machines,
    // without its ads panel.
    eng::Prefs::SetInt("Excavator", 1);
    StartWalk(false);
    eng::Transform* found = Hud()->GetComponent<InputSystem>()->CarPanel->transform()->Find("HornButton");
    ASSERT_TRUE(found);
    GameObject* button = found->gameObject();
    auto* horn = button->GetComponent<DriveButton>();
    EXPECT_FALSE(button->activeInHierarchy()) << "on foot";
    // A horn is kept in one of two places. With a VehicleAudio the source must be playing and also
    // hold the horn clip; otherwise the horn source of eng::Vehicle is asked. A machine with
    // neither counts as silent.
    auto sounding = [](MachineControl* m) {
        if (auto* audio = m->GetComponent<walk::VehicleAudio>())
            return audio->hornSource->isPlaying() && audio->hornSource->clip() == audio->horn;
        auto* vehicle = m->GetComponent<eng::Vehicle>();
        return vehicle && vehicle->horn->isPlaying();
    };
    for (const char* name : {"Car", "FireTruck", "DumpTruck", "Excavator"}) {
        SCOPED_TRACE(name);
        MachineControl* m = Machine(name);
        Hud()->ShowEnterButton(m);
        Hud()->EnterCar();
        ASSERT_TRUE(Walker()->IsInCar);
        engine->RunFrames(1);
        EXPECT_TRUE(button->activeInHierarchy());
        horn->Press();
        engine->RunFrames(2);
        EXPECT_TRUE(sounding(m));
        horn->Release();
        engine->RunFrames(2);
        EXPECT_FALSE(sounding(m));
        // The pet has to be out before the next pass, since the HUD handles one machine at a time.
        Hud()->GetOffCar();
    }
    Hud()->ShowEnterButton(Machine("Helicopter"));
    Hud()->EnterCar();
    EXPECT_FALSE(button->activeInHierarchy()) << "the helicopter has no horn";
}

TEST_F(WalkHudTest, AFlyingHelicopterKeepsThePetAndAWaterLandingEjectsIt) {
    StartWalk(false);
    // A CountingMachine takes the place of the scene's helicopter, so the ground check can be
    // switched by hand and the exit hook counted.
    CountingMachine* heli = Counting(MachineControl::MachineType::Helicopter);
    Hud()->ShowEnterButton(heli);
    Hud()->EnterCar();
    ASSERT_TRUE(Walker()->IsInCar);
    heli->onGround = false;
    // The request is refused as a whole while the machine is off the ground: the pet, the button
    // and the hook count all stay as they were.
    Hud()->GetOffCar();
    EXPECT_TRUE(Walker()->IsInCar);
    EXPECT_TRUE(Shown(Hud()->GetOffButton));
    EXPECT_EQ(heli->exits, 0);

    // Down in the water: out beside it, the machine still remembered, no exit hook.
    Hud()->GetOffCarWater();
    EXPECT_FALSE(Walker()->IsInCar);
    EXPECT_TRUE(Walker()->IsCanControl);
    EXPECT_FALSE(Shown(Hud()->GetOffButton));
    EXPECT_EQ(Hud()->machineTemp.get(), heli);
    EXPECT_EQ(Hud()->UIMachineSet->machineControl.get(), heli);
    EXPECT_EQ(heli->exits, 0);
}

TEST_F(WalkHudTest, WithNoAdReadyTheRideAndTheBallAreFreeAndNothingIsSaved) {
    StartWalk(false);
    auto* ride = GameObject::Find("FerrisWheel")->GetComponent<ThemeEnterControl>();
    Hud()->ShowEnterWheel(ride);
    Hud()->EnterWheel();
    EXPECT_TRUE(ride->IsRiding());
    EXPECT_TRUE(Shown(Hud()->ExitWhellButton));
    EXPECT_FALSE(Walker()->IsCanControl);
    Hud()->GetOffWheel();
    engine->RunSeconds(1.2);  // the pet is back a second after leaving
    EXPECT_FALSE(ride->IsRiding());
    EXPECT_TRUE(Walker()->IsCanControl);

    auto* ball = GameObject::Find("BasketBall")->GetComponent<BallControl>();
    Hud()->ShowPickBall(ball);
    Hud()->PickBall();
    EXPECT_TRUE(ball->IsHeld());
    EXPECT_TRUE(Shown(Hud()->ThrowButton));
    Hud()->ThrowBall();
    EXPECT_FALSE(ball->IsHeld());
    // A free turn must not be stored as an unlock, or the ride would stay open once ads are
    // available. HasKey is stricter than reading the value, as even a stored 0 would fail.
    for (const char* key : {"ActionWheel", "ActionBasket", "ActionSoccer"})
        EXPECT_FALSE(eng::Prefs::HasKey(key)) << key;
}

TEST_F(WalkHudTest, PausingWhileDrivingAndResumingKeepsTheWalkerStickOff) {
    StartWalk(false);
    Hud()->ShowEnterButton(GameObject::Find("Car")->GetComponent<MachineControl>());
    Hud()->EnterCar();
    ASSERT_TRUE(Walker()->IsInCar);
    Hud()->PauseGame();
    // Resuming must not simply switch the touch controls on: while the pet drives, the walker's
    // stick stays off, and it comes back on getting out.
    Hud()->ResumeGame();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(eng::TouchControls::enabled());
    Hud()->GetOffCar();
    EXPECT_TRUE(eng::TouchControls::enabled());
}

TEST_F(WalkHudTest, ARideUnlockPaidAfterThePetWalkedAwayIsKeptAndStartsNothing) {
    StartWalk(true);
    auto* ride = GameObject::Find("FerrisWheel")->GetComponent<ThemeEnterControl>();
    Hud()->ShowEnterWheel(ride);
    Hud()->EnterWheel();
    // With an ad ready the wheel asks for one, whereas it is free when there is none.
    ASSERT_TRUE(Shown(Hud()->AdsPanel));
    Hud()->WatchAds();
    Hud()->HideEnterWheel();  // out of the ride's reach while the ad plays
    // The reward arrives when no ride is in reach any more. The unlock was paid for and has to be
    // saved, but starting the ride now would seize a pet that is somewhere else.
    ASSERT_TRUE(Until([] { return eng::Prefs::GetInt("ActionWheel", 0) == 1; }));
    EXPECT_FALSE(ride->IsRiding());
    EXPECT_FALSE(Shown(Hud()->ExitWhellButton));
    EXPECT_FALSE(Shown(Hud()->AdsPanel));
}

TEST_F(WalkHudTest, AMachinesReachShowsTheGetInButtonWhileThePetIsInIt) {
    StartWalk(false);
    Walker()->transform()->SetPosition({17.5f, 0.05f, 2});  // beside the excavator
    // The pet is moved by hand, so a few frames must pass before the physics reports it inside the
    // machine's reach. The same holds for leaving it.
    engine->RunFrames(5);
    EXPECT_TRUE(Shown(Hud()->CarButton));
    EXPECT_EQ(Hud()->machineTemp.get(), Machine("Excavator"));
    Walker()->transform()->SetPosition({0, 0.05f, -20});
    engine->RunFrames(5);
    EXPECT_FALSE(Shown(Hud()->CarButton));
    EXPECT_FALSE(Hud()->machineTemp);
}

TEST_F(WalkHudTest, WalkingUpToABallShowsThePickButton) {
    StartWalk(false);
    GameObject* ball = GameObject::Find("BasketBall");
    // A resting ball is the harder case, because the walker has to be noticed by a body that has
    // gone to sleep.
    engine->RunSeconds(3.0);  // the ball rests and sleeps
    const glm::vec3 at = ball->transform()->position();
    // Starts 6 m away and turned towards the ball, at one height so the pet does not tilt; holding
    // w then leads straight to it. The loop stops at the first frame that shows the button, or
    // after 200 frames.
    Walker()->transform()->SetPosition({at.x + 6.0f, 0.05f, at.z});
    Walker()->transform()->LookAt(glm::vec3(at.x, 0.05f, at.z));
    engine->RunFrames(5);
    eng::ScriptedInput::KeyDown("w");
    for (int i = 0; i < 200 && !Shown(Hud()->PickButton); ++i) engine->Step();
    eng::ScriptedInput::KeyUp("w");
    EXPECT_TRUE(Shown(Hud()->PickButton));
    EXPECT_EQ(Hud()->BallSet.get(), ball->GetComponent<BallControl>());
    Walker()->transform()->SetPosition({at.x + 8.0f, 0.05f, at.z});
    engine->RunFrames(5);
    EXPECT_FALSE(Shown(Hud()->PickButton));
}

// Only the ball itself scores: its pick-up volume is off in flight and never
// reaches the hoop ahead of it.
TEST_F(WalkHudTest, TheHoopCelebratesOnlyABallDroppingThroughTheRing) {
    StartWalk(false);
    auto* ball = GameObject::Find("BasketBall")->GetComponent<BallControl>();
    GameObject* hoopObject = GameObject::Find("Hoop");
    auto* hoop = hoopObject->GetComponent<BallEnterEffect>();
    const glm::vec3 ring = hoopObject->transform()->position();
    struct Case {
        float distance;
        int celebrations;
    };
    // Both throws use the same force and direction, so the distance alone decides: from 4 m the
    // ball must not score, and from 9 m it drops through.
    for (const Case& c : {Case{4.0f, 0}, Case{9.0f, 1}}) {
        SCOPED_TRACE(c.distance);
        Walker()->transform()->SetPosition({ring.x, 0.05f, ring.z - c.distance});
        Walker()->transform()->LookAt(glm::vec3(ring.x, 0.05f, ring.z));
        engine->RunFrames(3);
        Hud()->ShowPickBall(ball);
        Hud()->PickBall();
        engine->RunFrames(3);
        // The count runs on over both cases, so only the difference from here belongs to this
        // throw.
        const int before = hoop->celebrations;
        Hud()->ThrowBall();
        for (int i = 0; i < 150; ++i) {
            const int seen = hoop->celebrations;
            engine->Step();
            // The position matters only in the frame where the count rises. The ball must then be
            // less than 0.6 from the ring's axis and no more than 0.6 above it, so a celebration
            // set off early by something larger than the ball would fail.
            if (hoop->celebrations == seen) continue;
            const glm::vec3 at = ball->transform()->position();
            EXPECT_LT(at.y, ring.y + 0.6f);
            EXPECT_LT(glm::length(glm::vec2(at.x - ring.x, at.z - ring.z)), 0.6f);
        }
        EXPECT_EQ(hoop->celebrations - before, c.celebrations);
    }
}

// The drivable car driven into the fence: a bump at town speed leaves it
// whole, a hard crash sets it burning with the pet thrown out; then the repair.
TEST_F(WalkHudTest, CrashingTheCarIntoAWallDentsItUntilItBurns) {
    // Ads are needed for the repair at the end, which is paid for with a video.
    StartWalk(true);
    GameObject* car = GameObject::Find("Car");
    auto* machine = car->GetComponent<MachineControl>();
    auto* dents = car->GetComponent<MeshDeformer>();
    auto* effect = car->GetComponent<VehicleDamageEffect>();
    ASSERT_TRUE(dents && effect);
    Hud()->ShowEnterButton(machine);
    Hud()->EnterCar();
    engine->RunSeconds(0.5);
    ASSERT_TRUE(Walker()->IsInCar);
    auto* body = car->GetComponent<eng::Rigidbody>();
    // Puts the car back at z = 70 with no rotation, facing along z, and runs a step so the move is
    // taken in before the speed is set. At 12 m/s the 8 m to the fence take about 0.67 s, so the 1
    // s run includes the impact.
    auto crash = [&](float speed) {
        const glm::vec3 at = body->position();
        body->transform()->SetPosition({at.x, at.y, 70.0f});  // facing the fence 8 m ahead
        body->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        engine->Step();
        body->SetVelocity({0, 0, speed});
        engine->RunSeconds(1.0);
    };
    // Three bumps instead of one show that knocks below the dent speed do not add up over time.
    for (int bump = 0; bump < 3; ++bump) crash(12.0f);
    EXPECT_EQ(dents->changedValue(), 0.0f);
    EXPECT_FALSE(effect->smoke);
    EXPECT_TRUE(Walker()->IsInCar);
    crash(30.0f);
    EXPECT_TRUE(effect->onFire);
    EXPECT_FALSE(Walker()->IsInCar);

    // The crash threw the pet out, so the car has to be offered again before it can be entered,
    // and as it burns it asks for the repair.
    Hud()->ShowEnterButton(machine);
    Hud()->EnterCar();
    EXPECT_TRUE(Shown(Hud()->RepairPanel));
    Hud()->RepairCar();
    ASSERT_TRUE(Until([&] { return !effect->onFire; }));
    EXPECT_EQ(dents->changedValue(), 0.0f);
    // The repair must bring back the exact vertices of the base mesh, since any remainder would
    // build up over repeated crashes.
    EXPECT_EQ(dents->currentVertices(), dents->baseMesh()->vertices());
}

TEST(WalkStickRouter, SendsEachStickToItsHook) {
    // Writes one letter per hook, a capital for an update and a small one for an end, with the
    // values after the capital. One string thus shows both the hook chosen and the order of the
    // calls.
    struct Recorder : MachineControl {
        std::string log;
        void JoystickUpdate(float x, float y) override { log += "J" + std::to_string(int(x)) + std::to_string(int(y)); }
        void JoystickEnd() override { log += "j"; }
        void PutterUpdate(float y) override { log += "P" + std::to_string(int(y)); }
        void PutterEnd() override { log += "p"; }
        void Joystick2Update(float x, float y) override { log += "K" + std::to_string(int(x)) + std::to_string(int(y)); }
        void Joystick2End() override { log += "k"; }
    };
    Recorder machine;
    UIMachineControl router;
    router.JoyStick(0, {1, 0});  // no machine yet: nothing
    router.machineControl = &machine;
    for (int id : {0, 1, 2, 3}) {
        router.JoyStick(id, {1, 1});
        router.JoyStickEnd(id);
    }
    // Stick 0 gives J11 and j, stick 1 gives P1 and p because the putter takes only y, stick 2
    // gives K11 and k, and stick 3 has no hook and adds nothing. A J10 in front would mean that
    // the call made before a machine was set had got through.
    EXPECT_EQ(machine.log, "J11jP1pK11k");
}

}  // namespace
