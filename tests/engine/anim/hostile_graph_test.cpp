// A hostile animation graph cannot hang the game: absurd speeds and lengths
// are refused with a log line naming the file, events fired per step are
// bounded, and state time stays small enough to keep counting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

int g_ticks = 0;

class TickEar : public Component {
    PG_COMPONENT(TickEar, Component)
public:
    void Tick() { ++g_ticks; }
};
PG_METHODS(TickEar) { PG_METHOD(TickEar, Tick); }

std::string LoopingGraph(const std::string& length, const std::string& speed) {
    return R"({"layers": [{"states": [{"name": "Spin", "loop": true, "length": )" + length +
           R"(, "speed": )" + speed + R"(, "events": [{"function": "Tick", "time": 0.5}]}]}]})";
}

class HostileGraphTest : public EngineTest {
protected:
    Animator* Make(const std::string& graph) {
        g_ticks = 0;
        GameObject* go = GameObject::Create("Spinner");
        go->AddComponent<TickEar>();
        Animator* a = go->AddComponent<Animator>();
        a->SetControllerFromText(graph, "spinner.json");
        return a;
    }
};

TEST_F(HostileGraphTest, AbsurdSpeedsAndLengthsAreRefusedNamingTheFile) {
    struct Case {
        const char *length, *speed, *problem;
    };
    for (const Case& c : {Case{"1e-30", "1", "length"}, Case{"1e30", "1", "length"},
                          Case{"1", "1e30", "speed"}, Case{"1", "-1e30", "speed"}}) {
        LogCapture log;
        Animator* a = Make(LoopingGraph(c.length, c.speed));
        EXPECT_TRUE(log.Contains("spinner.json")) << c.length << " " << c.speed;
        EXPECT_TRUE(log.Contains(c.problem)) << c.length << " " << c.speed;
        a->Update(0.25f);
        EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6) << "1 s at speed 1 used";
    }
}

TEST_F(HostileGraphTest, TheFastestAllowedGraphStepsInBoundedWorkAndKeepsCounting) {
    Animator* a = Make(LoopingGraph("0.001", "100"));
    a->SetSpeed(1e30f);  // from code, not a file: still bounded
    for (int i = 0; i < 200; ++i) a->Update(1.0f);
    float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_LT(t, 1e7f);
    EXPECT_GT(g_ticks, 0);
    EXPECT_LE(g_ticks, 200 * 10) << "a bounded number of events per step";

    // After a jump far ahead the time still moves forward by single frames.
    a->SetSpeed(1);
    float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->Update(0.0001f);  // a tenth of a loop at 1 ms x 100
    float after = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NE(before, after);
}

}  // namespace
