/*
 * Tests the engine's core through recorded traces: hook order, destruction, calls by name, delayed
 * calls, routines, events and scenes. Components append a label and hook name to one shared list,
 * or to a log of their own, and the tests compare that with the expected order after stepping the
 * engine by frames or seconds. Most checks therefore depend on what was recorded since the list
 * was last emptied, so a test drains it before the part it cares about. Scenes and by-name
 * operations are registered through macros next to the code they refer to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/events/event.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

std::vector<std::string> g_calls;

// Records every hook it receives, tagged with its label.
class Recorder : public Component {
    PG_COMPONENT(Recorder, Component)
public:
    std::string label = "r";
    bool destroyOnUpdate = false;
    bool deactivateParentOnStart = false;
    void OnCreate() override { g_calls.push_back(label + ".create"); }
    void OnEnable() override { g_calls.push_back(label + ".enable"); }
    void OnStart() override { g_calls.push_back(label + ".start"); }
    void OnUpdate() override {
        g_calls.push_back(label + ".update");
        // Destroys its own object while its hook is still running, which works only because
        // destruction waits for the end of the frame.
        if (destroyOnUpdate) Destroy(gameObject());
    }
    void OnDisable() override { g_calls.push_back(label + ".disable"); }
    void OnDestroy() override { g_calls.push_back(label + ".destroy"); }
    void Ping() { g_calls.push_back(label + ".ping"); }
    void TakeInt(int v) { g_calls.push_back(label + ".int" + std::to_string(v)); }
    // Keeps one decimal as a whole number, so 2 is recorded as "float20" and the text does not
    // depend on float formatting.
    void TakeFloat(float v) { g_calls.push_back(label + ".float" + std::to_string(static_cast<int>(v * 10))); }
    void TakeBool(bool v) { g_calls.push_back(label + (v ? ".true" : ".false")); }
    void TakeString(std::string v) { g_calls.push_back(label + ".str" + v); }
    void TakeObject(GameObject* g) { g_calls.push_back(label + ".obj" + (g ? g->name : "null")); }
};
// SendMessage, BroadcastMessage and Invoke take an operation by its name, so the ones used that
// way in the tests are listed here.
PG_METHODS(Recorder) {
    PG_METHOD(Recorder, Ping);
    PG_METHOD(Recorder, TakeInt);
    PG_METHOD(Recorder, TakeFloat);
    PG_METHOD(Recorder, TakeBool);
    PG_METHOD(Recorder, TakeString);
    PG_METHOD(Recorder, TakeObject);
}

class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    // Everything happens inside one build, so label and active state are set before any hook can
    // run. Without the batch, an object meant to be inactive could be woken first, and early hooks
    // would carry the default label.
    Recorder* Make(const std::string& name, Transform* parent = nullptr, bool active = true) {
        GameObject* g = nullptr;
        Recorder* r = nullptr;
        BuildBatch([&] {
            g = GameObject::Create(name, parent);
            r = g->AddComponent<Recorder>();
            r->label = name;
            if (!active) g->SetActive(false);
        });
        return r;
    }
    // Returns what was recorded since the last call and empties the list, so each comparison
    // covers only the latest step.
    std::vector<std::string> Take() {
        auto c = g_calls;
        g_calls.clear();
        return c;
    }
};

TEST_F(CoreTest, LifecycleCallOrder) {
    using V = std::vector<std::string>;
    Recorder* a = Make("a");
    EXPECT_EQ(Take(), (V{"a.create", "a.enable"}));  // hooks only after the build ends
    engine->Step();
    EXPECT_EQ(Take(), (V{"a.start", "a.update"}));

    // An object built inactive gets nothing until activated.
    Recorder* b = Make("b", nullptr, false);
    engine->Step();
    EXPECT_EQ(Take(), (V{"a.update"}));
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (V{"b.create", "b.enable"}));
    engine->Step();
    // All pending starts come before any update: b starts ahead of a's update even though a was
    // made first.
    EXPECT_EQ(Take(), (V{"b.start", "a.update", "b.update"}));

    // Disabling a component stops its per-frame hooks only.
    b->SetEnabled(false);
    engine->Step();
    // The disable is recorded by SetEnabled itself, ahead of the frame that follows.
    EXPECT_EQ(Take(), (V{"b.disable", "a.update"}));
    b->SetEnabled(true);
    engine->Step();
    EXPECT_EQ(Take(), (V{"b.enable", "a.update", "b.update"}));  // no second start

    // Deactivating a parent disables the child.
    Recorder* c = Make("c", a->transform());
    // Gets c's create, enable and start out of the way, so the lists below hold only the
    // switching.
    engine->Step();
    Take();
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Take(), (V{"a.disable", "c.disable"}));
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.enable", "c.enable"}));

    // Destroy takes effect at the end of the frame, children first.
    Ptr<Recorder> pa(a);
    Destroy(a->gameObject());
    // The object lives on until the frame ends, so the pointer still holds.
    EXPECT_TRUE(pa);
    engine->Step();
    // All three get a last update first. Then the child is disabled and destroyed before its
    // parent, so a child's hooks can still reach the parent.
    EXPECT_EQ(Take(), (V{"a.update", "b.update", "c.update", "c.disable", "c.destroy", "a.disable", "a.destroy"}));
    EXPECT_FALSE(pa);
}

TEST_F(CoreTest, DestroyWithDelayAndInsideHook) {
    Recorder* a = Make("a");
    Ptr<GameObject> pa(a->gameObject());
    Destroy(a->gameObject(), 0.5f);
    // The delay is 0.5 s: at 0.45 the object must still be there, at 0.55 it must be gone.
    engine->RunSeconds(0.45);
    EXPECT_TRUE(pa);
    engine->RunSeconds(0.1);
    EXPECT_FALSE(pa);

    Recorder* b = Make("b");
    b->destroyOnUpdate = true;
    Ptr<Recorder> pb(b);
    engine->Step();
    EXPECT_FALSE(pb);
    auto calls = Take();
    // The update finishes and the destroy hook comes last, after it.
    EXPECT_EQ(calls.back(), "b.destroy");
}

TEST_F(CoreTest, PtrEmptyAfterDestroyAndFindRules) {
    Recorder* root = Make("root");
    Recorder* kid = Make("kid", root->transform(), false);
    EXPECT_EQ(GameObject::Find("root"), root->gameObject());
    EXPECT_EQ(GameObject::Find("kid"), nullptr);                        // finds see active objects only
    EXPECT_EQ(root->transform()->Find("kid"), kid->transform());        // Transform::Find sees inactive ones
    // The type search follows the same rule as Find: the inactive kid is counted only when asked
    // for with true.
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    kid->gameObject()->SetActive(true);
    // A path from the root works once the kid is active.
    EXPECT_EQ(GameObject::Find("root/kid"), kid->gameObject());
    Ptr<Transform> pt(kid->transform());
    Destroy(root->gameObject());
    engine->Step();
    // Only the root was destroyed; the kid goes with it and its pointer empties too.
    EXPECT_FALSE(pt);
    EXPECT_EQ(GameObject::Find("root"), nullptr);
}

TEST_F(CoreTest, MessagesConvertArgumentsAndIgnoreUnknownNames) {
    Recorder* a = Make("a");
    GameObject* other = GameObject::Create("other");
    struct Case {
        std::string method;
        Arg arg;
        std::string expect;
    };
    // Each row sends an argument of another type than the operation takes, except the object one.
    // Ping drops its 5, 3.7 is cut to 3, 42 becomes text, and an empty Arg arrives as 0.
    std::vector<Case> cases = {
        {"Ping", 5, "a.ping"},           {"TakeInt", 3.7f, "a.int3"},    {"TakeFloat", 2, "a.float20"},
        {"TakeBool", 1, "a.true"},       {"TakeString", 42, "a.str42"},  {"TakeObject", other, "a.objother"},
        {"TakeInt", Arg{}, "a.int0"},
    };
    for (auto& c : cases) {
        // Drops the hooks from creating the object in the first round, so that each row sees its
        // own call alone.
        Take();
        a->gameObject()->SendMessage(c.method, c.arg);
        EXPECT_EQ(Take(), std::vector<std::string>{c.expect}) << c.method;
    }
    LogCapture log;
    a->gameObject()->SendMessage("NoSuchThing");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 0u);  // nobody answering is not an error

    Recorder* kid = Make("kid", a->transform());
    Take();
    a->gameObject()->BroadcastMessage("Ping");
    // A broadcast goes to the object first and then its children, while SendMessage below stops at
    // the object itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.ping", "kid.ping"}));
    a->gameObject()->SendMessage("Ping");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.ping"}));
    (void)kid;
}

TEST_F(CoreTest, DelayedAndRepeatingCalls) {
    Recorder* a = Make("a");
    engine->Step();
    Take();
    auto pings = [] { return std::count(g_calls.begin(), g_calls.end(), std::string("a.ping")); };
    a->Invoke("Ping", 0.5f);
    EXPECT_TRUE(a->IsInvoking("Ping"));
    engine->RunFrames(29);  // 29/60 s < 0.5 s
    EXPECT_EQ(pings(), 0);
    engine->Step();         // 30/60 s
    EXPECT_EQ(pings(), 1);
    EXPECT_FALSE(a->IsInvoking("Ping"));

    g_calls.clear();
    a->InvokeRepeating("Ping", 0.1f, 0.25f);
    engine->RunSeconds(1.0);  // at 0.1, 0.35, 0.6, 0.85
    // The next call would be due at 1.1 s, outside the window.
    EXPECT_EQ(pings(), 4);
    a->CancelInvoke("Ping");
    engine->RunSeconds(1.0);
    EXPECT_EQ(pings(), 4);

    // Time scale 0 stalls delayed calls; they survive deactivation.
    g_calls.clear();
    a->Invoke("Ping", 0.1f);
    Time::SetTimeScale(0);
    engine->RunSeconds(1.0);
    EXPECT_EQ(pings(), 0);
    Time::SetTimeScale(1);
    a->gameObject()->SetActive(false);
    // The call was stalled by the time scale, not dropped: it still needs its 0.1 s of scaled
    // time, which passes here while the object is inactive. Routines differ, as deactivation ends
    // them.
    engine->RunSeconds(0.2);
    EXPECT_EQ(pings(), 1);  // a delayed call survives deactivation
    a->gameObject()->SetActive(true);
    a->Invoke("Ping", 0.1f);
    // Without a name, all pending calls of the component are dropped.
    a->CancelInvoke();
    engine->RunSeconds(0.2);
    EXPECT_EQ(pings(), 1);
}

// Answers Ping with its own operation, and stops its repeating Ping from inside it.
class LoudRecorder : public Recorder {
    PG_COMPONENT(LoudRecorder, Recorder)
public:
    // The number of calls before the repeat is cancelled.
    int left = 2;
    // Hides the base operation without being virtual, so the name must be looked up from the
    // object's actual class to land here.
    void Ping() {
        g_calls.push_back(label + ".loud");
        // Cancels the very entry that is being run, so the scheduler must not touch that entry
        // afterwards as if it were still there.
        if (--left == 0) CancelInvoke("Ping");
    }
};
// Ping is registered again for the derived class. TakeBool is not, and has to be found through the
// base.
PG_METHODS(LoudRecorder) { PG_METHOD(LoudRecorder, Ping); }

// A delayed call finds its operation when it is made: it must still be the
// object's own class's, and still be safe when the call cancels itself or
// its object is gone by the time it is due.
TEST_F(CoreTest, DelayedCallsRunTheClassesOwnOperation) {
    GameObject* go = GameObject::Create("loud");
    auto* loud = go->AddComponent<LoudRecorder>();
    loud->label = "l";
    engine->Step();
    Take();
    loud->InvokeRepeating("Ping", 0.0f, 0.1f);
    loud->Invoke("TakeBool", 0.05f);  // a base class's operation
    engine->RunSeconds(1.0);
    std::vector<std::string> calls = Take();
    // The object also records an update every frame, which would bury the three calls of interest.
    std::erase(calls, "l.update");
    // Ping runs at 0 s and at 0.1 s, where the count reaches 0 and ends the repeat. TakeBool falls
    // between them and, with no argument given, receives false.
    EXPECT_EQ(calls, (std::vector<std::string>{"l.loud", "l.false", "l.loud"}));
    EXPECT_FALSE(loud->IsInvoking());

    loud->Invoke("Ping", 0.5f);
    // The object is gone at the end of the next frame, long before the call is due at 0.5 s.
    Destroy(go);
    engine->RunSeconds(1.0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), std::string("l.loud")), 0);
}

// --- routines ------------------------------------------------------------------

struct Guard {
    // Counts destructions of a routine's locals. The counter belongs to the component, which must
    // outlive the routine.
    int* counter;
    ~Guard() { ++*counter; }
};

class Runner : public Component {
    PG_COMPONENT(Runner, Component)
public:
    std::vector<std::string> log;
    int destructed = 0;
    // The tag is taken by value so that it is kept in the routine's own frame. A reference to the
    // caller's temporary could dangle after the first wait.
    Routine Inner(std::string tag) {
        log.push_back("inner-start-" + tag);
        co_await WaitForSeconds(0.5f);
        log.push_back("inner-end-" + tag);
    }
    Routine Outer() {
        // Created before the first wait, so it is alive from the moment the routine starts and is
        // destroyed whether the routine finishes or is stopped.
        Guard g{&destructed};
        log.push_back("outer-start");
        co_await NextFrame();
        log.push_back("outer-frame");
        co_await Inner("x");
        log.push_back("outer-after-inner");
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("outer-end");
    }
    Routine Scaled() {
        Guard g{&destructed};
        co_await WaitForSeconds(1.0f);
        log.push_back("scaled");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(1.0f);
        log.push_back("real");
    }
};
// Makes the routine reachable by name, so that a message can start it.
PG_METHODS(Runner) { PG_METHOD(Runner, Scaled); }

class RoutineTest : public EngineTest {
protected:
    Runner* Make() {
        GameObject* g = GameObject::Create("runner");
        return g->AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, NestedWaitsRunInOrder) {
    Runner* r = Make();
    RoutineHandle h = r->StartRoutine(r->Outer());
    EXPECT_EQ(r->log, std::vector<std::string>{"outer-start"});  // runs to its first wait at once
    engine->Step();
    // The frame wait ends and the inner routine runs up to its own first wait within the same
    // step.
    EXPECT_EQ(r->log.back(), "inner-start-x");
    engine->RunSeconds(0.55);
    EXPECT_EQ(r->log.back(), "outer-after-inner");
    // The inner routine is finished, but the outer one still has its real-time wait ahead.
    EXPECT_TRUE(h.IsRunning());
    engine->RunSeconds(0.55);
    EXPECT_EQ(r->log.back(), "outer-end");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(r->destructed, 1);
}

TEST_F(RoutineTest, StopMidwayRunsLocalDestructors) {
    Runner* r = Make();
    RoutineHandle h = r->StartRoutine(r->Outer());
    engine->Step();  // now inside Inner
    r->StopRoutine(h);
    // Stopping destroys the suspended routine at once, along with the inner one it waits for, so
    // the guard has already run and "inner-end-x" never appears.
    EXPECT_EQ(r->destructed, 1);
    engine->RunSeconds(2);
    EXPECT_EQ(r->log.back(), "inner-start-x");

    r->StartRoutine(r->Scaled());
    r->StartRoutine(r->Scaled());
    r->StopAllRoutines();
    // One from the stopped outer routine and one from each of the two just started.
    EXPECT_EQ(r->destructed, 3);
}

TEST_F(RoutineTest, TimeScaleZeroStallsScaledWaitsOnly) {
    Runner* r = Make();
    r->StartRoutine(r->Scaled());
    r->StartRoutine(r->Real());
    Time::SetTimeScale(0);
    engine->RunSeconds(1.2);
    // Real time passes the 1 s mark while scaled time stands still, so the scaled routine still
    // has its full second to wait.
    EXPECT_EQ(r->log, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    engine->RunSeconds(1.1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutines) {
    Runner* r = Make();
    r->StartRoutine(r->Scaled());
    r->gameObject()->SetActive(false);
    // Deactivation ends the routine immediately, with no frame in between. Activating the object
    // again does not resume it.
    EXPECT_EQ(r->destructed, 1);
    r->gameObject()->SetActive(true);
    r->gameObject()->SendMessage("Scaled");  // a routine operation started by a message
    Destroy(r->gameObject());
    // Taking the pointer after Destroy is fine here, as the object exists until the end of the
    // frame.
    Ptr<Runner> pr(r);
    engine->Step();
    EXPECT_FALSE(pr);
}

// --- events -------------------------------------------------------------------

class Listener : public Component {
public:
    std::vector<int>* out = nullptr;
    int id = 0;
    // Puts receiver and value into one number: id 1 with value 5 gives 105.
    void OnValue(int v) { out->push_back(id * 100 + v); }
};

TEST_F(EngineTest, EventsKeepDuplicatesRemoveLastAndSkipDead) {
    std::vector<int> out;
    Event<int> ev;
    auto* l1 = GameObject::Create("l1")->AddComponent<Listener>();
    auto* l2 = GameObject::Create("l2")->AddComponent<Listener>();
    l1->out = l2->out = &out;
    l1->id = 1;
    l2->id = 2;
    ev.Add(l1, &Listener::OnValue);
    ev.Add(l2, &Listener::OnValue);
    ev.Add(l1, &Listener::OnValue);
    ev.Invoke(5);
    // The same handler may be added twice and is then called twice, in the order of adding.
    EXPECT_EQ(out, (std::vector<int>{105, 205, 105}));
    out.clear();
    ev.Remove(l1, &Listener::OnValue);  // the last matching one
    ev.Invoke(6);
    // The first l1 entry stays ahead of l2. Had the first been removed instead, the order would be
    // 206, 106.
    EXPECT_EQ(out, (std::vector<int>{106, 206}));
    out.clear();
    Destroy(l2->gameObject());
    engine->Step();
    LogCapture log;
    ev.Invoke(7);
    // The event does not keep its receivers alive. An entry whose object is gone is skipped with a
    // log line, and the others still get the value.
    EXPECT_EQ(out, (std::vector<int>{107}));
    EXPECT_TRUE(log.Contains("destroyed"));
    // Unsubscribing inside a handler does not disturb the running dispatch.
    out.clear();
    // Runs after l1 has received the value and then removes it, so 108 still appears once while
    // the list changes under the running dispatch.
    int id = ev.Add([&](int) { ev.Remove(l1, &Listener::OnValue); });
    ev.Invoke(8);
    EXPECT_EQ(out, (std::vector<int>{108}));
    ev.RemoveId(id);
    // Removing l1 and the lambda leaves nothing, so the destroyed l2 no longer counts either.
    EXPECT_EQ(ev.Count(), 0);
}

// --- scenes -------------------------------------------------------------------

void BuildSceneA() {
    GameObject::Create("inA")->AddComponent<Recorder>()->label = "inA";
}
void BuildSceneB() { GameObject::Create("inB"); }
PG_SCENE("TestSceneA", BuildSceneA);
PG_SCENE("TestSceneB", BuildSceneB);

TEST_F(CoreTest, BackgroundLoadHoldsActivationAndKeepsKeptObjects) {
    LoadScene("TestSceneA");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneA");
    GameObject* kept = GameObject::Create("kept");
    // Marked to survive scene changes; "inA" is not, which gives the two outcomes compared below.
    DontDestroyOnLoad(kept);
    Ptr<GameObject> inA(GameObject::Find("inA"));
    ASSERT_TRUE(inA);

    auto op = SceneManager::LoadSceneAsync("TestSceneB");
    // Set before the first step, so the load cannot switch scenes as soon as it is ready.
    op->allowSceneActivation = false;
    float last = 0;
    for (int i = 0; i < 40; ++i) {
        engine->Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // Progress rises without falling back and stops at 0.9 while activation is held. The last
    // tenth belongs to the switch itself, so code waiting for 1 before allowing it would wait
    // forever.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    // The old scene stays untouched as long as the switch is held back.
    EXPECT_TRUE(inA);
    op->allowSceneActivation = true;
    // One frame is enough for the switch, as the loading is already done.
    engine->Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB");
    EXPECT_FALSE(inA);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_NE(GameObject::Find("inB"), nullptr);

    LogCapture log;
    SceneManager::LoadScene("NoSuchScene");
    engine->Step();
    // An unknown name is logged and leaves the current scene in place instead of unloading it.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestSceneB");
    EXPECT_TRUE(log.Contains("NoSuchScene"));
}

}  // namespace
