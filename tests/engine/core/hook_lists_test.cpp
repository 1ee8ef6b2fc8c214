// The per-frame hooks run over lists of the components whose class defines
// the hook, kept as components are enabled, disabled and destroyed. A pass
// runs over the list as it stood when it began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;
using Calls = std::vector<std::string>;

// Records which components update, and in what order, by having each Ticker append its label to
// one shared vector. Frame() clears that vector, steps the engine once and returns a copy, so a
// whole frame is compared as a list of labels. The vector is global and outlives a test, which is
// why SetUp clears it too. Tests that count list entries ask the world directly, with or without a
// step in between.
Calls g_calls;

class Ticker : public Component {
public:
    std::string label;
    // Called after the label is recorded, so a Ticker that disables itself here still shows up in
    // the current frame.
    std::function<void(Ticker&)> onUpdate;
    void OnUpdate() override {
        g_calls.push_back(label);
        if (onUpdate) onUpdate(*this);
    }
};

// Defines OnStart alone, so it must add nothing to the hook counts the tests read.
class Quiet : public Component {
public:
    void OnStart() override {}
};

// The override is private, so a check that names the method from outside the class could not reach
// it.
class PrivateLate : public Component {
public:
    int lates = 0;

private:
    void OnLateUpdate() override { ++lates; }
};

// Declares no OnUpdate of its own: the inherited one has to be enough to get it listed.
class DerivedTicker : public Ticker {};

class HookListTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    Ticker* Make(const std::string& label) {
        Ticker* t = GameObject::Create(label)->AddComponent<Ticker>();
        t->label = label;
        return t;
    }
    Calls Frame() {
        g_calls.clear();
        engine->Step();
        return g_calls;
    }
    World& world() { return engine->world(); }
};

TEST_F(HookListTest, OnlyComponentsThatDefineAHookAreListedForIt) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Quiet>();
    auto* late = g->AddComponent<PrivateLate>();
    g->AddComponent<DerivedTicker>()->label = "derived";
    engine->Step();
    // The one entry is the DerivedTicker; Quiet and PrivateLate sit on the same object but have no
    // OnUpdate.
    EXPECT_EQ(world().hookCount(Hook::Update), 1u);
    EXPECT_EQ(world().hookCount(Hook::LateUpdate), 1u);  // declared private, still found
    EXPECT_EQ(world().hookCount(Hook::FixedUpdate), 0u);
    EXPECT_EQ(world().hookCount(Hook::GUI), 0u);
    EXPECT_EQ(late->lates, 1);
    EXPECT_EQ(Frame(), (Calls{"derived"}));
}

TEST_F(HookListTest, TheListFollowsEnableDisableDeactivationAndDestroy) {
    Ticker* a = Make("a");
    Ticker* b = Make("b");
    Ticker* c = Make("c");
    engine->Step();
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"}));
    b->SetEnabled(false);
    // Read before the next step: disabling shortens the list at once, from 3 to 2.
    EXPECT_EQ(world().hookCount(Hook::Update), 2u);
    EXPECT_EQ(Frame(), (Calls{"a", "c"}));
    b->SetEnabled(true);  // back in its place, not at the end
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"}));
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), (Calls{"b", "c"}));
    a->gameObject()->SetActive(true);
    Destroy(c->gameObject());
    EXPECT_EQ(Frame(), (Calls{"a", "b", "c"}));  // destroyed at the end of the frame
    EXPECT_EQ(Frame(), (Calls{"a", "b"}));
    EXPECT_EQ(world().hookCount(Hook::Update), 2u);
}

TEST_F(HookListTest, APassRunsOverTheListAsItStoodWhenItBegan) {
    struct Case {
        const char* what;
        // Runs while the update pass is under way, before the second's turn, so it can change what
        // the rest of that pass sees.
        std::function<void(Ticker& first, Ticker& second)> during;  // run by the first's update
        Calls thisFrame, nextFrame;
    };
    const Case cases[] = {
        {"a component added waits for the next pass",
         [](Ticker& first, Ticker&) {
             auto* n = first.gameObject()->AddComponent<Ticker>();
             n->label = "new";
         },
         {"first", "second"}, {"first", "second", "new"}},
        {"a component disabled is skipped", [](Ticker&, Ticker& second) { second.SetEnabled(false); }, {"first"},
         {"first"}},
        {"an object switched off is skipped", [](Ticker&, Ticker& second) { second.gameObject()->SetActive(false); },
         {"first"}, {"first"}},
        {"disabled and enabled again waits for the next pass",
         [](Ticker&, Ticker& second) {
             // By its turn in this pass the second is enabled again, yet it must not run: being
             // enabled at that moment is not enough, it has to have stayed listed since the pass
             // began.
             second.SetEnabled(false);
             second.SetEnabled(true);
         },
         {"first"}, {"first", "second"}},
        {"disabling itself ends its own updates", [](Ticker& first, Ticker&) { first.SetEnabled(false); },
         {"first", "second"}, {"second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture has already set up once for the test, so each case first takes that state
        // down; the last case is left for the normal teardown.
        TearDown();
        SetUp();
        Ticker* first = Make("first");
        Ticker* second = Make("second");
        engine->Step();
        // Limits the change to the first frame. Repeated in the second, the disable-and-enable
        // case would skip "second" again and never show it coming back.
        bool once = true;
        first->onUpdate = [&](Ticker& self) {
            if (!once) return;
            once = false;
            c.during(self, *second);
        };
        EXPECT_EQ(Frame(), c.thisFrame);
        EXPECT_EQ(Frame(), c.nextFrame);
    }
}

TEST_F(HookListTest, ManyComponentsComingAndGoingKeepTheirOrder) {
    std::vector<Ticker*> all;
    for (int i = 0; i < 200; ++i) all.push_back(Make(std::to_string(i)));
    engine->Step();
    // Disables the 100 even ones, then brings back the 50 multiples of four after a frame without
    // them. The 150 left must run as 0, 1, 3, 4, 5, 7, 8 and so on, with those that return in
    // their old places.
    for (int i = 0; i < 200; i += 2) all[size_t(i)]->SetEnabled(false);
    engine->Step();
    for (int i = 0; i < 200; i += 4) all[size_t(i)]->SetEnabled(true);
    Calls expected;
    for (int i = 0; i < 200; ++i)
        if (i % 2 == 1 || i % 4 == 0) expected.push_back(std::to_string(i));
    EXPECT_EQ(Frame(), expected);
}

}  // namespace
