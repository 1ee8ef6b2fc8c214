// The walk scene's loader bar, its free rotation with the re-laid interface
// and the one-time tip, and the work-mode stick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/rig/follow_camera.h"
#include "engine/rig/navigation_markers.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_controls.h"
#include "game/walk/flow/scroll_circle.h"
#include "game/walk/flow/ui_loading_scene.h"
#include "game/walk/flow/ui_machine_control.h"
#include "game/walk/flow/ui_screen_orientation.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/tasks/spawn_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Adds nothing to EngineTest but a name to group the tests. Each test loads its own scene, and
// after a turn of the device it runs two frames before it measures, so that the layout has
// followed the new orientation.
class WalkScreenTest : public EngineTest {};

TEST_F(WalkScreenTest, TheLoaderFillsItsBarAtTwoPerSecondBeforeTheWalkAppears) {
    LoadScene("LoadingWalk");
    auto* loader = eng::FindObjectOfType<UILoadingScene>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->sceneToLoad(), "WalkScene");
    float last = 0;
    int frames = 0;
    // The cap of 200 frames turns a load that never finishes into a failed expectation below
    // instead of an endless loop.
    while (eng::SceneManager::GetActiveScene().name != "WalkScene" && frames < 200) {
        engine->Step();
        ++frames;
        // The step may have changed the scene. The loader belongs to LoadingWalk, so it must not
        // be read once another scene is active.
        if (eng::SceneManager::GetActiveScene().name != "LoadingWalk") break;
        // At 60 frames a second, a rate of 2 per second allows 2/60, about 0.033, a frame. A bar
        // going from 0 to 1 therefore needs at least 30 frames, which is the bound checked after
        // the loop.
        ASSERT_LE(loader->fill() - last, 2.0f / 60.0f + 1e-4f);
        last = loader->fill();
    }
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "WalkScene");
    EXPECT_GE(frames, 30) << "half a second at the least";
}

TEST_F(WalkScreenTest, TurningReLaysTheInterfaceAndTheTipShowsOnce) {
    LoadScene("WalkScene");
    engine->Step();
    auto* o = eng::FindObjectOfType<UIScreenOrientation>();
    ASSERT_TRUE(o && o->Tips);
    EXPECT_TRUE(o->Tips->activeSelf());
    // The flag is stored as soon as the tip is shown, not when it is dismissed. The default of 0
    // makes a missing entry fail here.
    EXPECT_EQ(eng::Prefs::GetInt("OrientationTips", 0), 1);
    EXPECT_EQ(eng::Screen::orientation(), eng::ScreenOrientation::AutoRotation);

    ASSERT_TRUE(eng::Screen::TurnDevice(eng::ScreenOrientation::LandscapeLeft));
    engine->RunFrames(2);
    EXPECT_TRUE(o->IsLandscape);
    EXPECT_FALSE(o->Tips->activeSelf()) << "turning hides the tip";
    // The same scaler is read again after the second turn: the canvas is re-laid in place.
    // Resolution and match change as a pair, 800 by 480 with 1 sideways and 480 by 800 with 0
    // standing.
    eng::CanvasScaler* scaler = o->UICanvas[0].get();
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(800, 480));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
    EXPECT_FLOAT_EQ(eng::Camera::main()->fieldOfView, 30.0f);
    EXPECT_NEAR(o->GetOffButton->anchoredPosition.x, -165.0f, 1.0f);
    EXPECT_FLOAT_EQ(o->GetOffButton->anchoredPosition.y, 185.0f);
    EXPECT_EQ(o->StickControl->offset, glm::vec2(25, 20));
    EXPECT_EQ(o->TouchButtons[0]->offset, glm::vec2(-25, 20));
    // Free rotation still refuses upside-down portrait, and a refused turn is reported by a false
    // return.
    EXPECT_FALSE(eng::Screen::TurnDevice(eng::ScreenOrientation::PortraitUpsideDown));

    // Turning back has to write every value again, not just the resolution: field of view, button
    // position and stick offsets each have their own standing value.
    ASSERT_TRUE(eng::Screen::TurnDevice(eng::ScreenOrientation::Portrait));
    engine->RunFrames(2);
    EXPECT_FALSE(o->IsLandscape);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(480, 800));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.0f);
    EXPECT_FLOAT_EQ(eng::Camera::main()->fieldOfView, 40.0f);
    EXPECT_EQ(o->GetOffButton->anchoredPosition, glm::vec2(-53, 370));
    EXPECT_EQ(o->StickControl->offset, glm::vec2(20, 20));
    EXPECT_EQ(o->TouchButtons[0]->offset, glm::vec2(-15, 20));

    // The next visit shows no tip.
    LoadScene("WalkScene");
    engine->Step();
    // The scene was loaded anew, so the component is looked up again; the earlier pointer belongs
    // to the previous visit.
    o = eng::FindObjectOfType<UIScreenOrientation>();
    EXPECT_FALSE(o->Tips->activeSelf());
}

// Where a HUD panel lies on the screen, in pixels.
eng::Rect OnScreen(GameObject* go) {
    // The rect is measured from the panel's own position in canvas units, so its corner is scaled
    // and added to that position. A panel at (400, 240) with a rect from (-50, -50), 100 wide and
    // high, at scale 2 gives the corner (300, 140) and a size of 200 by 200. Rotation is not taken
    // into account.
    const eng::RectTransform* rt = eng::RectTransform::Of(go);
    // The x scale serves both axes, so the panel must be scaled evenly. The absolute value keeps
    // width and height positive for a mirrored panel, which the edge comparisons rely on.
    const float ppu = std::fabs(go->transform()->lossyScale().x);
    const glm::vec2 at = glm::vec2(go->transform()->position()) + glm::vec2(rt->rect().x, rt->rect().y) * ppu;
    return {at.x, at.y, rt->rect().width * ppu, rt->rect().height * ppu};
}

TEST_F(WalkScreenTest, EveryWorkStickLiesWholeOnTheScreenStandingAndSideways) {
    LoadScene("WalkScene");
    engine->Step();
    auto* hud = UIWalkScene::Instance.get();
    auto* input = hud->GetComponent<InputSystem>();
    ASSERT_TRUE(hud && input && input->HelicopterPanel);
    std::vector<GameObject*> sticks;
    for (auto& s : hud->JoySticks) sticks.push_back(s.get());
    // The helicopter's sticks are picked by their ScrollCircle component, not by name, so another
    // stick put directly under that panel is checked as well.
    for (eng::Transform* t : input->HelicopterPanel->transform()->children())
        if (t->gameObject()->GetComponent<ScrollCircle>()) sticks.push_back(t->gameObject());
    // Guards against passing with an empty or shortened list, since the loops below would then
    // check little or nothing.
    ASSERT_GE(sticks.size(), 5u);
    input->HelicopterPanel->SetActive(true);
    // All the sticks are shown at once, even those that do not belong together. Only their place
    // within the screen is checked here, so overlaps between them do not matter.
    for (GameObject* s : sticks) s->SetActive(true);
    for (auto turn : {eng::ScreenOrientation::LandscapeLeft, eng::ScreenOrientation::Portrait}) {
        ASSERT_TRUE(eng::Screen::TurnDevice(turn));
        engine->RunFrames(2);
        for (GameObject* s : sticks) {
            const eng::Rect r = OnScreen(s);
            EXPECT_GE(r.x, 0.0f) << s->name;
            // The far edges get half a pixel of slack for rounding in the scaling; the near edges
            // get none.
            EXPECT_LE(r.xMax(), float(eng::Screen::width()) + 0.5f) << s->name;
            EXPECT_GE(r.y, 0.0f) << s->name;
            EXPECT_LE(r.yMax(), float(eng::Screen::height()) + 0.5f) << s->name;
        }
    }
}

// The comparisons are strict, so boxes that only share an edge are apart: spans 0 to 10 and 10 to
// 20 give 10 < 10, which is false. The result is the same with the arguments swapped.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Shows the panels, then, sideways and standing, expects each whole on the
// screen and none over another.
void ExpectOnScreenApartBothWays(eng::Engine& engine, const std::vector<GameObject*>& shown) {
    // The panels stay active and the device stays upright when this function returns, so a caller
    // that goes on measuring starts from that state.
    for (GameObject* go : shown) go->SetActive(true);
    for (auto turn : {eng::ScreenOrientation::LandscapeLeft, eng::ScreenOrientation::Portrait}) {
        // A failed ASSERT leaves only this function, not the test that called it; the caller
        // carries on with its next statement.
        ASSERT_TRUE(eng::Screen::TurnDevice(turn));
        engine.RunFrames(2);
        for (size_t i = 0; i < shown.size(); ++i) {
            const eng::Rect r = OnScreen(shown[i]);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= eng::Screen::width() + 0.5f &&
                        r.yMax() <= eng::Screen::height() + 0.5f)
                << shown[i]->name << " off the screen";
            // Starting at i + 1 compares each pair once and no panel with itself: four panels make
            // six comparisons.
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(r, OnScreen(shown[j]))) << shown[i]->name << " on " << shown[j]->name;
        }
    }
}

TEST_F(WalkScreenTest, TheDrivingButtonsLieOnTheScreenApartStandingAndSideways) {
    LoadScene("WalkScene");
    engine->Step();
    auto* hud = UIWalkScene::Instance.get();
    auto* input = hud->GetComponent<InputSystem>();
    input->CarPanel->SetActive(true);
    std::vector<GameObject*> shown = {hud->GetOffButton.get(), hud->SirenButton->gameObject(),
                                      hud->MachineButton->gameObject(), hud->ExitActionButton.get()};
    // The controls are spread over several parents, so each name is looked for in the car panel,
    // then in the mobile controls, then among the arrow keys. The first hit counts, and a name
    // found nowhere stops the test with that name in the message.
    for (const char* name : {"Throttle", "Brake", "Reverse", "HornButton", "Left", "Right", "Controls"}) {
        eng::Transform* t = input->CarPanel->transform()->Find(name);
        if (!t) t = input->mobileControlls->transform()->Find(name);
        if (!t) t = input->arrowKeys->transform()->Find(name);
        ASSERT_TRUE(t) << name;
        shown.push_back(t->gameObject());
    }
    ExpectOnScreenApartBothWays(*engine, shown);
}

// In a machine's work mode: the top strip (help line, pause, controls
// choice, work-mode title, siren, buttons of the right column) stays apart,
// and a task's pop-up, all along its rise, stays below it.
TEST_F(WalkScreenTest, WorkModeTitleAndPopUpsStayClearOfTheTopButtons) {
    LoadScene("WalkScene");
    engine->Step();
    auto* hud = UIWalkScene::Instance.get();
    auto* input = hud->GetComponent<InputSystem>();
    ASSERT_TRUE(hud && input && hud->Machine_UI && SpawnManager::Instance);
    input->CarPanel->SetActive(true);
    // Imitates work mode without boarding a machine: the car panel stays up while the mobile
    // controls are hidden, as the input hides them when it enters that mode.
    input->mobileControlls->SetActive(false);
    // The pause button's parent also holds the help line, which is found there by name.
    eng::Transform* canvas = hud->PuseButton->transform()->parent();
    std::vector<GameObject*> top = {hud->Machine_UI.get(), hud->PuseButton.get(), hud->GetOffButton.get(),
                                    hud->SirenButton->gameObject(), hud->MachineButton->gameObject(),
                                    hud->EnterActionButton.get(), canvas->Find("Help")->gameObject(),
                                    input->CarPanel->transform()->Find("Controls")->gameObject()};
    ExpectOnScreenApartBothWays(*engine, top);
    for (auto turn : {eng::ScreenOrientation::LandscapeLeft, eng::ScreenOrientation::Portrait}) {
        ASSERT_TRUE(eng::Screen::TurnDevice(turn));
        engine->RunFrames(2);
        // Spawned after the turn, so each orientation is tested with a pop-up laid out for it.
        SpawnManager::Instance->SpawnUI(3.5f, "Fire", "Fire!", "The car burns: put it out with the hose", "", "");
        // The new pop-up is taken as the last child, which picks the right one even if the pop-up
        // of the previous turn is still there.
        GameObject* pop = SpawnManager::Instance->PickUps->children().back()->gameObject();
        // The counts add up: the pop-up is measured 1 frame and then 101 frames after it was
        // spawned, low and further along its rise. The message names the count of the last run,
        // not the sum.
        for (int frames : {1, 100}) {
            engine->RunFrames(frames);
            // The two text parts are measured, not the pop-up's root, because it is the visible
            // text that must stay clear.
            for (const char* part : {"Header", "Description"}) {
                const eng::Rect r = OnScreen(pop->transform()->Find(part)->gameObject());
                for (GameObject* go : top)
                    EXPECT_FALSE(Overlap(r, OnScreen(go))) << part << " on " << go->name << " after " << frames;
            }
        }
    }
}

// In work mode the driving panel keeps its reverse sign and horn beside
// the work sticks a machine shows together.
TEST_F(WalkScreenTest, TheHornAndTheReverseSignLieApartFromTheWorkSticks) {
    LoadScene("WalkScene");
    engine->Step();
    auto* hud = UIWalkScene::Instance.get();
    auto* input = hud->GetComponent<InputSystem>();
    input->CarPanel->SetActive(true);
    input->mobileControlls->SetActive(false);
    // Gives null for a name that is not among the sticks and skips empty entries, so the result
    // has to be checked before use, as the loop below does.
    auto stick = [hud](const char* name) -> GameObject* {
        for (auto& s : hud->JoySticks)
            if (s && s->name == name) return s.get();
        return nullptr;
    };
    // Joystick is paired with each of the two in turn. Lever and Joystick2 are not compared with
    // each other, so they may share a place.
    for (const char* second : {"Lever", "Joystick2"}) {
        // Adds the second stick's name to every failure in this round, including those raised
        // inside the helper.
        SCOPED_TRACE(second);
        std::vector<GameObject*> shown = {stick("Joystick"), stick(second),
                                          input->CarPanel->transform()->Find("Reverse")->gameObject(),
                                          input->CarPanel->transform()->Find("HornButton")->gameObject()};
        for (GameObject* s : shown) ASSERT_TRUE(s);
        hud->ShowJoyStick({"Joystick", second});
        ExpectOnScreenApartBothWays(*engine, shown);
    }
}

// On foot: the walker's stick and buttons with every button a place may
// show, a ride's or a ball's button in either of its two states.
TEST_F(WalkScreenTest, TheWalkersButtonsLieOnTheScreenApartStandingAndSideways) {
    LoadScene("WalkScene");
    engine->Step();
    auto* hud = UIWalkScene::Instance.get();
    ASSERT_TRUE(hud && hud->PuseButton);
    eng::Transform* canvas = hud->PuseButton->transform()->parent();
    // These are measured in both states; the entries of the list below are added one set at a
    // time.
    std::vector<GameObject*> always = {hud->PuseButton.get(), hud->CarButton.get(), hud->ExitSoccerButton.get()};
    for (const char* name : {"WalkStick", "JumpButton", "AttackButton", "AttackDownButton"}) {
        eng::Transform* t = canvas->Find(name);
        ASSERT_TRUE(t) << name;
        always.push_back(t->gameObject());
    }
    // A button and its counterpart are in different sets, so they may lie in the same place:
    // getting on and getting off, or picking and throwing, are not compared with each other.
    const std::vector<std::vector<GameObject*>> states = {{hud->WhellButton.get(), hud->PickButton.get()},
                                                          {hud->ExitWhellButton.get(), hud->ThrowButton.get()}};
    for (const auto& state : states) {
        // Both sets are hidden first, so in the second round the buttons of the first are no
        // longer active and cannot affect what is measured.
        for (const auto& other : states)
            for (GameObject* go : other) go->SetActive(false);
        std::vector<GameObject*> shown = always;
        shown.insert(shown.end(), state.begin(), state.end());
        ExpectOnScreenApartBothWays(*engine, shown);
    }
}

// The distance labels draw under every button of the HUD and the driving panels.
TEST_F(WalkScreenTest, TheNavigationMarkersLieUnderTheHud) {
    LoadScene("WalkScene");
    engine->Step();
    auto* markers = eng::FindObjectOfType<eng::NavigationMarkers>();
    auto* hud = UIWalkScene::Instance.get();
    ASSERT_TRUE(markers && markers->canvas && hud);
    auto* input = hud->GetComponent<InputSystem>();
    // One button and both driving panels are tried, as each may lie under a different canvas; the
    // nearest one above it supplies the sorting order.
    for (GameObject* button : {hud->CarButton.get(), input->CarPanel.get(), input->HelicopterPanel.get()}) {
        const eng::Canvas* above = button->GetComponentInParent<eng::Canvas>();
        ASSERT_TRUE(above) << button->name;
        // A canvas with the lower order is drawn first and so lies underneath. Equal orders would
        // not settle which is on top, hence the strict comparison.
        EXPECT_LT(markers->canvas->sortingOrder, above->sortingOrder) << button->name;
    }
}

TEST_F(WalkScreenTest, TheFirstTouchHidesTheTip) {
    LoadScene("WalkScene");
    engine->Step();
    auto* o = eng::FindObjectOfType<UIScreenOrientation>();
    ASSERT_TRUE(o->Tips->activeSelf());
    // The pointer is pressed and not released: the press itself has to hide the tip.
    eng::ScriptedInput::PointerDown({270, 480});
    engine->Step();
    EXPECT_FALSE(o->Tips->activeSelf());
}

// The machine end of a work stick.
struct StickLog : MachineControl {
    int updates = 0, ends = 0;
    glm::vec2 last{0};
    // Counts every report but keeps only the latest value, so a test can tell a repeated report
    // from a changed one.
    void JoystickUpdate(float x, float y) override {
        ++updates;
        last = {x, y};
    }
    void JoystickEnd() override { ++ends; }
};

// A work stick built by hand, without a scene. A drag on the area moves the knob, ScrollCircle
// turns its offset into a force, and the report goes through the UIMachineControl named in
// ScrollCircleVariable to the StickLog, where the tests read it.
class WorkStickTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        area = GameObject::Create("Joystick", canvas->transform());
        // Half of this width, 50, is the stick's reach: the knob stops there and the force is then
        // 1.
        eng::RectTransform::Of(area)->sizeDelta = {100, 100};
        area->AddComponent<eng::Image>();
        GameObject* knob = GameObject::Create("Knob", area->transform());
        eng::RectTransform::Of(knob)->sizeDelta = {40, 40};
        knob->AddComponent<eng::Image>();
        log = GameObject::Create("Machine")->AddComponent<StickLog>();
        auto* router = GameObject::Create("Router")->AddComponent<UIMachineControl>();
        router->machineControl = log;
        auto* v = area->AddComponent<ScrollCircleVariable>();
        v->MachineUISet = router;
        circle = area->AddComponent<ScrollCircle>();
        circle->content = eng::RectTransform::Of(knob);
        // With free movement the scroll area does not hold the knob back, so the stop at the rim
        // that the tests see is the stick's own doing.
        circle->movementType = eng::ScrollRect::MovementType::Unrestricted;
        circle->inertia = false;
        engine->Step();
    }
    glm::vec2 Middle() const { return glm::vec2(eng::Screen::width(), eng::Screen::height()) / 2.0f; }
    // Presses in the middle, where the knob rests, and moves in eight equal steps with a frame for
    // each: a drag of 80 goes 10 pixels a frame. The finger stays down afterwards, so the caller
    // decides how the drag ends.
    void DragRight(float by) {
        eng::ScriptedInput::PointerDown(Middle());
        engine->Step();
        for (int i = 1; i <= 8; ++i) {
            eng::ScriptedInput::PointerMove(Middle() + glm::vec2(by * float(i) / 8, 0));
            engine->Step();
        }
    }
    GameObject* area = nullptr;
    StickLog* log = nullptr;
    ScrollCircle* circle = nullptr;
};

TEST_F(WorkStickTest, HeldBeyondTheRimItReportsOneEveryFrameAndEndsOnce) {
    DragRight(80);
    EXPECT_TRUE(circle->IsDrag);
    // The finger is 80 from the middle with a reach of 50, so the raw 1.6 has to be cut to 1 and
    // the knob held at 50.
    EXPECT_NEAR(circle->ForceVector().x, 1.0f, 1e-4f);
    EXPECT_NEAR(circle->content->anchoredPosition.x, 50.0f, 1e-3f);
    // The drag has already caused reports, so only the difference from here on is counted.
    const int before = log->updates;
    engine->RunFrames(4);
    EXPECT_EQ(log->updates - before, 4) << "also while the finger stands still";
    EXPECT_NEAR(log->last.x, 1.0f, 1e-4f);
    eng::ScriptedInput::PointerUp(Middle() + glm::vec2(80, 0));
    // Several frames pass after the release, so an end reported once per frame would show as more
    // than one.
    engine->RunFrames(3);
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(circle->ForceVector(), glm::vec2(0.0f));
}

TEST_F(WorkStickTest, HiddenMidDragItEndsInsteadOfKeepingItsValue) {
    DragRight(40);
    ASSERT_TRUE(circle->IsDrag);
    area->SetActive(false);
    // No frame is run between hiding the stick and this check: the end has to be reported during
    // SetActive itself, because a hidden stick may get no further update.
    EXPECT_EQ(log->ends, 1);
    EXPECT_EQ(circle->ForceVector(), glm::vec2(0.0f));
    // The pointer is still down, yet the hidden stick must stay silent.
    const int before = log->updates;
    engine->RunFrames(3);
    EXPECT_EQ(log->updates, before);
}

}  // namespace

namespace {

// From the start every place of the park is pointed to, each label apart
// from the others and clear of the walker's buttons, standing and sideways.
TEST_F(WalkScreenTest, FromTheStartEveryPlaceIsMarkedApartAndClearOfTheButtons) {
    // Marks the tip as already seen, so that the screen is measured without it.
    eng::Prefs::SetInt("OrientationTips", 1);
    LoadScene("WalkScene");
    engine->RunFrames(3);
    auto* markers = eng::FindObjectOfType<eng::NavigationMarkers>();
    auto* hud = UIWalkScene::Instance.get();
    ASSERT_TRUE(markers && hud);
    eng::Transform* canvas = hud->PuseButton->transform()->parent();
    std::vector<GameObject*> buttons = {hud->PuseButton.get()};
    for (const char* name : {"WalkStick", "JumpButton", "AttackButton", "AttackDownButton", "Help"})
        buttons.push_back(canvas->Find(name)->gameObject());
    for (auto turn : {eng::ScreenOrientation::LandscapeLeft, eng::ScreenOrientation::Portrait}) {
        ASSERT_TRUE(eng::Screen::TurnDevice(turn));
        engine->RunFrames(2);
        // Taken anew after each turn, since the boxes depend on the orientation. They are in
        // screen pixels, like the results of OnScreen, so the two can be compared directly.
        const auto shown = markers->Layout();
        std::vector<std::string> labels;
        for (const auto& m : shown) labels.push_back(m.target->label);
        // Each of these places must be present; further labels are allowed and are still checked
        // for overlaps below.
        for (const char* place : {"Lake", "Basketball", "Soccer", "Ferris wheel", "Fires", "Dumpster",
                                  "Crate target", "Machines"})
            EXPECT_NE(std::find(labels.begin(), labels.end(), place), labels.end()) << place;
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(shown[i].box, shown[j].box)) << shown[i].text << " on " << shown[j].text;
            for (GameObject* b : buttons)
                EXPECT_FALSE(Overlap(shown[i].box, OnScreen(b))) << shown[i].text << " under " << b->name;
        }
    }
}

}  // namespace
