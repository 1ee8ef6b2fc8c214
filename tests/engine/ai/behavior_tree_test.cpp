/*
 * Builds small behavior trees from JSON text, ticks them by hand or through engine frames, and
 * compares what the tasks recorded with the expected order. The tasks defined here append
 * "label:moment" lines to one shared list, which the fixture clears before a test and Take()
 * empties between expectations. Tests steer a running tree from outside by binding a task setting
 * to a tree variable and changing that variable between ticks. The fixture also collects error
 * lines from the log, so the tests of malformed input can check both the refusal and its message.
 */
#include "engine/ai/behavior_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Shared by every ScriptedTask in a tree, so the order between tasks shows as well as the order
// within one. The label in front tells them apart, as in "walk:end" followed by "idle:start".
std::vector<std::string> g_moments;

// Answers the status its "status" setting holds (0 running, 1 success,
// 2 failure) and records each moment under its "label".
class ScriptedTask : public BehaviorTask {
public:
    SharedSetting<SharedInt> status{1};
    SharedSetting<SharedString> label{"task"};
    SharedSetting<SharedInt> updates{0};
    // The names registered here are the keys a tree's "settings" object uses. A key the JSON
    // leaves out keeps the member's initial value: a task given only a status still records as
    // "task".
    ScriptedTask() {
        Setting("status", status);
        Setting("label", label);
        Setting("updates", updates);
    }
    void OnTreeStart() override { g_moments.push_back(label.Get() + ":tree"); }
    void OnStart() override { g_moments.push_back(label.Get() + ":start"); }
    TaskStatus OnUpdate() override {
        g_moments.push_back(label.Get() + ":update");
        updates.Set(updates.Get() + 1);
        // Read afresh on each update, so a bound variable changed between ticks decides the next
        // answer. Any value other than 0 or 1 comes out as Failure.
        int s = status.Get();
        return s == 0 ? TaskStatus::Running : s == 1 ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override { g_moments.push_back(label.Get() + ":end"); }
};
PG_BEHAVIOR_TASK(ScriptedTask);

class FlagSet : public BehaviorTask {
public:
    SharedSetting<SharedBool> flag;
    // Static because the loader creates the task and the test holds no pointer to it. It counts
    // over all instances and tests, so a test zeroes it just before the tick it measures.
    static int asked;
    FlagSet() { Setting("flag", flag); }
    TaskStatus OnUpdate() override {
        ++asked;
        return flag.Get() ? TaskStatus::Success : TaskStatus::Failure; }
};
int FlagSet::asked = 0;
// Registered with the condition macro, unlike the other two tasks. The abort tests rely on the
// tree asking it again while a later task is running.
PG_BEHAVIOR_CONDITION(FlagSet);

// Every setting type, to check constants and bindings reach the task.
class AllTypes : public BehaviorTask {
public:
    SharedSetting<SharedFloat> f;
    SharedSetting<SharedInt> i;
    SharedSetting<SharedBool> b;
    SharedSetting<SharedString> s;
    SharedSetting<SharedVector> v;
    SharedSetting<SharedTransform> t;
    SharedSetting<SharedObject> o;
    // Points at the instance constructed last and does not own it. The settings test uses it to
    // reach the second of its two AllTypes tasks, so it depends on the loader building children in
    // file order.
    static AllTypes* last;
    AllTypes() {
        Setting("f", f);
        Setting("i", i);
        Setting("b", b);
        Setting("s", s);
        Setting("v", v);
        Setting("t", t);
        Setting("o", o);
        last = this;
    }
    TaskStatus OnUpdate() override {
        // Writes the owner's own transform and object through the settings. Where t and o are
        // bound, the values land in the tree variables, which the test reads after the tick.
        t.Set(owner()->transform());
        o.Set(owner());
        return TaskStatus::Success;
    }
};
AllTypes* AllTypes::last = nullptr;
PG_BEHAVIOR_TASK(AllTypes);

class BehaviorTreeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_moments.clear();
        tree = GameObject::Create("Pet")->AddComponent<BehaviorTree>();
        // The callback captures the fixture, so the returned id is kept for TearDown to remove it.
        // Only error lines are stored; warnings and information pass by.
        sink = Log::AddSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // Must come before the fixture goes away, as a later log line would otherwise reach a
        // destroyed errors vector.
        Log::RemoveSink(sink);
        EngineTest::TearDown();
    }
    // The streamed message is evaluated only when the load fails, so a good load does not touch
    // errors.
    void Load(const std::string& json) { ASSERT_TRUE(tree->LoadTreeFromText(json, "test.json")) << errors.back(); }
    // Returns the moments since the last call and empties the list, so each expectation names just
    // what the latest step added.
    std::vector<std::string> Take() {
        auto m = g_moments;
        g_moments.clear();
        return m;
    }

    BehaviorTree* tree = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
};

using Moments = std::vector<std::string>;

TEST_F(BehaviorTreeTest, TaskMomentsThroughEveryStatus) {
    Load(R"({"variables": [{"name": "S", "type": "int", "value": 0}],
             "root": {"type": "task", "name": "ScriptedTask",
                      "settings": {"label": "a", "status": {"var": "S"}}}})");
    // The pointer is kept and written between ticks. As the task's status is bound to S, each
    // write sets the answer of the next update.
    auto* s = tree->GetVariable<SharedInt>("S");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Running);
    EXPECT_EQ(Take(), (Moments{"a:tree", "a:start", "a:update"}));
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Running);
    EXPECT_EQ(Take(), (Moments{"a:update"}));
    s->Value = 1;
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Success);
    EXPECT_EQ(Take(), (Moments{"a:update", "a:end"}));
    s->Value = 2;  // the tree restarts after finishing; the tree start stays once
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Failure);
    EXPECT_EQ(Take(), (Moments{"a:start", "a:update", "a:end"}));
    // Begins a new run that stays running, so that switching off has something to interrupt. The
    // start and update it records are thrown away.
    s->Value = 0;
    tree->Tick(0.1f);
    Take();
    tree->SetEnabled(false);  // switching off interrupts the running task
    // No tick happens in between: the end comes from SetEnabled itself, with no update before it.
    EXPECT_EQ(Take(), (Moments{"a:end"}));
}

TEST_F(BehaviorTreeTest, CompositesAndDecorators) {
    struct Case {
        const char* root;
        TaskStatus status;
        Moments updates;  // labels updated in the first tick
    };
    // Builds the JSON of one ScriptedTask: t("a", 1) gives a task labelled "a" that succeeds on
    // its first update.
    auto t = [](const char* label, int status) {
        return std::string(R"({"type":"task","name":"ScriptedTask","settings":{"label":")") + label +
               R"(","status":)" + std::to_string(status) + "}}";
    };
    // The failing b stops the sequence, so c is not updated and the expected labels are a and b.
    const std::string seq = R"({"type":"sequence","children":[)" + t("a", 1) + "," + t("b", 2) + "," + t("c", 1) + "]}";
    // Mirror of the sequence: a fails, b succeeds and ends the selector before c gets a turn.
    const std::string sel = R"({"type":"selector","children":[)" + t("a", 2) + "," + t("b", 1) + "," + t("c", 1) + "]}";
    // Both children are updated in the same tick. b has succeeded, but the running a keeps the
    // whole parallel running.
    const std::string par = R"({"type":"parallel","children":[)" + t("a", 0) + "," + t("b", 1) + "]}";
    // A failed child outweighs a running one: the parallel fails at once although a has not
    // finished.
    const std::string parFail = R"({"type":"parallel","children":[)" + t("a", 0) + "," + t("b", 2) + "]}";
    const std::string inv = R"({"type":"inverter","child":)" + t("a", 1) + "}";
    // One round takes one tick, so after the first success the repeat still reports Running with
    // one round to go.
    const std::string rep = R"({"type":"repeat","count":2,"child":)" + t("a", 1) + "}";
    // The child fails in its first round, which ends the repeat, and the repeat passes that
    // Failure on.
    const std::string repFail = R"({"type":"repeat","untilFailure":true,"child":)" + t("a", 2) + "}";
    std::vector<std::pair<std::string, Case>> cases = {
        {seq, {"", TaskStatus::Failure, {"a", "b"}}},
        {sel, {"", TaskStatus::Success, {"a", "b"}}},
        {par, {"", TaskStatus::Running, {"a", "b"}}},
        {parFail, {"", TaskStatus::Failure, {"a", "b"}}},
        {inv, {"", TaskStatus::Failure, {"a"}}},
        {rep, {"", TaskStatus::Running, {"a"}}},
        {repFail, {"", TaskStatus::Failure, {"a"}}},
    };
    // Every case loads into the same component, so each load also has to replace the tree of the
    // case before it.
    for (const auto& [root, c] : cases) {
        SCOPED_TRACE(root);
        Load(R"({"root":)" + root + "}");
        g_moments.clear();
        EXPECT_EQ(tree->Tick(0.1f), c.status);
        Moments updated;
        // Cuts "a:update" down to "a" and drops the other moments, as this table is about which
        // children were reached.
        for (const auto& m : Take())
            if (m.ends_with(":update")) updated.push_back(m.substr(0, m.find(':')));
        EXPECT_EQ(updated, c.updates);
    }
    // The repeat of two finishes on its second round.
    Load(R"({"root":)" + rep + "}");
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Running);
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Success);
    // A parallel whose running child ends succeeds, and ends nothing twice.
    Load(R"({"variables":[{"name":"S","type":"int"}],"root":{"type":"parallel","children":[
            {"type":"task","name":"ScriptedTask","settings":{"label":"a","status":{"var":"S"}}},)" + t("b", 1) + "]}}");
    // S is declared without a value; the Running result shows that it starts at 0.
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Running);
    tree->GetVariable<SharedInt>("S")->Value = 1;
    g_moments.clear();
    EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Success);
    // b finished in the first tick, so neither an update nor a second end of it may appear here.
    EXPECT_EQ(Take(), (Moments{"a:update", "a:end"}));
}

// A walk that runs while its request holds: the condition re-checked each
// tick interrupts it (its end runs) and the other branch takes over.
TEST_F(BehaviorTreeTest, ConditionalAbortsInterruptRunningTasks) {
    // Neither walk nor idle finishes by itself, as both answer Running. Any change of branch must
    // therefore come from the abort mode filled in for ABORT.
    const char* json = R"({
      "variables": [{"name": "Go", "type": "bool", "value": true}],
      "root": {"type": "selector", "children": [
        {"type": "sequence", "abort": "ABORT", "children": [
          {"type": "task", "name": "FlagSet", "settings": {"flag": {"var": "Go"}}},
          {"type": "task", "name": "ScriptedTask", "settings": {"label": "walk", "status": 0}}]},
        {"type": "task", "name": "ScriptedTask", "settings": {"label": "idle", "status": 0}}]}})";
    // Works on a copy, so the template serves all three modes. The search is case-sensitive and
    // passes over the lower-case "abort" key.
    auto withAbort = [&](const std::string& abort) {
        std::string s = json;
        s.replace(s.find("ABORT"), 5, abort);
        return s;
    };
    // self: clearing the flag ends the walk on the next tick.
    Load(withAbort("self"));
    // Used across the later loads as well: a variable the component already has survives a reload
    // with its value, so the file's true applies to the first load only.
    auto* go = tree->GetVariable<SharedBool>("Go");
    tree->Tick(0.1f);
    // Both tasks get their tree start before anything runs, including idle, whose branch has not
    // been reached yet.
    EXPECT_EQ(Take(), (Moments{"walk:tree", "idle:tree", "walk:start", "walk:update"}));
    go->Value = false;
    FlagSet::asked = 0;
    tree->Tick(0.1f);
    EXPECT_EQ(Take(), (Moments{"walk:end", "idle:start", "idle:update"}));
    // The re-check that ends the walk also settles the sequence. Restarting the sequence in the
    // same tick would ask the flag twice.
    EXPECT_EQ(FlagSet::asked, 1) << "a re-checked condition is asked once a tick";

    // lower: setting the flag while the idle branch runs interrupts it.
    go->Value = true;
    tree->Tick(0.1f);
    EXPECT_EQ(Take(), (Moments{"idle:update"})) << "self alone does not watch from a lower branch";
    Load(withAbort("lower"));
    // Makes the sequence fail on the first tick after the load, so idle is the running branch when
    // the flag is raised.
    go->Value = false;
    tree->Tick(0.1f);
    Take();
    go->Value = true;
    tree->Tick(0.1f);
    // The whole switch fits in one tick: idle is ended first, then walk starts and gets its first
    // update.
    EXPECT_EQ(Take(), (Moments{"idle:end", "walk:start", "walk:update"}));
    go->Value = false;  // lower alone: the running walk is not re-checked
    tree->Tick(0.1f);
    EXPECT_EQ(Take(), (Moments{"walk:update"}));

    // both: either way.
    Load(withAbort("both"));
    // Go is still false from the section above, so this tick starts idle. Raising the flag then
    // moves the tree to walk, and clearing it must bring idle back.
    tree->Tick(0.1f);
    go->Value = true;
    tree->Tick(0.1f);
    Take();
    go->Value = false;
    tree->Tick(0.1f);
    EXPECT_EQ(Take(), (Moments{"walk:end", "idle:start", "idle:update"}));
}

TEST_F(BehaviorTreeTest, SettingsOfEveryTypeTakeConstantsAndBindings) {
    Load(R"({"variables": [
              {"name": "F", "type": "float", "value": 2.5}, {"name": "I", "type": "int", "value": 3},
              {"name": "B", "type": "bool", "value": true}, {"name": "S", "type": "string", "value": "x"},
              {"name": "V", "type": "vector", "value": [1, 2, 3]}, {"name": "T", "type": "transform"},
              {"name": "O", "type": "object"}],
             "root": {"type": "sequence", "children": [
               {"type": "task", "name": "AllTypes", "settings": {"f": 7, "i": -4, "b": false, "s": "const",
                                                                  "v": [4, 5, 6], "t": null, "o": null}},
               {"type": "task", "name": "AllTypes", "settings": {"f": {"var": "F"}, "i": {"var": "I"},
                 "b": {"var": "B"}, "s": {"var": "S"}, "v": {"var": "V"}, "t": {"var": "T"}, "o": {"var": "O"}}}]}})");
    AllTypes* bound = AllTypes::last;
    // Read before any tick, which shows that bindings are in place once the load returns.
    EXPECT_FLOAT_EQ(bound->f.Get(), 2.5f);
    EXPECT_EQ(bound->i.Get(), 3);
    EXPECT_TRUE(bound->b.Get());
    EXPECT_EQ(bound->s.Get(), "x");
    EXPECT_EQ(bound->v.Get(), glm::vec3(1, 2, 3));
    // The setting shares the variable instead of copying it, so a write to the variable shows
    // without a reload.
    tree->GetVariable<SharedString>("S")->Value = "changed";
    EXPECT_EQ(bound->s.Get(), "changed");
    tree->Tick(0.1f);  // writes through the bindings
    EXPECT_EQ(tree->GetVariable<SharedTransform>("T")->Value.get(), tree->transform());
    EXPECT_EQ(tree->GetVariable<SharedObject>("O")->Value.get(), tree->gameObject());
}

TEST_F(BehaviorTreeTest, VariablesTheComponentHasKeepTheirValues) {
    // Added before the load, so the file's 0 for the same name and type is passed over. A value in
    // the file is a default, not an assignment.
    tree->AddFloat("Strength", 80);
    Load(R"({"variables": [{"name": "Strength", "type": "float", "value": 0}],
             "root": {"type": "task", "name": "ScriptedTask"}})");
    EXPECT_FLOAT_EQ(tree->GetVariable<SharedFloat>("Strength")->Value, 80);
}

TEST_F(BehaviorTreeTest, MalformedFilesLoadAsNoTree) {
    // Pairs a tree text with a phrase its error must contain. The cases go from broken JSON
    // through the shape of nodes to tasks, settings and variables.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not valid JSON"},
        {"[]", "object"},
        {R"({"variables": []})", "no \"root\""},
        {R"({"root": {"type": "dance"}})", "unknown node type"},
        {R"({"root": {"type": "sequence", "children": []}})", "non-empty"},
        {R"({"root": {"type": "sequence", "abort": "sometimes", "children": [{"type": "task", "name": "FlagSet"}]}})",
         "abort"},
        {R"({"root": {"type": "repeat"}})", "needs a \"child\""},
        {R"({"root": {"type": "repeat", "count": -1, "child": {"type": "task", "name": "FlagSet"}}})", "below 0"},
        {R"({"root": {"type": "task", "name": "Fly"}})", "unknown task \"Fly\""},
        {R"({"root": {"type": "task", "name": "FlagSet", "settings": {"wings": 2}}})", "no setting \"wings\""},
        {R"({"root": {"type": "task", "name": "FlagSet", "settings": {"flag": 2}}})", "true or false"},
        {R"({"root": {"type": "task", "name": "FlagSet", "settings": {"flag": {"var": "Nope"}}}})", "unknown variable"},
        {R"({"variables": [{"name": "N", "type": "int"}],
             "root": {"type": "task", "name": "FlagSet", "settings": {"flag": {"var": "N"}}}})", "another type"},
        {R"({"variables": [{"name": "N", "type": "colour"}], "root": {"type": "task", "name": "FlagSet"}})",
         "unknown variable type"},
        {R"({"variables": [{"name": "V", "type": "vector", "value": [1, 2]}], "root": {"type": "task", "name": "FlagSet"}})",
         "[x, y, z]"},
        {R"({"root": {"type": "task", "name": "ScriptedTask", "settings": {"status": 9999999999}}})", "out of range"},
    };
    for (const auto& [json, what] : cases) {
        SCOPED_TRACE(json);
        errors.clear();
        EXPECT_FALSE(tree->LoadTreeFromText(json, "trees/bad.json"));
        EXPECT_FALSE(tree->hasTree());
        // Exactly one error per file, and an ASSERT because the lines below index the first entry.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("trees/bad.json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(what), std::string::npos) << errors[0];
        // With no tree loaded a tick answers Failure and does not stay Running.
        EXPECT_EQ(tree->Tick(0.1f), TaskStatus::Failure);
    }
    // A bad file adds none of its variables.
    EXPECT_EQ(tree->variableCount(), 0);
    // Deep nesting is refused, not recursed into.
    std::string deep;
    // Opens 200 braces that the next line closes after the leaf, so the text is valid JSON and the
    // refusal has to come from its depth.
    for (int i = 0; i < 200; ++i) deep += R"({"type":"inverter","child":)";
    deep += R"({"type":"task","name":"FlagSet"})" + std::string(200, '}');
    EXPECT_FALSE(tree->LoadTreeFromText(R"({"root":)" + deep + "}", "deep.json"));
    EXPECT_FALSE(tree->LoadTree("trees/missing_tree"));
}

TEST_F(BehaviorTreeTest, LoadsTreeFilesAndTicksEachFrame) {
    const std::string path = ::testing::TempDir() + "behavior_tree_test_tree.json";
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before LoadTree reads it.
    std::ofstream(path) << R"({"root": {"type": "task", "name": "ScriptedTask", "settings": {"status": 0}}})";
    ASSERT_TRUE(tree->LoadTree(path)) << (errors.empty() ? "" : errors.back());
    EXPECT_EQ(tree->treeSource(), path);
    // No Tick call here: the enabled component is ticked by the engine once a frame, which gives
    // one start and two updates for two steps.
    engine->Step();
    engine->Step();
    EXPECT_EQ(Take(), (Moments{"task:tree", "task:start", "task:update", "task:update"}));
    std::remove(path.c_str());
}

}  // namespace
