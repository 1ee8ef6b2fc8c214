/*
 * Runs a layered state machine described by a shared, read-only graph. ApplyGraph builds the
 * parameter values, behaviours and clip motion for a graph, Initialize puts each layer in its
 * default state, and Update steps the layers in order and then blends their clips onto the object.
 * Play and CrossFade only leave a request in the layer, which its next step carries out. Behaviour
 * hooks and clip events run in the middle of a step and may call back into the animator, so a
 * graph swap or reset asked for during a step waits until the step is over.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/internal/anim_system.h"
#include "engine/anim/internal/clip_motion.h"
#include "engine/anim/internal/graph.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace eng {

using anim::CondOp;
using anim::Graph;
using anim::LayerDef;
using anim::StateDef;
using anim::TransitionDef;
using PT = AnimatorControllerParameterType;

// Playback state of one layer. State numbers index the layer's states in the graph, with -1 for
// none. A blend is under way exactly while next is 0 or more; current stays the old state until
// the blend is finished.
struct Animator::Layer {
    int current = -1;
    double time = 0;  // normalised
    bool firstStep = true;
    bool enterPending = true;  // the default state's enter hooks run at the first step
    int next = -1;
    // Position in the incoming state, and the position it started from, which is needed to test
    // exit times once the blend is over.
    double nextTime = 0, nextStart = 0;
    bool nextFirstStep = true;
    // Both in seconds, unlike the state times, which count passes through the clip.
    double elapsed = 0, duration = 0;
    bool fromAnyState = false;
    float weight = 1;
    // Play / CrossFade wait for the next step.
    enum class Pending { None, Play, Fade } pending = Pending::None;
    // Has meaning only while pending is not None.
    int pendingState = -1;
    double pendingTime = 0;
    bool pendingKeepIfSame = false;
    double pendingSeconds = 0;
};

// Zero is kept for the empty name, so that a hash of 0 can mean no state. The result can be
// negative, as the 32 bits are reinterpreted as an int.
int Animator::StringToHash(const std::string& name) {
    if (name.empty()) return 0;
    std::uint32_t h = 2166136261u;  // FNV-1a
    // Reading the bytes as unsigned gives the same hash whether or not plain char is signed on the
    // platform.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    if (h == 0) h = 1;
    return static_cast<int>(h);
}

// Accepts the short name or the full path. A short hash of 0 marks an info that describes no
// state, and such an info matches no name.
bool AnimatorStateInfo::IsName(const std::string& name) const {
    if (shortNameHash == 0) return false;
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const {
    return fullPathHash != 0 && Animator::StringToHash(tag) == tagHash;
}

Animator::Animator() { state().ticks = false; }
// Layer is only complete in this file, so the code that destroys the layers has to be generated
// here.
Animator::~Animator() = default;

// --- graph ------------------------------------------------------------------------

void Animator::SetController(const std::string& path) { ApplyGraph(anim::LoadGraphFile(path)); }
void Animator::UnloadUnusedControllers() { anim::UnloadUnusedGraphs(); }

void Animator::SetControllerFromText(const std::string& json, const std::string& sourceName) {
    ApplyGraph(anim::LoadGraphText(json, sourceName));
}

const std::string& Animator::controllerName() const {
    static const std::string none;
    return graph_ ? graph_->source : none;
}

void Animator::ApplyGraph(std::shared_ptr<const Graph> g) {
    // If several graphs are set during one step, the last one wins. Swapping at once would pull
    // the states and behaviours away from under the running step.
    if (stepping_) {  // an event or behaviour swapped the graph: finish this step first
        pendingGraph_ = std::move(g);
        return;
    }
    graph_ = std::move(g);
    warned_.clear();
    // The old motion gives back what it changed before it is dropped; the new one starts without
    // knowledge of it.
    if (motion_) motion_->Restore();
    motion_.reset();
    if (!graph_->curveTargets.empty()) motion_ = std::make_unique<anim::ClipMotion>(graph_);
    // Both arrays have one slot for each parameter, so one index serves either. Floats use
    // floats_; ints, bools and triggers use ints_, with triggers starting at 0.
    floats_.assign(graph_->params.size(), 0.0f);
    ints_.assign(graph_->params.size(), 0);
    for (size_t i = 0; i < graph_->params.size(); ++i) {
        const auto& p = graph_->params[i];
        floats_[i] = p.defaultFloat;
        ints_[i] = p.type == PT::Int ? p.defaultInt : (p.type == PT::Bool ? int(p.defaultBool) : 0);
    }
    behaviours_.clear();
    stateBehaviours_.assign(graph_->layers.size(), {});
    machineBehaviours_.assign(graph_->layers.size(), {});
    // Creates the behaviours of one state or machine and records their positions in behaviours_. A
    // skipped type takes no position, so the recorded numbers can differ from the order in the
    // graph: with the first of two unregistered, the second gets the next free index.
    auto make = [&](const std::vector<anim::BehaviourRef>& refs, std::vector<int>& out) {
        for (auto& ref : refs) {
            auto b = CreateStateBehaviour(ref.type);
            if (!b) {
                Log::Warning("anim graph \"" + graph_->source + "\": no state behaviour \"" + ref.type +
                             "\" is registered; skipped");
                continue;
            }
            b->OnLoad(ref.settings);
            out.push_back(static_cast<int>(behaviours_.size()));
            behaviours_.push_back(std::move(b));
        }
    };
    for (size_t li = 0; li < graph_->layers.size(); ++li) {
        const LayerDef& l = graph_->layers[li];
        stateBehaviours_[li].assign(l.states.size(), {});
        machineBehaviours_[li].assign(l.machines.size(), {});
        for (size_t m = 0; m < l.machines.size(); ++m) make(l.machines[m].behaviours, machineBehaviours_[li][m]);
        for (size_t s = 0; s < l.states.size(); ++s) make(l.states[s].behaviours, stateBehaviours_[li][s]);
    }
    // The old layers hold state numbers of the previous graph, so none may survive. If the
    // animator is not enabled yet, OnEnable sees initialized_ false and builds them.
    layers_.clear();
    initialized_ = false;
    needsReset_ = false;
    if (state().enableCalled) Initialize();
}

void Animator::Initialize() {
    if (!graph_) return;
    if (stepping_) {  // re-enabled from inside its own step: reset once the step is done
        needsReset_ = true;
        return;
    }
    // Parameters go back to their defaults only on a reset. On the first start ApplyGraph has
    // already filled them, and values set between loading the graph and enabling the animator must
    // be kept.
    if (needsReset_)
        for (size_t i = 0; i < graph_->params.size(); ++i) {
            const auto& p = graph_->params[i];
            floats_[i] = p.defaultFloat;
            ints_[i] = p.type == PT::Int ? p.defaultInt : (p.type == PT::Bool ? int(p.defaultBool) : 0);
        }
    // Fresh layers have enterPending set, so the default state's enter hooks run in the first step
    // and not here. Weights changed by SetLayerWeight return to those of the graph.
    layers_.assign(graph_->layers.size(), Layer{});
    for (size_t li = 0; li < layers_.size(); ++li) {
        layers_[li].current = graph_->layers[li].defaultState;
        layers_[li].weight = graph_->layers[li].weight;
    }
    initialized_ = true;
    needsReset_ = false;
}

void Animator::OnEnable() {
    // With keepStateOnDisable neither condition holds on a later enable, and the layers carry on
    // from where they were.
    if (graph_ && (!initialized_ || needsReset_)) Initialize();
    anim::Register(this);
}

void Animator::OnDisable() {
    anim::Unregister(this);
    // The reset is only noted here and done on the next enable, so states and parameters can still
    // be read while the animator is off.
    if (!keepStateOnDisable) needsReset_ = true;
    if (motion_) motion_->Restore();
}

void Animator::OnDestroy() { anim::Unregister(this); }

// --- parameters --------------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    // Misuse in code that runs each frame would otherwise log each frame. ApplyGraph empties the
    // list, so a new graph warns afresh.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    std::string who = gameObject() ? gameObject()->name : std::string("?");
    Log::Warning("Animator on \"" + who + "\": " + message);
}

// Gives the parameter's index, or -1 after a warning when there is no graph, no such name, or the
// type differs. The setters then do nothing and the getters return false or zero.
int Animator::ParamFor(const std::string& name, PT type) const {
    if (!graph_) {
        // The leading control character keeps this key apart from parameter names, which are used
        // as keys below.
        WarnOnce("\x01nocontroller", "no animation graph is set");
        return -1;
    }
    auto it = graph_->paramIndex.find(name);
    if (it == graph_->paramIndex.end()) {
        WarnOnce(name, "no parameter \"" + name + "\"");
        return -1;
    }
    if (graph_->params[static_cast<size_t>(it->second)].type != type) {
        WarnOnce(name, "parameter \"" + name + "\" has another type");
        return -1;
    }
    return it->second;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParamFor(name, PT::Bool); i >= 0) ints_[size_t(i)] = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ParamFor(name, PT::Int); i >= 0) ints_[size_t(i)] = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ParamFor(name, PT::Float); i >= 0) floats_[size_t(i)] = value;
}
void Animator::SetTrigger(const std::string& name) {
    // Stays set until a transition that tests it fires, or until ResetTrigger.
    if (int i = ParamFor(name, PT::Trigger); i >= 0) ints_[size_t(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParamFor(name, PT::Trigger); i >= 0) ints_[size_t(i)] = 0;
}
bool Animator::GetBool(const std::string& name) const {
    int i = ParamFor(name, PT::Bool);
    return i >= 0 && ints_[size_t(i)] != 0;
}
int Animator::GetInteger(const std::string& name) const {
    int i = ParamFor(name, PT::Int);
    return i >= 0 ? ints_[size_t(i)] : 0;
}
float Animator::GetFloat(const std::string& name) const {
    int i = ParamFor(name, PT::Float);
    return i >= 0 ? floats_[size_t(i)] : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const { return graph_ && graph_->paramIndex.count(name); }
int Animator::parameterCount() const { return graph_ ? static_cast<int>(graph_->params.size()) : 0; }
AnimatorControllerParameter Animator::GetParameter(int index) const {
    // An index out of range gives an empty name with type Float rather than an error.
    if (!graph_ || index < 0 || index >= parameterCount()) return {"", PT::Float};
    const auto& p = graph_->params[size_t(index)];
    return {p.name, p.type};
}

// --- states ----------------------------------------------------------------------------

int Animator::FindState(int li, const std::string& name) const {
    if (!graph_ || li < 0 || li >= static_cast<int>(graph_->layers.size())) return -1;
    const auto& states = graph_->layers[size_t(li)].states;
    // Short names may repeat in different sub-machines; the first in graph order is taken. The
    // full path picks a particular one.
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name || states[i].fullPath == name) return static_cast<int>(i);
    return -1;
}

// Finds the state and stores it in its layer; the caller then fills in the kind of request. A
// negative layer searches all of them from 0 up: with three layers, -1 gives first 0 and last 2. A
// second request for a layer before its next step replaces the first.
Animator::Layer* Animator::RequestState(const char* call, const std::string& stateName, int layer) {
    // layers_ is filled by Initialize, so it must not be indexed before that.
    if (!initialized_) {
        WarnOnce("\x01play", std::string(call) + "(\"" + stateName +
                                 "\") before the machine is initialised; ignored");
        return nullptr;
    }
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int li = first; li <= last && li < layerCount(); ++li) {
        int s = FindState(li, stateName);
        if (s < 0) continue;
        Layer& L = layers_[size_t(li)];
        L.pendingState = s;
        return &L;
    }
    WarnOnce("\x01state" + stateName, "no state \"" + stateName + "\"");
    return nullptr;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Layer* L = RequestState("Play", stateName, layer);
    if (!L) return;
    L->pending = Layer::Pending::Play;
    // Negative infinity stands for "leave the state alone if it is already playing". Other values
    // that are not above 0, NaN included, start the state at 0.
    L->pendingKeepIfSame = std::isinf(normalizedTime) && normalizedTime < 0;
    L->pendingTime = L->pendingKeepIfSame || !(normalizedTime > 0) ? 0.0 : normalizedTime;
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float offset) {
    Layer* L = RequestState("CrossFade", stateName, layer);
    if (!L) return;
    L->pending = Layer::Pending::Fade;
    // The offset is a normalised time in the new state, while the blend length is in seconds.
    L->pendingTime = offset > 0 ? offset : 0.0;
    L->pendingSeconds = std::max(0.0f, seconds);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer, float offset) {
    // The duration is a fraction of the current state's length, read now.
    int li = layer < 0 ? 0 : layer;
    float seconds = normalizedDuration;
    if (initialized_ && li < layerCount()) {
        AnimatorStateInfo info = GetCurrentAnimatorStateInfo(li);
        // A quarter of a state that takes 2 s gives a blend of 0.5 s. Without a usable length the
        // number is taken as seconds.
        if (info.length > 0) seconds = normalizedDuration * info.length;
    }
    CrossFadeInFixedTime(stateName, seconds, layer, offset);
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!graph_ || layer < 0 || layer >= static_cast<int>(graph_->layers.size())) return false;
    for (auto& s : graph_->layers[size_t(layer)].states)
        if (s.nameHash == stateHash || s.fullPathHash == stateHash) return true;
    return false;
}

// The time is passed in because the same state can be both the current and the next one, each at
// its own position.
AnimatorStateInfo Animator::InfoFor(int li, int state, double time) const {
    AnimatorStateInfo info;
    if (!graph_ || state < 0) return info;
    const StateDef& s = graph_->layers[size_t(li)].states[size_t(state)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = static_cast<float>(time);
    info.speed = s.speed;
    // Length is the real playing time: a 2 s clip at speed 0.5 takes 4 s. Speed 0 would divide by
    // zero, so the clip's own length is given.
    info.length = s.speed != 0 ? s.clip.length / std::fabs(s.speed) : s.clip.length;
    info.loop = s.clip.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // The check is against layers_, not the graph, so an animator that is not initialised yet
    // gives an empty info.
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& L = layers_[size_t(layer)];
    return InfoFor(layer, L.current, L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& L = layers_[size_t(layer)];
    return L.next >= 0 ? InfoFor(layer, L.next, L.nextTime) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& L = layers_[size_t(layer)];
    AnimatorTransitionInfo t;
    t.duration = static_cast<float>(L.duration);
    // A blend without length counts as complete, which also avoids dividing by zero.
    t.normalizedTime = L.duration > 0 ? static_cast<float>(L.elapsed / L.duration) : 1.0f;
    t.anyState = L.fromAnyState;
    return t;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[size_t(layer)].next >= 0;
}

int Animator::layerCount() const { return graph_ ? static_cast<int>(graph_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? graph_->layers[size_t(layer)].name : std::string();
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (graph_->layers[size_t(i)].name == name) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    // Before Initialize there is no live weight, so the graph's weight is given.
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return layers_[size_t(layer)].weight;
    return layer >= 0 && layer < layerCount() ? graph_->layers[size_t(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) layers_[size_t(layer)].weight = weight;
}

// --- stepping ------------------------------------------------------------------------------

template <class F>
void Animator::ForBehaviours(int li, int state, F&& f) {
    // Calls f on the behaviours of the machines around the state first, then on those of the state
    // itself. A behaviour placed on a sub-machine thus hears about each state inside it.
    if (state < 0) return;
    const StateDef& s = graph_->layers[size_t(li)].states[size_t(state)];
    for (int m : s.machines)
        for (int idx : machineBehaviours_[size_t(li)][size_t(m)]) f(*behaviours_[size_t(idx)]);
    for (int idx : stateBehaviours_[size_t(li)][size_t(state)]) f(*behaviours_[size_t(idx)]);
}

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
const std::vector<int>& MachinesOf(const LayerDef& l, int state) {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<int> none;
    return state < 0 ? none : l.states[size_t(state)].machines;
}
}  // namespace

// Runs the enter hooks of the machines that are newly entered, then those of the state. Going from
// a state in machines 0 and 1 to one in 0 and 2 enters only 2. Machines listed in entered had
// their hook run by ResolveDestination and must not get it twice.
void Animator::EnterState(int li, int state, int fromState, const std::vector<int>& entered) {
    const LayerDef& l = graph_->layers[size_t(li)];
    const auto& from = MachinesOf(l, fromState);
    for (int m : l.states[size_t(state)].machines)
        if (!Contains(from, m) && !Contains(entered, m))
            for (int idx : machineBehaviours_[size_t(li)][size_t(m)])
                behaviours_[size_t(idx)]->OnStateMachineEnter(*this, l.machines[size_t(m)].pathHash);
    AnimatorStateInfo info = InfoFor(li, state, 0);
    ForBehaviours(li, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, li); });
}

// The mirror of EnterState: the state's hooks come first, then the machines left behind, in the
// reverse of the order they were entered. Machines that also hold toState are not left.
void Animator::ExitState(int li, int state, int toState) {
    if (state < 0) return;
    const LayerDef& l = graph_->layers[size_t(li)];
    const Layer& L = layers_[size_t(li)];
    // During a blend either state may be the one that exits, so the position is taken from the
    // matching side.
    AnimatorStateInfo info = InfoFor(li, state, state == L.current ? L.time : L.nextTime);
    ForBehaviours(li, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, li); });
    const auto& to = MachinesOf(l, toState);
    const auto& mine = l.states[size_t(state)].machines;
    for (auto it = mine.rbegin(); it != mine.rend(); ++it)
        if (!Contains(to, *it))
            for (int idx : machineBehaviours_[size_t(li)][size_t(*it)])
                behaviours_[size_t(idx)]->OnStateMachineExit(*this, l.machines[size_t(*it)].pathHash);
}

// All conditions must hold, so a transition with an empty list passes and depends on its exit time
// alone.
bool Animator::Conditions(const TransitionDef& t) const {
    for (const auto& c : t.conditions) {
        size_t i = size_t(c.param);
        switch (graph_->params[i].type) {
            case PT::Bool:
            case PT::Trigger:
                // The If operator wants the value set; the other operator wants it clear.
                if ((ints_[i] != 0) != (c.op == CondOp::If)) return false;
                break;
            case PT::Int: {
                int v = ints_[i];
                // Equality uses the threshold rounded to a whole number, so 2.6 matches the value
                // 3. Greater and less compare with the threshold as written.
                int th = static_cast<int>(std::lround(c.threshold));
                bool ok = c.op == CondOp::Greater ? v > c.threshold
                        : c.op == CondOp::Less    ? v < c.threshold
                        : c.op == CondOp::Equals  ? v == th
                                                  : v != th;
                if (!ok) return false;
                break;
            }
            case PT::Float: {
                float v = floats_[i];
                bool ok = c.op == CondOp::Greater ? v > c.threshold
                        : c.op == CondOp::Less    ? v < c.threshold
                        : c.op == CondOp::Equals  ? v == c.threshold
                                                  : v != c.threshold;
                if (!ok) return false;
                break;
            }
        }
    }
    return true;
}

// Clears the triggers this transition tested and leaves others set. Parameters are shared by the
// layers, so a layer stepped later in the same frame no longer sees them.
void Animator::Consume(const TransitionDef& t) {
    for (const auto& c : t.conditions)
        if (graph_->params[size_t(c.param)].type == PT::Trigger) ints_[size_t(c.param)] = 0;
}

// Returns the state a transition leads to. One that names a sub-machine runs the enter hooks on
// the way in, then takes the first entry whose conditions hold, or else the machine's default
// state. Machines entered here are added to entered for EnterState.
int Animator::ResolveDestination(int li, const TransitionDef& t, int fromState, std::vector<int>& entered) {
    if (t.destState >= 0) return t.destState;
    const LayerDef& l = graph_->layers[size_t(li)];
    // Into a sub-machine: its enter hooks run first, so what they set picks the entry.
    std::vector<int> chain;
    // Walking up the parents and inserting in front puts the outermost machine first: machine 3
    // inside 1 inside 0 gives 0, 1, 3.
    for (int m = t.destMachine; m >= 0; m = l.machines[size_t(m)].parent) chain.insert(chain.begin(), m);
    const auto& from = MachinesOf(l, fromState);
    for (int m : chain)
        if (!Contains(from, m)) {
            entered.push_back(m);
            for (int idx : machineBehaviours_[size_t(li)][size_t(m)])
                behaviours_[size_t(idx)]->OnStateMachineEnter(*this, l.machines[size_t(m)].pathHash);
        }
    const auto& machine = l.machines[size_t(t.destMachine)];
    for (const auto& e : machine.entry)
        if (Conditions(e)) return e.destState;
    return machine.defaultState;
}

void Animator::StartTransition(int li, int dest, double offset, double seconds, bool anyState,
                               const std::vector<int>& entered) {
    Layer& L = layers_[size_t(li)];
    // A layer blends two states at most, so a blend still running is completed at once and its
    // target becomes the state to leave.
    if (L.next >= 0) FinishTransition(li);
    int from = L.current;
    L.next = dest;
    L.nextTime = offset;
    L.nextStart = offset;
    L.nextFirstStep = true;
    L.elapsed = 0;
    L.duration = seconds;
    L.fromAnyState = anyState;
    // The fields are set before the hooks run, so a hook that asks for the next state already
    // finds dest. The old state's exit hooks come later, when the blend is finished.
    EnterState(li, dest, from, entered);
    // With no blend time the new state becomes current within the same step.
    if (seconds <= 0 && L.next == dest) FinishTransition(li);
}

void Animator::FinishTransition(int li) {
    Layer& L = layers_[size_t(li)];
    if (L.next < 0) return;
    int from = L.current, to = L.next;
    // Exit hooks run while current is still the old state, so ExitState reads the right time and
    // hooks see the blend as still under way.
    ExitState(li, from, to);
    L.current = to;
    L.time = L.nextTime;
    // After a blend of zero length the new state has not been stepped yet. Carrying the flag over
    // lets its first step still include events at its starting point.
    L.firstStep = L.nextFirstStep;
    L.next = -1;
    L.elapsed = L.duration = 0;
}

namespace {
// The exit time counts once per loop below 1, once in all at 1 and above.
bool ExitTimeCrossed(double e, double from, double to, bool loop, bool inclusive) {
    // The start is normally left out, because the step before already counted it as its end. A
    // first step has no step before it and includes the start.
    auto crossed = [&](double x) { return inclusive ? (from <= x && x <= to) : (from < x && x <= to); };
    if (e >= 1 || !loop) return crossed(e);
    // For a looping clip, exit time 0.75 and a step from 2.7 to 2.8, first is 2 and the tested
    // time 2.75 lies inside the step.
    double first = std::max(0.0, std::floor(from));
    // Two whole passes apart, some pass's exit time lies between.
    if (std::floor(to) - first >= 2) return true;
    for (int n = 0; n <= 2; ++n)
        if (crossed(first + n + e)) return true;
    return false;
}

// Keeps a state's time far below where a double stops counting single loops;
// the whole-loop count restarts at 1 so "played through once" stays true.
constexpr double kTimeWrap = 1 << 20;
// The limit is 1048576 passes. Just beyond it, 1048576.25 becomes 1.25, which keeps the place
// within the loop. Infinite and NaN times fail the first test and become 0.
double WrapStateTime(double t) {
    if (std::fabs(t) < kTimeWrap) return t;
    if (!std::isfinite(t)) return 0;
    return 1 + (t - std::floor(t));
}
}  // namespace

// Steps one layer in a fixed order: enter hooks still owed, a waiting Play or CrossFade, time and
// clip events, the end of a blend, transitions, and last the update hooks. References into the
// layers and the graph stay good across the hooks because ApplyGraph and Initialize hold back
// during a step.
void Animator::StepLayer(int li, double dt) {
    Layer& L = layers_[size_t(li)];
    const LayerDef& l = graph_->layers[size_t(li)];
    if (L.current < 0) return;
    GameObject* go = gameObject();
    if (L.enterPending) {
        L.enterPending = false;
        // There is no state before the default one, so -1 makes all machines around it count as
        // entered.
        EnterState(li, L.current, -1);
    }
    if (L.pending != Layer::Pending::None) {
        auto kind = L.pending;
        // Cleared before any hook runs, so that a Play called from a hook is kept for the next
        // step and not wiped.
        L.pending = Layer::Pending::None;
        int s = L.pendingState;
        if (kind == Layer::Pending::Play) {
            // A state that is being blended away from does not count as already playing; the
            // request then cuts the blend short.
            if (!(L.pendingKeepIfSame && s == L.current && L.next < 0)) {
                if (L.next >= 0) {
                    int n = L.next;
                    // The half-entered state has had its enter hooks, so it must get its exit
                    // hooks before the old state gets its own. Its nextTime is still there for
                    // ExitState to report.
                    L.next = -1;
                    ExitState(li, n, s);
                }
                int old = L.current;
                ExitState(li, old, s);
                L.current = s;
                L.time = L.pendingTime;
                L.firstStep = true;
                EnterState(li, s, old);
            }
        } else {
            StartTransition(li, s, L.pendingTime, L.pendingSeconds, false);
        }
    }

    auto advance = [&](int state, double t) {
        const StateDef& s = l.states[size_t(state)];
        // Seconds become passes through the clip: 0.1 s at speed 2 in a 0.5 s clip adds 0.4. The
        // result is not held at 1, even for a clip that does not loop, so an exit time of 1.5 can
        // be reached.
        return t + dt * s.speed / s.clip.length;
    };
    // Times set by Play or a transition offset may be anything.
    L.time = WrapStateTime(L.time);
    if (L.next >= 0) L.nextTime = WrapStateTime(L.nextTime);
    // Current state (and the next one, while blending): time and events.
    int cur = L.current;
    double from = L.time;
    bool inclusive = L.firstStep;
    L.time = advance(cur, from);
    L.firstStep = false;
    anim::FireClipEvents(go, l.states[size_t(cur)].clip, from, L.time, inclusive);
    bool evaluate = true;
    if (L.next >= 0) {
        double nprev = L.nextTime;
        bool nfirst = L.nextFirstStep;
        L.nextTime = advance(L.next, nprev);
        L.nextFirstStep = false;
        anim::FireClipEvents(go, l.states[size_t(L.next)].clip, nprev, L.nextTime, nfirst);
        L.elapsed += dt;
        // Transitions are not looked at while a blend runs. In the step that completes it, they
        // are tested at once for the new state.
        evaluate = L.elapsed >= L.duration;
        if (evaluate) {
            // The new state's exit times count from its start: the blend may
            // have run past them.
            double start = L.nextStart;
            FinishTransition(li);
            cur = L.current;
            // If the new state started at 0 and stands at 0.5 when the blend ends, its exit time
            // of 0.3 still counts, since the whole stretch from 0 is tested.
            from = start;
            inclusive = true;
        }
    }
    if (evaluate) {
        const StateDef& s = l.states[size_t(cur)];
        const TransitionDef* fire = nullptr;
        bool any = false;
        // Any-state transitions go before the state's own ones, and within each list the first
        // match wins.
        for (const auto& t : l.anyState) {
            // Without this a condition that stays true would start the state anew again and again.
            if (!t.canTransitionToSelf && t.destState == cur) continue;
            if (Conditions(t)) {
                fire = &t;
                any = true;
                break;
            }
        }
        if (!fire)
            for (const auto& t : s.transitions) {
                if (t.hasExitTime && !ExitTimeCrossed(t.exitTime, from, L.time, s.clip.loop, inclusive)) continue;
                if (Conditions(t)) {
                    fire = &t;
                    break;
                }
            }
        if (fire) {
            // Done before the enter hooks, so a trigger that a hook sets again stays set. At most
            // one transition fires for a layer in a step.
            Consume(*fire);
            // A duration that is not fixed is a share of the state being left: 0.25 of a 2 s clip
            // at speed 2 gives 0.25 s. The lower bound avoids dividing by a speed of 0.
            double seconds = fire->fixedDuration ? fire->duration
                                                 : fire->duration * s.clip.length / std::max(1e-6f, std::fabs(s.speed));
            std::vector<int> entered;
            int dest = ResolveDestination(li, *fire, cur, entered);
            if (dest >= 0) StartTransition(li, dest, fire->offset, seconds, any, entered);
        }
    }
    // Wrapped again after the advance, so the update hooks and later queries get bounded times.
    L.time = WrapStateTime(L.time);
    if (L.next >= 0) L.nextTime = WrapStateTime(L.nextTime);
    // During a blend both states get their update hooks, the old one first. A state entered in
    // this step gets its first update in the same step.
    if (L.current >= 0) {
        AnimatorStateInfo info = InfoFor(li, L.current, L.time);
        ForBehaviours(li, L.current, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, li); });
    }
    if (L.next >= 0) {
        AnimatorStateInfo info = InfoFor(li, L.next, L.nextTime);
        ForBehaviours(li, L.next, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, li); });
    }
}

void Animator::ApplyMotion() {
    // A hook may have disabled the animator during this step. OnDisable has then already restored
    // the object, and applying the clips would undo that.
    if (!motion_ || !isActiveAndEnabled()) return;
    motion_->Clear();
    for (size_t li = 0; li < layers_.size(); ++li) {
        const Layer& L = layers_[li];
        const LayerDef& l = graph_->layers[li];
        if (L.current < 0) continue;
        float w = L.weight;
        float blend = 0;
        if (L.next >= 0) blend = L.duration > 0 ? static_cast<float>(std::clamp(L.elapsed / L.duration, 0.0, 1.0)) : 1.0f;
        // The two shares add up to the layer's weight: at weight 0.8, 0.1 s into a 0.4 s blend,
        // blend is 0.25 and the states get 0.6 and 0.2.
        motion_->Add(l.states[size_t(L.current)], L.time, w * (1 - blend));
        if (L.next >= 0) motion_->Add(l.states[size_t(L.next)], L.nextTime, w * blend);
    }
    motion_->Apply(gameObject(), [this](const std::string& m) { WarnOnce("\x01curve" + m, m); });
}

void Animator::Update(float dt) {
    // The stepping_ test turns away a call made from a hook or event of the step that is already
    // running.
    if (!initialized_ || !graph_ || stepping_) return;
    stepping_ = true;
    // Becomes null if a hook destroys this animator, which ends the loop and skips the motion.
    Ptr<Animator> self(this);
    double step = static_cast<double>(dt) * speed_;
    if (step < 0) step = 0;  // time runs forward only
    for (int li = 0; li < static_cast<int>(layers_.size()) && self; ++li) StepLayer(li, step);
    if (self) ApplyMotion();
    stepping_ = false;
    // A waiting graph goes first, because ApplyGraph sets up everything anew and clears
    // needsReset_ itself. Moving it out leaves pendingGraph_ empty, so it is applied once.
    if (pendingGraph_) ApplyGraph(std::move(pendingGraph_));
    else if (needsReset_ && state().enableCalled) Initialize();
}

}  // namespace eng
