/*
 * Builds objects with tweens, steps the engine by chosen frame lengths and compares the resulting
 * scale, colour, visibility or drawn pixels with values worked out by hand. The first fixture
 * supplies a scale tween from 1 to 3, so that progress p reads as 1 + 2p. The second adds a canvas
 * with an image and a child label for the tweens that act on graphics. Tests set a tween's fields
 * before the frames that play it, and time scale changes are put back at the end of a test.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/overlay.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/x_gradient.h"
#include "game/core/util/x_tweener.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class XTweenerTest : public EngineTest {
protected:
    // A scale tween 1 -> 3 on a fresh object.
    XTweenScale* Scale(float delay, float duration, XTweener::Style style = XTweener::Style::Once) {
        XTweenScale* t = nullptr;
        eng::BuildBatch([&] {
            t = GameObject::Create("Tweened")->AddComponent<XTweenScale>();
            t->from = glm::vec3(1);
            t->to = glm::vec3(3);
            t->startDelay = delay;
            t->duration = duration;
            t->playStyle = style;
        });
        return t;
    }
    float X(XTweener* t) const { return t->transform()->localScale().x; }
    // Runs frames of `dt` seconds until `seconds` have passed.
    void Run(double seconds, double dt = 0.05) {
        // The small margin absorbs rounding in the summed time. Nine steps of 0.05 can add up to
        // slightly less than 0.45, which would otherwise run a tenth frame. A time that is no
        // multiple of dt is rounded up to a whole frame.
        for (double at = 0; at < seconds - 1e-6; at += dt) engine->Step(dt);
    }
};

TEST_F(XTweenerTest, AStartDelayHoldsTheStartValueAndThePassRunsInRealTime) {
    eng::Time::SetTimeScale(0);  // paused game: the tween still runs
    XTweenScale* t = Scale(0.5f, 1.0f);
    Run(0.45);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    // About 0.55 s of the one-second tween has passed by now, near 1 + 2 * 0.55 = 2.1. The wide
    // bounds leave room for the frame in which the tween starts.
    Run(0.6);  // 1.05 s
    EXPECT_GT(X(t), 1.5f);
    EXPECT_LT(X(t), 3.0f);
    Run(0.5);  // 1.55 s
    EXPECT_FLOAT_EQ(X(t), 3.0f);
    EXPECT_FALSE(t->enabled()) << "a Once tween disables itself at its end";
    eng::Time::SetTimeScale(1);

    // Enabled again: from its start value.
    t->transform()->SetLocalScale(glm::vec3(2));
    // The scale of 2 written by hand must be overwritten. The delay of 0.5 s counts anew as well,
    // so 0.01 s later the start value is held.
    t->SetEnabled(true);
    engine->Step(0.01);
    EXPECT_FLOAT_EQ(X(t), 1.0f);
}

TEST_F(XTweenerTest, ATweenThatSkipsTheTimescaleWaitsWhileTheGameIsSlowed) {
    XTweenScale* t = Scale(0, 1);
    t->ignoreTimescale = false;
    eng::Time::SetTimeScale(0.5f);
    Run(0.5);
    // The tween does not merely run slower. At half speed it would be 0.25 s in and show 1.5, but
    // it has to stand still at 1.
    EXPECT_FLOAT_EQ(X(t), 1.0f);
    eng::Time::SetTimeScale(1);
}

TEST_F(XTweenerTest, ALongFrameAdvancesTheTweenByAFifthOfASecondAtMost) {
    eng::Time::State().maximumDeltaTime = 1.0;  // the engine would cap the frame first
    XTweenScale* t = Scale(0, 1);
    // The first frame is kept short and apart, so that the difference measured next comes from the
    // long frame alone.
    engine->Step(0.01);  // starts
    const float before = t->tweenTimer;
    engine->Step(1.0);
    EXPECT_NEAR(t->tweenTimer - before, 0.2f, 1e-4);
    // With a duration of one second the timer is also the progress: a timer of 0.2 gives a scale
    // of 1.4.
    EXPECT_NEAR(X(t), 1 + 2 * t->tweenTimer, 1e-3);
}

TEST_F(XTweenerTest, APingPongPausesAtItsStartAsLongAsTheBackwardPassOvershot) {
    XTweenScale* t = Scale(0, 1, XTweener::Style::PingPong);
    engine->Step(0.01);
    Run(1.0, 0.1);  // forward to the end, turns back
    EXPECT_EQ(t->reverse, -1);
    EXPECT_NEAR(X(t), 3.0f, 1e-4);
    Run(1.0, 0.1);  // backward past the start
    EXPECT_EQ(t->reverse, 1);
    ASSERT_LT(t->tweenTimer, 0);
    // A negative timer is the pause still to be waited out. Frames of 0.1 s can overshoot the
    // start by at most 0.1 s, so after half the pause at most 0.05 s remains and the closing 0.3 s
    // surely moves the scale again.
    const float pause = -t->tweenTimer;
    EXPECT_NEAR(X(t), 1.0f, 1e-4);
    engine->Step(pause * 0.5);
    EXPECT_NEAR(X(t), 1.0f, 1e-4) << "still in the pause";
    Run(0.3, 0.1);
    EXPECT_GT(X(t), 1.0f);
}

TEST_F(XTweenerTest, PlayReverseReturnsTowardFromAndSampleStops) {
    XTweenScale* t = Scale(0, 1);
    Run(0.5);
    t->PlayReverse();
    Run(2.0);
    EXPECT_NEAR(X(t), 1.0f, 1e-4);
    t->Sample(0.5f);
    EXPECT_FALSE(t->playing);
    // Sample works on the tween's current start and end values. With 1 and 3, halfway is 2.
    EXPECT_NEAR(X(t), 1 + (t->endValue().x - t->startValue().x) * 0.5f, 1e-4);
}

class XTweenCanvasTest : public XTweenerTest {
protected:
    eng::Image* image = nullptr;
    eng::Text* child = nullptr;
    // The callback runs inside the batch, once the image and its label exist, so a test can add a
    // component and set its fields before any frame runs. Each call builds a new canvas and points
    // image and child at the new objects.
    void BuildImage(const std::function<void(GameObject*)>& add) {
        eng::BuildBatch([&] {
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<eng::Canvas>();
            GameObject* go = GameObject::Create("Image", canvas->transform());
            eng::RectTransform::Of(go)->sizeDelta = {200, 200};
            image = go->AddComponent<eng::Image>();
            GameObject* label = GameObject::Create("Label", go->transform());
            child = label->AddComponent<eng::Text>();
            add(go);
        });
    }
};

TEST_F(XTweenCanvasTest, AnAlphaTweenFadesTheGraphicAndItsChildren) {
    XTweenAlpha* fade = nullptr;
    BuildImage([&](GameObject* go) {
        fade = go->AddComponent<XTweenAlpha>();
        fade->to = 0;
    });
    // The test never sets type: the tween finds the kind of graphic on its own object.
    EXPECT_EQ(fade->type, "Image");
    Run(1.1);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-4);
    EXPECT_NEAR(child->color.a, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(image->color.r, 1.0f);
}

TEST_F(XTweenCanvasTest, ABlinkBlinksItsCountAndEndsShownOrHidden) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivate when done" : "ends shown");
        XTweenBlink* blink = nullptr;
        BuildImage([&](GameObject* go) {
            blink = go->AddComponent<XTweenBlink>();
            blink->from = 0.3f;
            blink->to = 0.2f;
            blink->count = 2;
            blink->deactivateWhenDone = deactivate;
        });
        int hides = 0;
        bool was = true;
        for (int i = 0; i < 40; ++i) {  // 2 s in steps of 0.05
            engine->Step(0.05);
            // Counts changes from shown to hidden, not hidden frames. When the image ends hidden,
            // that must be the second hide left standing, since a third one would fail the count.
            if (was && !image->enabled()) ++hides;
            was = image->enabled();
        }
        EXPECT_EQ(hides, 2);
        EXPECT_EQ(image->enabled(), !deactivate);
        EXPECT_FALSE(blink->enabled());
    }
}

TEST_F(XTweenCanvasTest, TheGradientColoursTheGraphicFromBottomToTopAndFollowsTheTweens) {
    XGradient* gradient = nullptr;
    BuildImage([&](GameObject* go) {
        gradient = go->AddComponent<XGradient>();
        gradient->topColor = eng::Color(1, 0, 0, 1);
        gradient->bottomColor = eng::Color(0, 0, 1, 1);
    });
    // The label lies over the image, and its glyphs could otherwise colour the sampled pixels.
    child->gameObject()->SetActive(false);
    engine->Step();
    auto draw = [&] {
        auto surface = std::make_unique<eng::Canvas2D>(540, 960);
        surface->Clear({0, 0, 0, 255});
        eng::RunOverlayPasses(*surface);
        return surface;
    };
    auto s = draw();
    // The image is 200 high and centred in 960 rows, so it covers rows 380 to 580 and both samples
    // lie 5 rows inside an edge. There the other colour has a share of about 5 / 200, roughly 6 of
    // 255, well within the limits of 25 and 230.
    const eng::Rgba top = s->GetPixel(270, 385), bottom = s->GetPixel(270, 575);
    EXPECT_GT(top.r, 230);
    EXPECT_LT(top.b, 25);
    EXPECT_GT(bottom.b, 230);
    EXPECT_LT(bottom.r, 25);

    // An alpha tween on the object fades both ends.
    auto* fade = image->gameObject()->AddComponent<XTweenAlpha>();
    fade->to = 0;
    fade->duration = 0.1f;
    Run(0.3);
    s = draw();
    // At alpha 0 the opaque black of the cleared surface must come through unchanged.
    EXPECT_EQ(s->GetPixel(270, 385), (eng::Rgba{0, 0, 0, 255}));
}

}  // namespace
