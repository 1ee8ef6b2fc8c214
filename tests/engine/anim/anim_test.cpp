/*
 * Runs animators and clip players through simulated frames and checks the states they reach, the
 * events they fire and the parts they move, with animation curves tested on their own. Most
 * animator tests build a pet from a JSON graph, set parameters, step the engine and then read the
 * state of layer 0. Event receivers and state behaviours write to one shared log, which the
 * fixture clears before each test, so their order can be compared. Setting a parameter or calling
 * Animator::Play changes no state by itself; the change shows after the next engine step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Filled by AnimEar and CountingBehaviour alike. Ear lines carry a label, as in "ear.mark7", while
// behaviour lines name the hook, as in "enter:B".
std::vector<std::string> g_log;

// Answers the graphs' events by name.
class AnimEar : public Component {
    PG_COMPONENT(AnimEar, Component)
public:
    // Tells several ears apart; a test that adds a second one changes this before any event fires.
    std::string label = "ear";
    // The number comes from the event: "int": 7 in the graph gives "ear.mark7" in the log.
    void Mark(int v) { g_log.push_back(label + ".mark" + std::to_string(v)); }
    void Done(std::string s) { g_log.push_back(label + ".done" + s); }
    void EnterSceneEnd() { g_log.push_back(label + ".entered"); }
};
// Events name their function as text, so the methods they should reach are listed here under that
// name.
PG_METHODS(AnimEar) {
    PG_METHOD(AnimEar, Mark);
    PG_METHOD(AnimEar, Done);
    PG_METHOD(AnimEar, EnterSceneEnd);
}

// Sets parameters from OnUpdate on a chosen frame and notes what the animator
// shows in OnUpdate (after the write) and in OnLateUpdate.
class AnimDriver : public Component {
    PG_COMPONENT(AnimDriver, Component)
public:
    // Not owned; the test sets it before stepping to the chosen frame.
    Animator* animator = nullptr;
    // The value -1 keeps both hooks quiet until the test picks a frame.
    int fireOnFrame = -1;
    std::vector<std::string> seen;
    void OnUpdate() override {
        if (Time::frameCount() != fireOnFrame) return;
        // Both writes are needed to leave Standing for touchHead, as that transition asks for the
        // Go trigger and for TouchType equal to 1.
        animator->SetInteger("TouchType", 1);
        animator->SetTrigger("Go");
        // Read after the writes on purpose: "Standing" here and "touchHead" in OnLateUpdate place
        // the switch between the two hooks of the same frame.
        seen.push_back(std::string("update:") + (animator->GetCurrentAnimatorStateInfo(0).IsName("Standing") ? "Standing" : "other"));
    }
    void OnLateUpdate() override {
        if (Time::frameCount() != fireOnFrame) return;
        seen.push_back(std::string("late:") + (animator->GetCurrentAnimatorStateInfo(0).IsName("touchHead") ? "touchHead" : "other"));
    }
};

// Counts its hooks; sub-machine instances set "Pick" on entry.
class CountingBehaviour : public StateMachineBehaviour {
public:
    int pick = 0;
    // A graph that lists the behaviour by its bare name gives no settings, so pick stays 0. The
    // sub-machine test passes "Pick": 2.
    void OnLoad(const BehaviourSettings& s) override { pick = s.GetInt("Pick", 0); }
    // Only the three state names the tests look for are spelled out; any other is logged as "?".
    void OnStateEnter(Animator& a, const AnimatorStateInfo& info, int) override {
        g_log.push_back(std::string("enter:") + (info.IsName("touchHead") ? "touchHead" : info.IsName("A") ? "A" : info.IsName("B") ? "B" : "?"));
        (void)a;
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        g_log.push_back(std::string("exit:") + (info.IsName("touchHead") ? "touchHead" : info.IsName("A") ? "A" : info.IsName("B") ? "B" : "?"));
    }
    // Runs before the machine's entry conditions are tested, so the value written here can decide
    // which state is entered.
    void OnStateMachineEnter(Animator& a, int) override {
        g_log.push_back("machine");
        a.SetInteger("Pick", pick);
    }
};
PG_STATE_BEHAVIOUR(CountingBehaviour);

// Event times and exit times are fractions of the state's length: touchHead lasts 0.5 s, so its
// event at 1.0 and its exit time 1.0 both fall 0.5 s after entry. The anyState rule to action2
// needs TouchType above 4, which keeps it clear of the value 1 used for touchHead.
const char* kGraph = R"({
  "parameters": [
    {"name": "Go", "type": "trigger"},
    {"name": "Speak", "type": "bool"},
    {"name": "TouchType", "type": "int"},
    {"name": "Level", "type": "float", "default": 1.5}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Standing",
    "states": [
      {"name": "Standing", "tag": "Idle", "clip": "idle", "length": 1.0, "loop": true,
       "events": [{"time": 0.5, "function": "Mark", "int": 7}],
       "transitions": [
         {"to": "touchHead", "conditions": [{"param": "Go"}, {"param": "TouchType", "op": "equals", "value": 1}]},
         {"to": "Talk", "conditions": [{"param": "Speak", "value": true}], "duration": 0.25}
       ]},
      {"name": "touchHead", "tag": "PartsAni", "length": 0.5,
       "events": [{"time": 1.0, "function": "Done", "string": "head"}],
       "behaviours": ["CountingBehaviour"],
       "transitions": [{"to": "Standing", "exitTime": 1.0}]},
      {"name": "Talk", "tag": "Talk", "length": 1.0, "loop": true,
       "transitions": [{"to": "Standing", "conditions": [{"param": "Speak", "value": false}]}]},
      {"name": "action2", "tag": "BigAction", "length": 2.0}
    ],
    "anyState": [{"to": "action2", "conditions": [{"param": "TouchType", "op": "greater", "value": 4}],
                  "canTransitionToSelf": false}]
  }]
})";

class AnimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    // Adds the ear before the animator and leaves both pet and ear in the fixture. A test may pass
    // its own graph; the default is kGraph.
    Animator* MakePet(const char* graph = kGraph) {
        pet = GameObject::Create("Pet");
        ear = pet->AddComponent<AnimEar>();
        Animator* a = pet->AddComponent<Animator>();
        a->SetControllerFromText(graph, "test graph");
        return a;
    }
    // Asks about the current state of layer 0. During a blend that is still the state being left.
    static bool Is(Animator* a, const char* name) { return a->GetCurrentAnimatorStateInfo(0).IsName(name); }
    // Counts whole lines that are equal, not lines that merely contain the text.
    int Count(const std::string& line) const { return static_cast<int>(std::count(g_log.begin(), g_log.end(), line)); }
    GameObject* pet = nullptr;
    AnimEar* ear = nullptr;
};

TEST_F(AnimTest, ParametersReadBackAndDefaultsApply) {
    Animator* a = MakePet();
    EXPECT_TRUE(a->isInitialized());
    EXPECT_FLOAT_EQ(a->GetFloat("Level"), 1.5f);
    a->SetBool("Speak", true);
    a->SetInteger("TouchType", 3);
    a->SetFloat("Level", -2.0f);
    EXPECT_TRUE(a->GetBool("Speak"));
    EXPECT_EQ(a->GetInteger("TouchType"), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Level"), -2.0f);
    // Four is the number declared in the graph; setting them has added none.
    EXPECT_EQ(a->parameterCount(), 4);

    LogCapture log;
    a->SetBool("Missing", true);
    a->SetBool("Missing", true);
    a->SetInteger("Speak", 1);  // wrong type: nothing changes
    // Two writes to the same unknown name leave one message, so a call made every frame does not
    // flood the log.
    EXPECT_EQ(log.Count("no parameter \"Missing\""), 1);
    EXPECT_TRUE(log.Contains("\"Speak\" has another type"));
    // The integer write was refused, so Speak still holds the true set earlier.
    EXPECT_TRUE(a->GetBool("Speak"));
}

TEST_F(AnimTest, TriggerSetInUpdateTakesEffectAtTheAnimationStep) {
    Animator* a = MakePet();
    auto* d = pet->AddComponent<AnimDriver>();
    d->animator = a;
    engine->RunFrames(3);
    // The coming Step is the next frame, so the driver acts during exactly that step.
    d->fireOnFrame = Time::frameCount() + 1;
    engine->Step();
    EXPECT_EQ(d->seen, (std::vector<std::string>{"update:Standing", "late:touchHead"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("PartsAni"));
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    EXPECT_FALSE(a->IsInTransition(0));  // zero duration: switched at once
    // No exit line for Standing, because only touchHead lists the behaviour in this graph.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter:touchHead"}));

    // Exit time 1 of a 0.5 s clip: back to Standing after half a second, the
    // end event fired once, and the trigger was used up on the way in.
    engine->RunSeconds(0.4);
    EXPECT_TRUE(Is(a, "touchHead"));
    // About 0.4 s of 0.5 s is 0.8 of the clip, short of the exit time.
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f);
    engine->RunSeconds(0.15);
    EXPECT_TRUE(Is(a, "Standing"));
    EXPECT_EQ(Count("ear.donehead"), 1);
    EXPECT_EQ(Count("exit:touchHead"), 1);
    // TouchType is still 1 here, so a trigger left set would send the pet straight back to
    // touchHead.
    engine->RunFrames(5);
    EXPECT_TRUE(Is(a, "Standing"));
}

TEST_F(AnimTest, TriggerStaysSetUntilATransitionUsesIt) {
    Animator* a = MakePet();
    engine->Step();
    a->SetTrigger("Go");  // TouchType is still 0: the transition waits
    engine->RunFrames(10);
    EXPECT_TRUE(Is(a, "Standing"));
    // The second condition is met now, and the trigger set ten frames earlier still counts.
    a->SetInteger("TouchType", 1);
    engine->Step();
    EXPECT_TRUE(Is(a, "touchHead"));

    a->ResetTrigger("Go");
    // Longer than the 0.5 s of touchHead, so its exit time brings the pet back to Standing.
    engine->RunSeconds(0.6);
    ASSERT_TRUE(Is(a, "Standing"));
    a->SetTrigger("Go");
    // Takes the trigger back before any step has seen it. TouchType is still 1, so the trigger
    // alone decides whether the pet leaves.
    a->ResetTrigger("Go");
    engine->RunFrames(3);
    EXPECT_TRUE(Is(a, "Standing"));
}

TEST_F(AnimTest, EventCallsTheOperationByNameOnEveryComponentAtItsTime) {
    MakePet();
    auto* second = pet->AddComponent<AnimEar>();
    second->label = "second";
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<AnimEar>()->label = "other";

    engine->RunFrames(25);  // 0.42 s into a 1 s loop with an event at 0.5
    EXPECT_TRUE(g_log.empty());
    // Frame 35 is about 0.58 s in, past the event at 0.5 s. The ears answer in the order they were
    // added.
    engine->RunFrames(10);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark7", "second.mark7"}));
    engine->RunFrames(60);  // the loop passes it again
    // 95 frames are about 1.58 s, so the event has been passed at 0.5 s and at 1.5 s and no more.
    EXPECT_EQ(Count("ear.mark7"), 2);
    // An event stays on the animator's own object; an ear elsewhere in the scene does not hear it.
    EXPECT_EQ(Count("other.mark7"), 0);
}

TEST_F(AnimTest, TransitionWithDurationBlendsIntoTheNextState) {
    Animator* a = MakePet();
    engine->Step();
    a->SetBool("Speak", true);
    // Setting the parameter starts nothing yet; the blend begins with the step below.
    EXPECT_FALSE(a->IsInTransition(0));
    engine->Step();
    ASSERT_TRUE(a->IsInTransition(0));
    // While blending, the state being left stays the current one and the target is read as the
    // next one.
    EXPECT_TRUE(Is(a, "Standing"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Talk"));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsTag("Talk"));
    // Outlasts the blend's duration of 0.25, after which Talk becomes the current state.
    engine->RunSeconds(0.3);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(Is(a, "Talk"));
    // A state answers to its short name and to its path with the layer in front.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Talk"));
    EXPECT_FALSE(a->GetNextAnimatorStateInfo(0).IsName("Talk"));
    // Without a blend there is no next state, and its info reads as hash 0.
    EXPECT_EQ(a->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimTest, ExitTimePassedDuringABlendStillCounts) {
    Animator* a = MakePet(R"({"parameters": [{"name": "Go", "type": "trigger"}],
      "layers": [{"states": [
        {"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [{"param": "Go"}], "duration": 0.5}]},
        {"name": "B", "length": 0.2, "transitions": [{"to": "C", "exitTime": 1.0}]},
        {"name": "C", "loop": true}]}]})");
    a->SetTrigger("Go");
    engine->Step();
    ASSERT_TRUE(a->IsInTransition(0));
    // B is 0.2 s long and so already past its exit time, but the 0.5 blend from A is not over and
    // B cannot be left yet.
    engine->RunSeconds(0.45);
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    // The blend ends at 0.5, and B's exit is then taken although its exit time went by during the
    // blend.
    engine->RunSeconds(0.1);
    EXPECT_TRUE(Is(a, "C"));
}

TEST_F(AnimTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
    Animator* a = MakePet();
    engine->Step();
    a->SetInteger("TouchType", 5);
    engine->Step();
    ASSERT_TRUE(Is(a, "action2"));
    engine->RunSeconds(1.0);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsTag("BigAction"));
    // TouchType stays at 5 for the whole second, so the rule holds on every step. One second of a
    // 2 s state is 0.5; restarting on each step would keep the time near 0.
    EXPECT_NEAR(info.normalizedTime, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
}

TEST_F(AnimTest, PlayJumpsAtTheNextStepAndRestartsOnlyWhenAskedTo) {
    Animator* a = MakePet();
    engine->RunFrames(2);
    a->Play("action2");
    // Play only notes the request; the state is unchanged until the next step.
    EXPECT_TRUE(Is(a, "Standing"));
    engine->Step();
    EXPECT_TRUE(Is(a, "action2"));
    engine->RunSeconds(0.5);
    float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->Play("action2");  // already playing: goes on
    engine->Step();
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    // Giving a start time, even 0, forces the jump although action2 is already playing. One step
    // later the time is about 0.008, as 1/60 s of a 2 s state.
    a->Play("action2", 0, 0.0f);
    engine->Step();
    EXPECT_LT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.05f);

    LogCapture log;
    a->Play("Nowhere");
    engine->Step();
    EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
    // An unknown name is logged and leaves the running state alone.
    EXPECT_TRUE(Is(a, "action2"));
}

TEST_F(AnimTest, ReenablingStartsAgainFromTheDefaultState) {
    Animator* a = MakePet();
    engine->Step();
    a->SetInteger("TouchType", 5);
    engine->Step();
    ASSERT_TRUE(Is(a, "action2"));
    pet->SetActive(false);
    engine->Step();
    EXPECT_TRUE(a->isInitialized());
    pet->SetActive(true);
    // True as soon as the pet is active again, without a step in between.
    EXPECT_TRUE(Is(a, "Standing"));
    // The parameters go back to their defaults too. A leftover 5 would take the anyState rule to
    // action2 again at the next step.
    EXPECT_EQ(a->GetInteger("TouchType"), 0);
}

TEST_F(AnimTest, MissingOrMalformedGraphLogsAndLeavesAnEmptyMachine) {
    LogCapture log;
    Animator* a = MakePet();
    // A file that cannot be read does not leave the earlier graph in place: the animator ends up
    // with no layers.
    a->SetController("anim/no_such_graph.json");
    EXPECT_TRUE(log.Contains("anim/no_such_graph.json"));
    EXPECT_TRUE(a->isInitialized());
    EXPECT_EQ(a->layerCount(), 0);
    // Setting a parameter and stepping must both work on the empty machine; the reads below then
    // answer with empty values.
    a->SetTrigger("Go");
    engine->RunFrames(5);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_FALSE(a->IsInTransition(7));  // out of range reads as nothing

    a->SetControllerFromText("{\n  \"parameters\": [\n    {\"name\": oops}\n  ]\n}", "broken.json");
    // The bare word oops stands on the third line of the text, and the message gives the source
    // name with that line.
    EXPECT_TRUE(log.Contains("\"broken.json\": line 3"));
    EXPECT_EQ(a->layerCount(), 0);
    // Well-formed JSON with a number no double holds.
    a->SetControllerFromText(R"({"parameters": [{"name": "Go", "default": 66666666666666e6666666665}]})", "huge.json");
    EXPECT_TRUE(log.Contains("\"huge.json\""));
    EXPECT_EQ(a->layerCount(), 0);

    // A bad entry is skipped; the rest of the graph works.
    a->SetControllerFromText(R"({"parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [
          {"name": "A", "transitions": [{"to": "Nowhere", "conditions": [{"param": "Go"}]},
                                        {"to": "B", "conditions": [{"param": "Go"}]}]},
          {"name": "B", "length": -1}]}]})",
                             "partial.json");
    // Only the transition to Nowhere is dropped. It comes first and has the same condition, so Go
    // must still be there for the one to B.
    EXPECT_TRUE(log.Contains("unknown state \"Nowhere\""));
    EXPECT_TRUE(log.Contains("clip length must be above 0"));
    a->SetTrigger("Go");
    engine->Step();
    EXPECT_TRUE(Is(a, "B"));
    // The refused length of -1 is replaced by 1.0, and the state itself stays usable.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimTest, SubMachineEnterHookPicksTheEntryState) {
    Animator* a = MakePet(R"({
      "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Pick", "type": "int"}],
      "layers": [{"defaultState": "Start",
        "machines": [{"name": "Idles", "defaultState": "A",
                      "entry": [{"to": "B", "conditions": [{"param": "Pick", "op": "equals", "value": 2}]}],
                      "behaviours": [{"type": "CountingBehaviour", "Pick": 2}]}],
        "states": [
          {"name": "Start", "transitions": [{"toMachine": "Idles", "conditions": [{"param": "Go"}]}]},
          {"name": "A", "machine": "Idles"},
          {"name": "B", "machine": "Idles", "transitions": [{"to": "Start", "conditions": [{"param": "Go"}]}]}
        ]}]})");
    engine->Step();
    a->SetTrigger("Go");
    engine->Step();
    // Go leads into the machine, the hook sets Pick to 2, and the entry rule for 2 chooses B. With
    // Pick at 0 the default state A would be entered.
    EXPECT_TRUE(Is(a, "B"));
    // The path runs from layer through machine to state. This graph names no layer, so "Base
    // Layer" is the default name.
    EXPECT_TRUE(Is(a, "Base Layer.Idles.B"));
    // B lists no behaviour of its own; the enter line comes from the one on its machine, after the
    // machine's own hook.
    EXPECT_EQ(g_log, (std::vector<std::string>{"machine", "enter:B"}));
    EXPECT_NE(a->GetBehaviour<CountingBehaviour>(), nullptr);
    a->SetTrigger("Go");
    engine->Step();
    EXPECT_TRUE(Is(a, "Start"));
    EXPECT_EQ(g_log.back(), "exit:B");
}

TEST_F(AnimTest, ExampleGraphFileLoadsAndEnters) {
    LogCapture log;
    Animator* a = MakePet();
    a->SetController("anim/example_pet.json");
    // No warning means that every entry of the file was understood.
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("EnterGame"));
    // Long enough for the opening state to end, with its event calling EnterSceneEnd once before
    // Standing takes over.
    engine->RunSeconds(1.05);
    EXPECT_EQ(Count("ear.entered"), 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("Idle"));
    EXPECT_TRUE(Is(a, "Standing"));
}

TEST_F(AnimTest, StateCurvesMovePartsFromRestAndLeavingTheStateReturnsThem) {
    const char* graph = R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "layers": [{"defaultState": "Standing", "states": [
        {"name": "Standing", "loop": true, "transitions": [{"to": "Nod", "conditions": [{"param": "Go"}]}]},
        {"name": "Nod", "length": 1.0,
         "curves": [{"path": "Head", "property": "localPosition", "keys": [[0.5, 0, 1, 0], [0, 0, 0, 0]]},
                    {"path": "Head", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [0.5, 20, 0, 0]]},
                    {"path": "Tail", "property": "localScale", "keys": [[0, 1, 1, 1]]}],
         "transitions": [{"to": "Standing", "exitTime": 0.75}]}]}]
    })";
    LogCapture log;
    Animator* a = MakePet(graph);
    // Made a child of the pet, since the curve path "Head" is looked up from there. No Tail is
    // created, which the last check depends on.
    Transform* head = GameObject::Create("Head", pet->transform())->transform();
    // The rest position has y = 2. The curve's keys are offsets added to it, and they are listed
    // with the later key first to show that order in the file does not matter.
    head->SetLocalPosition({0, 2, 0});
    // Compares by distance, with room for rounding in the curve and frame times.
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };

    engine->Step();
    EXPECT_TRUE(near(head->localPosition(), {0, 2, 0}));
    a->SetTrigger("Go");
    engine->Step();  // enters Nod at its start
    engine->RunSeconds(0.25);
    // Halfway between the keys at 0 and 0.5 the offset is 0.5, giving y = 2.5; the angle is
    // likewise 10 of 20 degrees.
    EXPECT_TRUE(near(head->localPosition(), {0, 2.5f, 0})) << head->localPosition().y;
    EXPECT_NEAR(head->localEulerAngles().x, 10, 0.05f);
    head->SetLocalPosition(head->localPosition() + glm::vec3(1, 0, 0));  // game code moves it too
    engine->RunSeconds(0.25);
    // The offset is now the full 1, so y is 3, and the x of 1 set by game code is kept. Writing
    // rest plus curve outright would have put x back to 0.
    EXPECT_TRUE(near(head->localPosition(), {1, 3, 0}));
    engine->RunSeconds(0.3);  // past the exit time while the curve still holds its offset
    EXPECT_TRUE(Is(a, "Standing"));
    // Leaving Nod takes away the animator's own offset of 1 and nothing else: y returns to 2 while
    // x stays at 1.
    EXPECT_TRUE(near(head->localPosition(), {1, 2, 0}));
    EXPECT_LT(glm::length(glm::vec3(glm::eulerAngles(head->localRotation()))), 1e-4f);
    engine->RunFrames(5);
    // Nod ran for many frames, yet the missing part is reported once.
    EXPECT_EQ(log.Count("no object \"Tail\""), 1);
}

TEST_F(AnimTest, ClipPlayerPlaysStopsAndFiresEvents) {
    GameObject* g = GameObject::Create("Box");
    g->AddComponent<AnimEar>();
    auto* anim = g->AddComponent<Animation>();
    // The event time is a fraction of the clip here too: 0.5 of 0.5 s falls at 0.25 s, so the 0.3
    // s run below has passed it.
    anim->AddClip(AnimationClip{"spin", 0.5f, false, {AnimationEvent{0.5f, "Mark", 3}}});
    EXPECT_FLOAT_EQ(anim->GetClipLength("spin"), 0.5f);
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->Play("spin"));
    EXPECT_TRUE(anim->IsPlaying("spin"));
    engine->RunSeconds(0.3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark3"}));
    engine->RunSeconds(0.3);
    EXPECT_FALSE(anim->isPlaying());  // not looping: ends by itself
    LogCapture log;
    EXPECT_FALSE(anim->Play("nothing"));
    EXPECT_TRUE(log.Contains("no clip \"nothing\""));
}

TEST_F(AnimTest, ClipPlayedBackwardRunsFromItsEndWithEventsReversed) {
    GameObject* g = GameObject::Create("Slot");
    g->AddComponent<AnimEar>();
    auto* anim = g->AddComponent<Animation>();
    anim->AddClip(AnimationClip{"fill", 1.0f, false, {AnimationEvent{0.2f, "Mark", 1}, AnimationEvent{0.8f, "Mark", 2}}});
    // Starts at 1.0 and counts down, so the event at 0.8 is met before the one at 0.2.
    ASSERT_TRUE(anim->PlayBackward("fill"));
    EXPECT_TRUE(anim->playingBackward());
    engine->RunSeconds(0.5);
    EXPECT_NEAR(anim->time(), 0.5f, 0.05f);  // counts down from the end
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark2"}));
    // 1.1 s in all is more than the clip's length, so it passes 0.2, reaches its start and stops.
    engine->RunSeconds(0.6);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark2", "ear.mark1"}));
    EXPECT_FALSE(anim->isPlaying());
    // Forward again after a backward run.
    g_log.clear();
    ASSERT_TRUE(anim->Play("fill"));
    EXPECT_FALSE(anim->playingBackward());
    // Starts from 0 again, so half a second passes the event at 0.2 but not the one at 0.8.
    engine->RunSeconds(0.5);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark1"}));
}

TEST(AnimationCurveTest, EvaluatesLinearHermiteAndClamps) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-5f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    // Outside its keys a curve holds the nearest end value: 0 before the first key and 1 after the
    // last.
    EXPECT_FLOAT_EQ(line.Evaluate(2), 1);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    // By symmetry the middle of the ease is halfway between 0 and 10, while a tenth of the way in
    // it has risen by less than 1.
    EXPECT_NEAR(ease.Evaluate(1), 5, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.2f), 1.0f);  // slow start

    AnimationCurve steps;
    EXPECT_FLOAT_EQ(steps.Evaluate(3), 0);  // no keys
    // Keys go in as 1, 0, 2 to show that they are kept sorted by time; the first one read back is
    // at 0.
    steps.AddKey(Keyframe{1, 5, 0, INFINITY});
    steps.AddKey(0, 1);
    steps.AddKey(2, 9);
    EXPECT_EQ(steps.AddKey(2, 4), -1);  // a key already sits there
    // The refused key adds nothing, and the value 9 at time 2 is not counted twice.
    ASSERT_EQ(steps.length(), 3);
    EXPECT_FLOAT_EQ(steps.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(steps.Evaluate(1.5f), 5);  // infinite tangent holds
    // An index past the end is ignored and the three keys stay.
    steps.RemoveKey(17);
    EXPECT_EQ(steps.length(), 3);
}

}  // namespace

TEST_F(AnimTest, ClipSpeedRunsFasterAndBackwardsWithEventsEitherWay) {
    GameObject* g = GameObject::Create("Hopper");
    g->AddComponent<AnimEar>();
    auto* anim = g->AddComponent<Animation>();
    anim->AddClip(AnimationClip{"hop", 1.0f, false, {AnimationEvent{0.2f, "Mark", 1}}});
    EXPECT_FLOAT_EQ(anim->GetSpeed("hop"), 1.0f);

    // Speed belongs to the clip and can be set before it plays.
    anim->SetSpeed("hop", 2.0f);
    anim->Play("hop");
    engine->RunSeconds(0.3);  // 0.6 of the clip
    EXPECT_NEAR(anim->GetTime("hop"), 0.6f, 0.05f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark1"}));

    // Turned back mid-way: runs to its start, passing the event again, and ends there.
    anim->SetSpeed("hop", -2.0f);
    // 0.2 s at speed -2 takes 0.4 off, from about 0.6 to about 0.2, so the clip is still running.
    engine->RunSeconds(0.2);
    EXPECT_TRUE(anim->IsPlaying("hop"));
    EXPECT_LT(anim->GetTime("hop"), 0.3f);
    // Another 0.4 would go below 0, so the clip ends at its start. By then the event has been
    // passed a second time, on the way back.
    engine->RunSeconds(0.2);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(g_log, (std::vector<std::string>{"ear.mark1", "ear.mark1"}));

    // Played with a negative speed it starts at its end.
    anim->SetSpeed("hop", -1.0f);
    anim->Play("hop");
    // Read before any step: Play itself puts the time at the end when the speed is negative.
    EXPECT_FLOAT_EQ(anim->GetTime("hop"), 1.0f);
    engine->RunSeconds(0.5);
    EXPECT_NEAR(anim->GetTime("hop"), 0.5f, 0.05f);
}

TEST_F(AnimTest, ClipLayersPlayTogetherAndKeepTheirWeights) {
    GameObject* g = GameObject::Create("Hopper");
    auto* anim = g->AddComponent<Animation>();
    // All three loop and have no events, so a clip stops here only when it is replaced or stopped.
    for (const char* name : {"hop", "walk", "coin"}) anim->AddClip(AnimationClip{name, 1.0f, true, {}});
    anim->SetLayer("coin", 1);
    anim->SetWeight("coin", 0.5f);
    anim->SetWeight("walk", 3.0f);  // clamped
    anim->SetSpeed("nothing", 5.0f);  // unknown: ignored
    EXPECT_FLOAT_EQ(anim->GetWeight("walk"), 1.0f);
    // A clip that does not exist reads as normal speed; the 5 was not stored anywhere.
    EXPECT_FLOAT_EQ(anim->GetSpeed("nothing"), 1.0f);

    anim->Play("hop");
    anim->Play("coin");
    EXPECT_TRUE(anim->IsPlaying("hop"));  // another layer: both play
    EXPECT_TRUE(anim->IsPlaying("coin"));
    // hop and walk share the layer they were given by default, so this replaces hop, while coin in
    // layer 1 goes on.
    anim->Play("walk");
    EXPECT_FALSE(anim->IsPlaying("hop"));  // same layer: replaced
    EXPECT_TRUE(anim->IsPlaying("walk"));
    EXPECT_TRUE(anim->IsPlaying("coin"));
    EXPECT_EQ(anim->GetLayer("coin"), 1);
    EXPECT_FLOAT_EQ(anim->GetWeight("coin"), 0.5f);
    anim->Stop("coin");
    // walk is still playing, so stopping coin does not make the whole player idle.
    EXPECT_TRUE(anim->isPlaying());
    anim->Play("coin");
    EXPECT_FLOAT_EQ(anim->GetWeight("coin"), 0.5f);  // settings outlive a play
}
