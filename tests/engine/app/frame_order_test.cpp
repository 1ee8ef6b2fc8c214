// The frame runs its steps in the written order: one probe of each step
// notes when it runs, and a frame's notes must read as the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/routines/routine.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweener.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;
using Notes = std::vector<std::string>;

Notes g_notes;
// Consecutive notes of one step count once (a step may run a probe twice).
void Note(const std::string& step) {
    if (g_notes.empty() || g_notes.back() != step) g_notes.push_back(step);
}

class FrameProbe : public Component {
    PG_COMPONENT(FrameProbe, Component)
public:
    void OnStart() override {
        Note("start");
        StartRoutine(EveryFrame());
        StartRoutine(EveryEndOfFrame());
        tween::MoveY(transform(), 100, 1000).SetEase(Ease::Linear).OnUpdate([] { Note("tween"); });
    }
    void OnFixedUpdate() override { Note("fixed update"); }
    void OnUpdate() override {
        Note("update");
        Invoke("Delayed", 0);
    }
    void OnLateUpdate() override { Note("late update"); }
    void OnGUI() override { Note("gui"); }
    void Delayed() { Note("delayed call"); }
    void ClipEvent() { Note("animation"); }

    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame();
            Note("end of frame");
        }
    }
};
PG_METHODS(FrameProbe) {
    PG_METHOD(FrameProbe, Delayed);
    PG_METHOD(FrameProbe, ClipEvent);
}

class ProbeTweener : public UITweener {
protected:
    void Apply(float, bool) override { Note("ui tweener"); }
};

void BuildProbeScene() {
    Note("scene activation");
    GameObject* g = GameObject::Create("Probe");
    g->AddComponent<FrameProbe>();
    auto* clips = g->AddComponent<Animation>();
    // A clip of about a frame that loops: its event comes once a frame.
    clips->AddClip({.name = "beat", .length = 1.0f / 60, .loop = true, .events = {{.time = 0.5f, .function = "ClipEvent", .arg = {}}}});
    clips->clip = "beat";
    auto* tweener = g->AddComponent<ProbeTweener>();
    tweener->style = UITweener::Style::Loop;
    tweener->duration = 1000;
}
PG_SCENE("test/frame-order", BuildProbeScene);

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, AFrameRunsItsStepsInTheWrittenOrder) {
    Time::SetFixedDeltaTime(1.0f / 60);  // one fixed step a frame
    SceneManager::LoadScene("test/frame-order");
    g_notes.clear();
    engine->Step();
    ASSERT_GE(g_notes.size(), 2u);
    EXPECT_EQ(Notes(g_notes.begin(), g_notes.begin() + 2), (Notes{"scene activation", "start"}));

    engine->RunFrames(2);
    engine->Post([] { Note("main-thread queue"); });
    g_notes.clear();
    engine->Step();
    EXPECT_EQ(g_notes, (Notes{"main-thread queue", "fixed update", "update", "delayed call", "routine", "animation",
                              "tween", "ui tweener", "late update", "gui", "end of frame"}));
}

}  // namespace
