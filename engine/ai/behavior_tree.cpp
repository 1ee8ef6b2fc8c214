/*
 * Builds a tree of nodes from JSON text and runs it one tick at a time, taking its tasks by name
 * from a process-wide table. LoadTreeFromText stops and drops the old tree, has TreeReader build
 * the new one aside, and hands nodes and variables to the component only once the whole text is
 * accepted. Tick then walks down from root_, and a Running answer makes the next tick resume where
 * this one stopped. The nodes own their tasks while tasks_ holds plain pointers to them, so root_
 * and tasks_ must change together. Shared variables belong to the component and outlive a load.
 */
#include "engine/ai/behavior_tree.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/res/resources.h"
#include "engine/time/time.h"

namespace eng {

// ---------------------------------------------------------------- task table

namespace {
// The map is built on the first call, so Add also works from the initializer of a global in
// another source file, whose order against this one the language leaves open.
std::map<std::string, BehaviorTaskTable::Entry>& TaskEntries() {
    static std::map<std::string, BehaviorTaskTable::Entry> entries;
    return entries;
}
}  // namespace

// A second Add under the same name replaces the earlier entry. The answer is true either way, so
// it can initialize a static variable but does not report a duplicate.
bool BehaviorTaskTable::Add(const std::string& name, Make make, bool condition) {
    TaskEntries()[name] = Entry{std::move(make), condition};
    return true;
}

// The pointer goes straight into the map. std::map does not move its elements, so it stays valid
// while other names are added. An unknown name gives null, which ReadTask turns into a load error.
const BehaviorTaskTable::Entry* BehaviorTaskTable::Find(const std::string& name) {
    auto it = TaskEntries().find(name);
    return it == TaskEntries().end() ? nullptr : &it->second;
}

// LoadTreeFromText sets tree_ only after the whole tree is read, so while a task is being made and
// its settings applied it sees a null owner and a delta time of 0. Both are there by OnTreeStart.
GameObject* BehaviorTask::owner() const { return tree_ ? tree_->gameObject() : nullptr; }
float BehaviorTask::deltaTime() const { return tree_ ? tree_->deltaTime() : 0.0f; }

// ---------------------------------------------------------------- nodes

namespace bt_internal {

// Self makes a composite re-check its own earlier conditions while it runs. Lower makes its parent
// re-check them after it has ended and a later sibling is running. Both does the two.
enum class Abort { None, Self, Lower, Both };

struct Node {
    virtual ~Node() = default;
    // Success or Failure means the node has ended and rewound itself, so the next Tick begins a
    // new run. Running means the next Tick carries on with this one.
    virtual TaskStatus Tick() = 0;
    // Ends what runs below (OnEnd for active tasks) and rewinds.
    virtual void Stop() = 0;
    virtual bool isCondition() const { return false; }
    // Re-checks the conditions this node ran among its first `upTo`
    // children; the index of the first whose result changed, or -1.
    virtual int ChangedCondition(size_t /*upTo*/) { return -1; }
    virtual Abort abort() const { return Abort::None; }
    virtual bool running() const = 0;
};

struct TaskNode final : Node {
    std::unique_ptr<BehaviorTask> task;
    // Tick never leaves a condition active, as Running is turned into Failure. A re-check by a
    // composite is therefore a full OnStart, OnUpdate and OnEnd round.
    bool condition = false;
    bool active = false;

    TaskStatus Tick() override {
        if (!active) {
            active = true;
            task->OnStart();
        }
        TaskStatus s = task->OnUpdate();
        // A condition answers on every tick; running from one counts as failure.
        if (condition && s == TaskStatus::Running) s = TaskStatus::Failure;
        if (s != TaskStatus::Running) {
            // Cleared before OnEnd is called: if OnEnd leads back to Stop, for example through a
            // restart of the tree, the task counts as ended and OnEnd does not run twice.
            active = false;
            task->OnEnd();
        }
        return s;
    }
    void Stop() override {
        if (!active) return;
        active = false;
        task->OnEnd();
    }
    bool isCondition() const override { return condition; }
    bool running() const override { return active; }
};

struct Composite : Node {
    enum class Kind { Sequence, Selector, Parallel } kind = Kind::Sequence;
    Abort abortType = Abort::None;
    std::vector<std::unique_ptr<Node>> children;
    // The child a sequence or selector ticks next. The children before it have already given the
    // answer that lets the node move on. A parallel does not use it.
    size_t current = 0;
    bool active = false;
    // Last result of each child that is a condition, while this node runs.
    std::vector<std::optional<TaskStatus>> conditionResults;
    std::vector<bool> done;  // parallel: children that finished with success

    Abort abort() const override { return abortType; }
    bool running() const override { return active; }

    // The condition results stay: a later sibling's run may re-check them.
    void Rewind() {
        current = 0;
        active = false;
        std::fill(done.begin(), done.end(), false);
    }
    void Stop() override {
        // Goes to all children, not just `current`, since a parallel can have several running. For
        // a task that is not active Stop does nothing, so finished children get no second OnEnd.
        for (auto& c : children) c->Stop();
        Rewind();
    }
    // Re-checks the conditions this node ran among its first `upTo`
    // children; the index of the first whose result changed, or -1.
    // `result` gets that condition's new answer.
    int ChangedCondition(size_t upTo, TaskStatus* result) {
        for (size_t j = 0; j < upTo && j < children.size(); ++j) {
            // A condition without a recorded answer was not reached in the latest run, so there is
            // nothing to compare it with.
            if (!children[j]->isCondition() || !conditionResults[j]) continue;
            // The new answer is not written to conditionResults; the caller has to record it or
            // clear the old one. The search ends at the first change, so conditions after that one
            // are not asked.
            TaskStatus now = children[j]->Tick();
            if (now == *conditionResults[j]) continue;
            if (result) *result = now;
            return static_cast<int>(j);
        }
        return -1;
    }
    int ChangedCondition(size_t upTo) override { return ChangedCondition(upTo, nullptr); }

    TaskStatus Tick() override {
        if (kind == Kind::Parallel) return TickParallel();
        // The child result that moves this node on to its next child: success for a sequence,
        // failure for a selector. The opposite result ends the node at once, and if all children
        // give carryOn it is also the node's own result.
        const TaskStatus carryOn = kind == Kind::Sequence ? TaskStatus::Success : TaskStatus::Failure;
        if (active) {
            if (std::optional<TaskStatus> ended = Interrupts(carryOn)) return *ended;
        } else {
            // A new run forgets the answers of the last one. They are cleared here and not at the
            // end of a run, because the parent may still compare against them in between.
            std::fill(conditionResults.begin(), conditionResults.end(), std::nullopt);
        }
        active = true;
        while (current < children.size()) {
            // Several children can run within one tick. With children that answer Success,
            // Running, Success, a sequence ticks the first two and returns Running with current at
            // 1; the next tick starts at the second child and does not repeat the first.
            TaskStatus s = children[current]->Tick();
            // Stored before the Stop below, so the answer that ended this node is kept too. For a
            // "lower" abort that is often the one that matters.
            if (children[current]->isCondition()) conditionResults[current] = s;
            if (s == TaskStatus::Running) return s;
            if (s != carryOn) {
                Stop();
                return s;
            }
            ++current;
        }
        Stop();
        return carryOn;
    }

    // Conditional aborts: before ticking the running child, re-check the
    // conditions that decided how far this node got. A condition of its own
    // is not asked twice in one tick: its new answer is used as it stands.
    // Answers a status when that answer ends this node.
    std::optional<TaskStatus> Interrupts(TaskStatus carryOn) {
        size_t restartAt = current;
        std::optional<TaskStatus> ownAnswer;
        // Example: a sequence of a condition and an action, with the action running and current at
        // 1. The condition was recorded as Success and now answers Failure, so j is 0. The action
        // is stopped, and since Failure is not carryOn the whole sequence ends with Failure in
        // this same tick.
        if (abortType == Abort::Self || abortType == Abort::Both) {
            TaskStatus now{};
            int j = ChangedCondition(current, &now);
            if (j >= 0) {
                restartAt = static_cast<size_t>(j);
                ownAnswer = now;
            }
        }
        // Example: a selector holds a "lower" sequence of a condition and an action, then a patrol
        // task. The condition failed, so the patrol runs with current at 1. Once the condition
        // answers Success, restartAt becomes 0, the patrol is stopped and the selector's loop
        // ticks the sequence afresh, which asks the condition again.
        for (size_t k = 0; k < restartAt; ++k) {
            Abort a = children[k]->abort();
            if (a != Abort::Lower && a != Abort::Both) continue;
            auto* lower = dynamic_cast<Composite*>(children[k].get());
            if (lower && lower->ChangedCondition(lower->children.size()) >= 0) {
                restartAt = k;
                // An earlier branch outranks the node's own changed condition. That condition lies
                // behind the restart point and will be asked again if the run gets there, so its
                // answer is dropped.
                ownAnswer.reset();
                break;
            }
        }
        if (restartAt == current) return std::nullopt;
        // Runs from the restart point to the end, so the child that was running gets its OnEnd
        // before an earlier one starts. The recorded answers go too, as they belong to the part of
        // the run being given up.
        for (size_t k = restartAt; k < children.size(); ++k) {
            children[k]->Stop();
            if (k < conditionResults.size()) conditionResults[k] = std::nullopt;
        }
        current = restartAt;
        if (!ownAnswer) return std::nullopt;
        conditionResults[current] = *ownAnswer;
        if (*ownAnswer != carryOn) {
            Stop();
            return ownAnswer;
        }
        ++current;
        return std::nullopt;
    }

    TaskStatus TickParallel() {
        active = true;
        bool allDone = true;
        for (size_t i = 0; i < children.size(); ++i) {
            // Ticking a child that has already succeeded would start it over. If one child
            // succeeds on tick 1 and the other on tick 3, the first is ticked once and the node
            // answers Running, Running, Success.
            if (done[i]) continue;
            TaskStatus s = children[i]->Tick();
            // One failure ends the parallel at once: the children still running are stopped, and
            // those later in the list are not ticked in this tick.
            if (s == TaskStatus::Failure) {
                Stop();
                return s;
            }
            if (s == TaskStatus::Success) done[i] = true;
            else allDone = false;
        }
        if (!allDone) return TaskStatus::Running;
        Stop();
        return TaskStatus::Success;
    }
};

struct Repeat final : Node {
    std::unique_ptr<Node> child;
    int count = 0;  // 0: for ever
    bool untilFailure = false;
    int finished = 0;
    bool active = false;

    TaskStatus Tick() override {
        active = true;
        TaskStatus s = child->Tick();
        if (s == TaskStatus::Running) return s;
        if (s == TaskStatus::Failure && untilFailure) {
            Stop();
            return s;
        }
        // Without untilFailure a failed round counts like a successful one. With count 3 and a
        // child that finishes on each tick, the answers are Running, Running, Success.
        ++finished;
        if (count > 0 && finished >= count) {
            Stop();
            return TaskStatus::Success;
        }
        return TaskStatus::Running;  // the next round starts on the next tick
    }
    void Stop() override {
        child->Stop();
        finished = 0;
        active = false;
    }
    bool running() const override { return active; }
};

// Keeps no state of its own. Because isCondition passes through, a composite records and re-checks
// an inverted condition like a plain one, comparing flipped answers with flipped answers.
struct Inverter final : Node {
    std::unique_ptr<Node> child;
    TaskStatus Tick() override {
        TaskStatus s = child->Tick();
        if (s == TaskStatus::Success) return TaskStatus::Failure;
        if (s == TaskStatus::Failure) return TaskStatus::Success;
        return s;
    }
    void Stop() override { child->Stop(); }
    bool isCondition() const override { return child->isCondition(); }
    bool running() const override { return child->running(); }
};

}  // namespace bt_internal

// ---------------------------------------------------------------- reading a file

namespace {

using nlohmann::json;
using namespace bt_internal;

// The root has depth 0, so a node at depth 64 is still read and one at 65 is refused. Reading,
// ticking and stopping all recurse once per level, so this also bounds the call stack they need.
constexpr int kMaxDepth = 64;
constexpr int kMaxNodes = 10000;

struct BadTree {
    // Message for the log, mostly beginning with the place in the tree. Thrown by the reading
    // helpers and caught in LoadTreeFromText.
    std::string what;
};

// Hands out the same map on each call, which lets LoadTreeFromText compare a find() result with a
// separate TypeNames().end().
const std::map<std::string, SharedVariableType>& TypeNames() {
    static const std::map<std::string, SharedVariableType> names = {
        {"float", SharedVariableType::Float},   {"int", SharedVariableType::Int},
        {"bool", SharedVariableType::Bool},     {"string", SharedVariableType::String},
        {"vector", SharedVariableType::Vector}, {"transform", SharedVariableType::Transform},
        {"object", SharedVariableType::Object}};
    return names;
}

// Whole numbers are accepted as components too. CheckValue calls this just for its exception and
// ignores the vector.
glm::vec3 ReadVector(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        throw BadTree{where + ": a vector is [x, y, z]"};
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// A variable to add: its name, type and the start value when one is given.
struct VariableSpec {
    std::string name;
    SharedVariableType type;
    // Null when the file gives no value, and also for a transform or object, whose only allowed
    // constant is null. Null leaves a new variable at its default.
    json value;
};

// Checks the kind of value only. The range of an Int is tested later by ReadInt, when the value is
// used.
void CheckValue(SharedVariableType type, const json& v, const std::string& where) {
    switch (type) {
    case SharedVariableType::Float:
        if (!v.is_number()) throw BadTree{where + ": expected a number"};
        break;
    case SharedVariableType::Int:
        if (!v.is_number_integer()) throw BadTree{where + ": expected a whole number"};
        break;
    case SharedVariableType::Bool:
        if (!v.is_boolean()) throw BadTree{where + ": expected true or false"};
        break;
    case SharedVariableType::String:
        if (!v.is_string()) throw BadTree{where + ": expected a string"};
        break;
    case SharedVariableType::Vector: ReadVector(v, where); break;
    case SharedVariableType::Transform:
    case SharedVariableType::Object:
        if (!v.is_null()) throw BadTree{where + ": a transform or object constant can only be null"};
        break;
    }
}

int ReadInt(const json& v, const std::string& where) {
    if (!v.is_number_integer()) throw BadTree{where + ": expected a whole number"};
    // Read as long long so that the limits are tested before the number is narrowed to int. The
    // range is symmetric: -2147483647 passes, -2147483648 does not.
    auto i = v.get<long long>();
    if (i < -2147483647LL || i > 2147483647LL) throw BadTree{where + ": number out of range"};
    return static_cast<int>(i);
}

// The slot is untyped and the casts are unchecked, so V must match both the setting and the bound
// variable. Apply picks V from the slot's type, and ReadTask compares the variable's type before
// it gets here.
template <class V>
void ApplySetting(void* slot, SharedVariable* bound, const json& v) {
    auto* s = static_cast<SharedSetting<V>*>(slot);
    if (bound) {
        s->Bind(static_cast<V*>(bound));
        return;
    }
    // The constant has been through CheckValue, so the conversions fit its kind. For a transform
    // or object it can only have been null.
    if constexpr (std::is_same_v<V, SharedFloat>) s->Set(v.get<float>());
    else if constexpr (std::is_same_v<V, SharedInt>) s->Set(ReadInt(v, ""));
    else if constexpr (std::is_same_v<V, SharedBool>) s->Set(v.get<bool>());
    else if constexpr (std::is_same_v<V, SharedString>) s->Set(v.get<std::string>());
    else if constexpr (std::is_same_v<V, SharedVector>) s->Set(ReadVector(v, ""));
    else s->Set(nullptr);
}

// Turns the type known at run time into the template argument of ApplySetting. A new variable type
// needs a case here as well as in CheckValue, TypeNames and the switches of LoadTreeFromText.
void Apply(const BehaviorTask::SettingSlot& slot, SharedVariable* bound, const json& v) {
    switch (slot.type) {
    case SharedVariableType::Float: ApplySetting<SharedFloat>(slot.setting, bound, v); break;
    case SharedVariableType::Int: ApplySetting<SharedInt>(slot.setting, bound, v); break;
    case SharedVariableType::Bool: ApplySetting<SharedBool>(slot.setting, bound, v); break;
    case SharedVariableType::String: ApplySetting<SharedString>(slot.setting, bound, v); break;
    case SharedVariableType::Vector: ApplySetting<SharedVector>(slot.setting, bound, v); break;
    case SharedVariableType::Transform: ApplySetting<SharedTransform>(slot.setting, bound, v); break;
    case SharedVariableType::Object: ApplySetting<SharedObject>(slot.setting, bound, v); break;
    }
}

// Builds the nodes of a parsed file. Variables are looked up in `declared`
// (the file's own and the component's); bindings are made once the
// component's variables exist, through `bind`.
struct TreeReader {
    const std::map<std::string, SharedVariableType>& declared;
    // Gives the variable for a declared name. The one passed in by LoadTreeFromText creates it on
    // demand in a list of its own, so a setting can be bound before the component owns the
    // variable.
    std::function<SharedVariable*(const std::string&)> find;
    // Filled in the order the tasks finish reading, which is depth first as in the file.
    // OnTreeStart later runs in this order.
    std::vector<BehaviorTask*>& tasks;
    int nodes = 0;

    // `where` grows on the way down and names the place in error messages: a repeat that is the
    // second child of a root sequence reads its own child as "root/sequence[1]/repeat".
    std::unique_ptr<Node> Read(const json& j, const std::string& where, int depth) {
        if (depth > kMaxDepth) throw BadTree{where + ": nested too deep"};
        if (++nodes > kMaxNodes) throw BadTree{"more than 10000 nodes"};
        if (!j.is_object()) throw BadTree{where + ": a node is an object"};
        auto t = j.find("type");
        if (t == j.end() || !t->is_string()) throw BadTree{where + ": node without a \"type\""};
        const std::string type = *t;
        if (type == "sequence" || type == "selector" || type == "parallel") return ReadComposite(j, type, where, depth);
        if (type == "repeat" || type == "inverter") return ReadDecorator(j, type, where, depth);
        if (type == "task") return ReadTask(j, where);
        throw BadTree{where + ": unknown node type \"" + type + "\""};
    }

    std::unique_ptr<Node> ReadComposite(const json& j, const std::string& type, const std::string& where, int depth) {
        auto c = std::make_unique<Composite>();
        c->kind = type == "sequence"   ? Composite::Kind::Sequence
                  : type == "selector" ? Composite::Kind::Selector
                                       : Composite::Kind::Parallel;
        if (auto a = j.find("abort"); a != j.end()) {
            static const std::map<std::string, Abort> aborts = {
                {"none", Abort::None}, {"self", Abort::Self}, {"lower", Abort::Lower}, {"both", Abort::Both}};
            auto it = a->is_string() ? aborts.find(a->get<std::string>()) : aborts.end();
            if (it == aborts.end()) throw BadTree{where + ": \"abort\" is none, self, lower or both"};
            c->abortType = it->second;
        }
        auto ch = j.find("children");
        if (ch == j.end() || !ch->is_array() || ch->empty())
            throw BadTree{where + ": a " + type + " needs a non-empty \"children\" list"};
        for (size_t i = 0; i < ch->size(); ++i)
            c->children.push_back(Read((*ch)[i], where + "/" + type + "[" + std::to_string(i) + "]", depth + 1));
        // Both lists need one entry for each child, since ticking and re-checking index them
        // without a bounds test. Code that adds children later would have to resize them.
        c->conditionResults.assign(c->children.size(), std::nullopt);
        c->done.assign(c->children.size(), false);
        return c;
    }

    std::unique_ptr<Node> ReadDecorator(const json& j, const std::string& type, const std::string& where, int depth) {
        auto ch = j.find("child");
        if (ch == j.end()) throw BadTree{where + ": a " + type + " needs a \"child\""};
        auto child = Read(*ch, where + "/" + type, depth + 1);
        if (type == "inverter") {
            auto inv = std::make_unique<Inverter>();
            inv->child = std::move(child);
            return inv;
        }
        auto r = std::make_unique<Repeat>();
        r->child = std::move(child);
        // Left out or 0, the count sets no limit, and then only a failure with untilFailure, or a
        // Stop from above, ends the repeat.
        if (auto n = j.find("count"); n != j.end()) {
            r->count = ReadInt(*n, where + ": \"count\"");
            if (r->count < 0) throw BadTree{where + ": \"count\" below 0"};
        }
        if (auto u = j.find("untilFailure"); u != j.end()) {
            if (!u->is_boolean()) throw BadTree{where + ": \"untilFailure\" is true or false"};
            r->untilFailure = *u;
        }
        return r;
    }

    std::unique_ptr<Node> ReadTask(const json& j, const std::string& where) {
        auto n = j.find("name");
        if (n == j.end() || !n->is_string()) throw BadTree{where + ": task without a \"name\""};
        const std::string name = *n;
        const BehaviorTaskTable::Entry* entry = BehaviorTaskTable::Find(name);
        if (!entry) throw BadTree{where + ": unknown task \"" + name + "\""};
        auto node = std::make_unique<TaskNode>();
        node->task = entry->make();
        node->condition = entry->condition;
        const std::string at = where + "/" + name;
        if (auto s = j.find("settings"); s != j.end()) {
            if (!s->is_object()) throw BadTree{at + ": \"settings\" is an object"};
            // Settings the file does not mention are not touched and keep what the task was made
            // with. An unknown name is an error, so a misspelt setting fails the load instead of
            // being ignored.
            for (const auto& [field, value] : s->items()) {
                const BehaviorTask::SettingSlot* slot = nullptr;
                for (const auto& candidate : node->task->settings())
                    if (candidate.name == field) slot = &candidate;
                if (!slot) throw BadTree{at + ": no setting \"" + field + "\""};
                SharedVariable* bound = nullptr;
                // No setting type takes an object as its constant, so an object can only mean a
                // binding. It must hold "var" and nothing else.
                if (value.is_object()) {
                    auto var = value.find("var");
                    if (var == value.end() || !var->is_string() || value.size() != 1)
                        throw BadTree{at + ": setting \"" + field + "\" binds with { \"var\": NAME }"};
                    auto d = declared.find(var->get<std::string>());
                    if (d == declared.end())
                        throw BadTree{at + ": setting \"" + field + "\" binds to unknown variable \"" +
                                      var->get<std::string>() + "\""};
                    // ApplySetting casts the variable without a check, so the types must be equal
                    // here. There is no conversion: a float setting cannot bind to an int
                    // variable.
                    if (d->second != slot->type)
                        throw BadTree{at + ": setting \"" + field + "\" binds to variable \"" + d->first +
                                      "\" of another type"};
                    bound = find(d->first);
                } else {
                    CheckValue(slot->type, value, at + ": setting \"" + field + "\"");
                }
                Apply(*slot, bound, value);
            }
        }
        tasks.push_back(node->task.get());
        return node;
    }
};

}  // namespace

// ---------------------------------------------------------------- component

BehaviorTree::BehaviorTree() = default;
// Defined in this file because Node is a complete type only here, which a unique_ptr needs in
// order to delete it.
BehaviorTree::~BehaviorTree() = default;

template <class V>
V* BehaviorTree::Add(const std::string& name, typename V::ValueType value) {
    // An existing variable of the same type is given the new value in place, so settings already
    // bound to it see the change. This differs from loading a file, where the existing value wins.
    // With another type the answer is null and the old variable stays as it was.
    if (SharedVariable* old = GetVariable(name)) {
        if (old->type() == V::kType) {
            auto* same = static_cast<V*>(old);
            same->Value = std::move(value);
            return same;
        }
        Log::Warning("BehaviorTree: variable \"" + name + "\" already exists with another type");
        return nullptr;
    }
    auto v = std::make_unique<V>(name, std::move(value));
    V* raw = v.get();
    variables_.push_back(std::move(v));
    return raw;
}

SharedFloat* BehaviorTree::AddFloat(const std::string& name, float value) { return Add<SharedFloat>(name, value); }
SharedBool* BehaviorTree::AddBool(const std::string& name, bool value) { return Add<SharedBool>(name, value); }
SharedInt* BehaviorTree::AddInt(const std::string& name, int value) { return Add<SharedInt>(name, value); }
SharedString* BehaviorTree::AddString(const std::string& name, std::string value) {
    return Add<SharedString>(name, std::move(value));
}
SharedVector* BehaviorTree::AddVector(const std::string& name, glm::vec3 value) { return Add<SharedVector>(name, value); }
SharedTransform* BehaviorTree::AddTransform(const std::string& name, Ptr<Transform> value) {
    return Add<SharedTransform>(name, value);
}
SharedObject* BehaviorTree::AddObject(const std::string& name, Ptr<GameObject> value) {
    return Add<SharedObject>(name, value);
}

SharedVariable* BehaviorTree::GetVariable(const std::string& name) const {
    for (const auto& v : variables_)
        if (v->name() == name) return v.get();
    return nullptr;
}

bool BehaviorTree::LoadTree(const std::string& path) {
    std::optional<std::string> text = Resources::LoadText(path, kMaxTreeFileBytes);
    if (!text) {
        Log::Error("BehaviorTree: " + path + ": no such tree file");
        // Comes before root_ is dropped, so that running tasks still get their OnEnd.
        Restart();
        root_.reset();
        tasks_.clear();
        source_.clear();
        return false;
    }
    return LoadTreeFromText(*text, path);
}

bool BehaviorTree::LoadTreeFromText(const std::string& text, const std::string& sourceName) {
    // The old tree is gone from here on, whatever becomes of the new text. After a failed load the
    // component has no tree and Tick answers Failure.
    if (root_) root_->Stop();
    root_.reset();
    tasks_.clear();
    source_.clear();
    treeStarted_ = finished_ = false;
    lastStatus_ = TaskStatus::Running;

    // With exceptions switched off, a syntax error comes back as a discarded value, tested below.
    // The catch for json::exception is for errors in later conversions.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("BehaviorTree: " + sourceName + ": not valid JSON");
        return false;
    }
    try {
        if (!doc.is_object()) throw BadTree{"the file is an object with \"root\""};
        // Variables first: check them all before anything is added, so a bad
        // file leaves the component's variables as they were.
        std::vector<VariableSpec> specs;
        // Starts with the variables the component already has, so a tree can bind to one that code
        // added without listing it in the file.
        std::map<std::string, SharedVariableType> declared;
        for (const auto& v : variables_) declared[v->name()] = v->type();
        if (auto vars = doc.find("variables"); vars != doc.end()) {
            if (!vars->is_array()) throw BadTree{"\"variables\" is a list"};
            for (size_t i = 0; i < vars->size(); ++i) {
                const json& v = (*vars)[i];
                const std::string where = "variables[" + std::to_string(i) + "]";
                if (!v.is_object()) throw BadTree{where + ": a variable is an object"};
                auto name = v.find("name");
                auto type = v.find("type");
                if (name == v.end() || !name->is_string() || name->get<std::string>().empty())
                    throw BadTree{where + ": variable without a \"name\""};
                auto tn = type != v.end() && type->is_string() ? TypeNames().find(type->get<std::string>())
                                                               : TypeNames().end();
                if (tn == TypeNames().end()) throw BadTree{where + ": unknown variable type"};
                auto value = v.find("value");
                if (value != v.end()) CheckValue(tn->second, *value, where + ": \"value\"");
                // A name may come up again, from the component or earlier in the list, as long as
                // the type is the same. The clash is caught here, before a setting could be bound
                // to the wrong type.
                auto [it, added] = declared.emplace(name->get<std::string>(), tn->second);
                if (!added && it->second != tn->second)
                    throw BadTree{where + ": variable \"" + it->first + "\" already exists with another type"};
                specs.push_back({it->first, tn->second, value != v.end() ? *value : json()});
            }
        }
        if (auto r = doc.find("restart"); r != doc.end()) {
            if (!r->is_boolean()) throw BadTree{"\"restart\" is true or false"};
            restartWhenDone_ = *r;
        } else {
            restartWhenDone_ = true;
        }
        auto rootJson = doc.find("root");
        if (rootJson == doc.end()) throw BadTree{"no \"root\" node"};

        // Bindings need the variables: a lookup that adds a declared one on demand.
        std::vector<std::unique_ptr<SharedVariable>> fresh;
        // Looks in the component first, then among the variables made during this load, and only
        // then makes one from the specs. One name thus leads to one variable, however many
        // settings bind to it.
        auto find = [&](const std::string& name) -> SharedVariable* {
            if (SharedVariable* v = GetVariable(name)) return v;
            for (auto& f : fresh)
                if (f->name() == name) return f.get();
            for (const auto& s : specs) {
                if (s.name != name) continue;
                std::unique_ptr<SharedVariable> made;
                switch (s.type) {
                case SharedVariableType::Float: made = std::make_unique<SharedFloat>(name, 0.0f); break;
                case SharedVariableType::Int: made = std::make_unique<SharedInt>(name, 0); break;
                case SharedVariableType::Bool: made = std::make_unique<SharedBool>(name, false); break;
                case SharedVariableType::String: made = std::make_unique<SharedString>(name, ""); break;
                case SharedVariableType::Vector: made = std::make_unique<SharedVector>(name, glm::vec3{}); break;
                case SharedVariableType::Transform: made = std::make_unique<SharedTransform>(name, nullptr); break;
                case SharedVariableType::Object: made = std::make_unique<SharedObject>(name, nullptr); break;
                }
                fresh.push_back(std::move(made));
                return fresh.back().get();
            }
            return nullptr;
        };
        std::vector<BehaviorTask*> tasks;
        TreeReader reader{declared, find, tasks};
        // Until this returns, the component holds none of the new nodes or variables. If reading
        // throws, the half-built tree goes first and then the variables in `fresh` that its
        // settings may point at.
        std::unique_ptr<Node> root = reader.Read(*rootJson, "root", 0);

        // The file is sound: adopt its variables (an existing one keeps its value).
        for (const auto& s : specs) {
            // Also creates the declared variables that no setting is bound to. If the file lists a
            // new name twice, there is one variable and the later non-null value stays.
            SharedVariable* v = find(s.name);
            bool isNew = false;
            for (auto& f : fresh)
                if (f.get() == v) isNew = true;
            if (!isNew || s.value.is_null()) continue;
            switch (s.type) {
            case SharedVariableType::Float: static_cast<SharedFloat*>(v)->Value = s.value.get<float>(); break;
            // ReadInt can still throw for a number out of range. Nothing has moved into variables_
            // yet, so the component's variables are unchanged in that case too.
            case SharedVariableType::Int: static_cast<SharedInt*>(v)->Value = ReadInt(s.value, s.name); break;
            case SharedVariableType::Bool: static_cast<SharedBool*>(v)->Value = s.value.get<bool>(); break;
            case SharedVariableType::String: static_cast<SharedString*>(v)->Value = s.value.get<std::string>(); break;
            case SharedVariableType::Vector: static_cast<SharedVector*>(v)->Value = ReadVector(s.value, s.name); break;
            default: break;
            }
        }
        // Moves the owning pointers, not the variables themselves, so the bindings made while
        // reading stay valid.
        for (auto& f : fresh) variables_.push_back(std::move(f));
        for (BehaviorTask* t : tasks) t->tree_ = this;
        root_ = std::move(root);
        tasks_ = std::move(tasks);
        source_ = sourceName;
        return true;
    } catch (const BadTree& bad) {
        Log::Error("BehaviorTree: " + sourceName + ": " + bad.what);
    } catch (const json::exception& e) {
        Log::Error("BehaviorTree: " + sourceName + ": " + e.what());
    }
    return false;
}

TaskStatus BehaviorTree::Tick(float dt) {
    // Without a tree the answer is Failure, so a caller cannot tell a missing tree from one that
    // failed by the status alone.
    if (!root_) return TaskStatus::Failure;
    // Set before the tasks run, since their deltaTime() reads it, in OnTreeStart as well.
    dt_ = dt;
    if (!treeStarted_) {
        // Once per loaded tree, on its first tick. Neither a restart nor a new round after
        // finishing calls OnTreeStart again; only a new load resets the flag.
        treeStarted_ = true;
        for (BehaviorTask* t : tasks_) t->OnTreeStart();
    }
    if (finished_) {
        // With "restart" false, the last status is repeated and no task runs until Restart or a
        // new load clears finished_. Otherwise the tree begins again, one tick after it ended:
        // finished on tick 5, it starts anew on tick 6.
        if (!restartWhenDone_) return lastStatus_;
        finished_ = false;
    }
    lastStatus_ = root_->Tick();
    if (lastStatus_ != TaskStatus::Running) finished_ = true;
    return lastStatus_;
}

void BehaviorTree::Restart() {
    // Ends the running tasks and rewinds the nodes but does not tick; the new run begins with the
    // next Tick. Variables keep their current values.
    if (root_) root_->Stop();
    finished_ = false;
    lastStatus_ = TaskStatus::Running;
}

void BehaviorTree::OnUpdate() { Tick(Time::deltaTime()); }

// A tree switched off ends its running tasks, so nothing stays half done
// while the pet is held; it starts over when switched on again.
void BehaviorTree::OnDisable() { Restart(); }

}  // namespace eng
