// On-screen sticks and action buttons: the stick's shape (dead zone, axes,
// circle), fingers held apart on a stick and a button at once, the global
// switch, the keyboard stand-ins, and a stick hidden mid-drag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_controls.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// One displacement of the finger from the stick's middle, in the same unit as the radius of 50,
// and the stick value it must give.
struct ShapeCase {
    glm::vec2 displacement;
    OnScreenStick::Axes axes;
    glm::vec2 expected;
};

TEST(StickShape, DeadZoneAxesAndCircle) {
    const ShapeCase cases[] = {
        {{4, 0}, OnScreenStick::Axes::Both, {0, 0}},            // inside the dead zone (5 of 50)
        {{50, 0}, OnScreenStick::Axes::Both, {1, 0}},           // at the rim
        {{0, -27.5f}, OnScreenStick::Axes::Both, {0, -0.5f}},   // halfway past the dead zone
        {{80, 0}, OnScreenStick::Axes::Both, {1, 0}},           // beyond the rim: held at 1
        {{30, 40}, OnScreenStick::Axes::Horizontal, {0.5556f, 0}},
        {{30, 40}, OnScreenStick::Axes::Vertical, {0, 0.7778f}},
    };
    for (const ShapeCase& c : cases) {
        // The dropped axis goes first, then the dead zone is cut off and the rest spread over 0 to
        // 1. For {30, 40} on the horizontal axis, 30 / 50 is 0.6 and (0.6 - 0.1) / 0.9 is 0.5556;
        // cutting the dead zone from the full length first would give 0.6.
        const glm::vec2 v = OnScreenStick::Shape(c.displacement, 50, 0.1f, c.axes);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.displacement.x << "," << c.displacement.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.displacement.x << "," << c.displacement.y;
        // The length is held to 1, not each axis by itself, so a diagonal is no faster than a
        // straight push.
        EXPECT_LE(glm::length(v), 1.0f + 1e-5f);
    }
    // A zero radius (a zero-width area) reads as one unit, never as a division by zero.
    const glm::vec2 v = OnScreenStick::Shape({3, 0}, 0, 0.1f, OnScreenStick::Axes::Both);
    EXPECT_TRUE(std::isfinite(v.x));
    // 3 units over a radius of 1 would be 3, so the value is held at the rim.
    EXPECT_FLOAT_EQ(v.x, 1.0f);
}

// A stick in the lower left corner and a button in the lower right one, laid out and ready for
// touches at known pixels.
class TouchControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* area = GameObject::Create("Stick", canvas->transform());
        RectTransform::Of(area)->sizeDelta = {100, 100};
        area->AddComponent<Image>();
        stick = area->AddComponent<OnScreenStick>();
        stick->offset = {20, 20};
        // The offset is set after the component was added, so it is applied by hand before the
        // touches rely on the new place.
        stick->ApplyOffset();
        GameObject* face = GameObject::Create("Jump", canvas->transform());
        RectTransform::Of(face)->sizeDelta = {80, 80};
        face->AddComponent<Image>();
        jump = face->AddComponent<OnScreenButton>();
        // The number the game asks for with Action(1). It has nothing to do with finger 1, which
        // the tests happen to use for pressing the button.
        jump->action = 1;
        jump->key = "space";
        jump->offset = {-20, 20};
        jump->ApplyOffset();
        engine->Step();
    }
    // The stick's middle in screen pixels: 20 from the left and bottom, 100 wide.
    static glm::vec2 StickMiddle() { return {70, 70}; }
    // A negative x offset counts from the right edge: 20 in plus half of the 80 width makes 60,
    // and the same holds upwards from the bottom.
    glm::vec2 JumpMiddle() const { return {float(Screen::width()) - 60, 60}; }

    GameObject* canvas = nullptr;
    OnScreenStick* stick = nullptr;
    OnScreenButton* jump = nullptr;
};

TEST_F(TouchControlsTest, ADraggedStickAndATappedButtonWorkTogether) {
    ScriptedInput::TouchDown(0, StickMiddle());
    engine->Step();
    // 50 pixels is half the stick's width and so its full radius, which reads as 1.
    ScriptedInput::TouchMove(0, StickMiddle() + glm::vec2(0, 50));
    engine->Step();
    EXPECT_NEAR(TouchControls::LeftStick().y, 1.0f, 1e-4f);

    // A second finger on the button while the first still holds the stick.
    ScriptedInput::TouchDown(1, JumpMiddle());
    engine->Step();
    EXPECT_TRUE(TouchControls::ActionDown(1));
    EXPECT_TRUE(TouchControls::Action(1));
    EXPECT_NEAR(TouchControls::LeftStick().y, 1.0f, 1e-4f);
    engine->Step();
    EXPECT_FALSE(TouchControls::ActionDown(1)) << "down only in the frame of the press";
    EXPECT_TRUE(TouchControls::Action(1));

    // The held colour has to be read before the release, since letting go turns the image white
    // again.
    const Color held = jump->GetComponent<Image>()->color;
    ScriptedInput::TouchUp(1);
    engine->Step();
    EXPECT_FALSE(TouchControls::Action(1));
    EXPECT_LT(held.r, jump->GetComponent<Image>()->color.r) << "darker while held";
    EXPECT_EQ(jump->GetComponent<Image>()->color, Color::white);
    // Lifting finger 1 must not take the stick away from finger 0.
    EXPECT_EQ(stick->fingerId(), 0);
    ScriptedInput::TouchUp(0);
    engine->Step();
    EXPECT_EQ(TouchControls::LeftStick(), glm::vec2(0.0f));
}

TEST_F(TouchControlsTest, TheSwitchAndHidingLetTheFingerGoAndReadZero) {
    ScriptedInput::TouchDown(0, StickMiddle());
    engine->Step();
    ScriptedInput::TouchMove(0, StickMiddle() + glm::vec2(50, 0));
    engine->Step();
    ASSERT_GT(TouchControls::LeftStick().x, 0.9f);

    TouchControls::SetEnabled(false);
    // Read without a step between: the switch has to clear the value itself, not wait for the next
    // frame.
    EXPECT_EQ(TouchControls::LeftStick(), glm::vec2(0.0f));
    TouchControls::SetEnabled(true);
    EXPECT_EQ(TouchControls::LeftStick(), glm::vec2(0.0f)) << "the finger was let go, not parked";
    EXPECT_FALSE(stick->isHeld());

    ScriptedInput::TouchMove(0, StickMiddle() + glm::vec2(40, 0));
    engine->Step();
    // Finger 0 is still down for the input although the stick has dropped it, so it is lifted and
    // pressed again to take a new hold.
    ScriptedInput::TouchUp(0);
    engine->Step();
    ScriptedInput::TouchDown(0, StickMiddle());
    engine->Step();
    ScriptedInput::TouchMove(0, StickMiddle() + glm::vec2(-50, 0));
    engine->Step();
    ASSERT_LT(TouchControls::LeftStick().x, -0.9f);
    stick->gameObject()->SetActive(false);  // hidden mid-drag
    EXPECT_EQ(TouchControls::LeftStick(), glm::vec2(0.0f));
    stick->gameObject()->SetActive(true);
    // Coming back must not revive the old drag, though finger 0 was never lifted.
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
}

TEST_F(TouchControlsTest, SwitchedOffTheControlsAreNotDrawnAndTakeNoPress) {
    auto shown = [](Component* c) {
        // A control without a group has nothing that could hide it, so it counts as shown; hidden
        // below does require the group.
        const auto* g = c->GetComponent<CanvasGroup>();
        return !g || (g->alpha > 0.99f && g->blocksRaycasts);
    };
    auto hidden = [](Component* c) {
        const auto* g = c->GetComponent<CanvasGroup>();
        return g && g->alpha < 0.01f && !g->blocksRaycasts;
    };
    EXPECT_TRUE(shown(stick) && shown(jump));
    TouchControls::SetEnabled(false);
    EXPECT_TRUE(hidden(stick) && hidden(jump));
    // A control that comes up while the switch is off comes up hidden.
    jump->gameObject()->SetActive(false);
    TouchControls::SetEnabled(true);
    // The switch is flipped twice while the button is inactive, so the button must be hidden
    // straight after SetActive, with no step to catch up.
    TouchControls::SetEnabled(false);
    jump->gameObject()->SetActive(true);
    EXPECT_TRUE(hidden(jump));
    ScriptedInput::TouchDown(1, JumpMiddle());
    engine->Step();
    EXPECT_FALSE(jump->isHeld());
    // The finger is lifted while the controls are still off, so no press is left over when they
    // come back.
    ScriptedInput::TouchUp(1);
    engine->Step();
    TouchControls::SetEnabled(true);
    EXPECT_TRUE(shown(stick) && shown(jump));
}

TEST_F(TouchControlsTest, TheKeyboardStandsInForFingersOnTheDesktop) {
    ScriptedInput::KeyDown("w");
    // This is the key given to the button in SetUp; it raises action 1 just as a finger would.
    ScriptedInput::KeyDown("space");
    engine->Step();
    EXPECT_FLOAT_EQ(TouchControls::LeftStick().y, 1.0f);
    EXPECT_TRUE(TouchControls::ActionDown(1));
    // Both keys are still down here, so the zeros show that the switch silences the keyboard as
    // well as the fingers.
    TouchControls::SetEnabled(false);
    EXPECT_EQ(TouchControls::LeftStick(), glm::vec2(0.0f));
    EXPECT_FALSE(TouchControls::Action(1));
}

}  // namespace
