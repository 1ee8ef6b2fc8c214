// Loading animation graphs. Bad data never stops a scene: every problem is
// logged with the file's name (and line, for syntax errors) and the entry is
// skipped, so the machine that results is usable, if smaller.
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/animator.h"
#include "engine/anim/internal/graph.h"
#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/data/file_read.h"
#include "engine/log/log.h"

namespace eng::anim {

using nlohmann::json;

namespace {

// Reads typed members of a JSON object without throwing on a wrong type. An absent or null member
// gives the fallback silently; one of the wrong type gives it too, but is logged with the entry's
// position and the source name.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    void Problem(const std::string& where, const std::string& what) const {
        Log::Warning("anim graph \"" + source_ + "\": " + where + ": " + what);
    }

    std::string String(const json& o, const char* key, const std::string& fallback, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return fallback;
        if (!it->is_string()) {
            Problem(where, std::string("\"") + key + "\" is not text");
            return fallback;
        }
        return it->get<std::string>();
    }
    // A boolean counts as 1 or 0, so "default": true on a float parameter gives 1.
    double Number(const json& o, const char* key, double fallback, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return fallback;
        if (it->is_boolean()) return it->get<bool>() ? 1.0 : 0.0;
        if (!it->is_number()) {
            Problem(where, std::string("\"") + key + "\" is not a number");
            return fallback;
        }
        return it->get<double>();
    }
    // The mirror of Number: 0 reads as false and other numbers, such as 0.5 or -1, as true. The
    // text "true" is logged and gives the fallback.
    bool Bool(const json& o, const char* key, bool fallback, const std::string& where) const {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return fallback;
        if (it->is_number()) return it->get<double>() != 0;
        if (!it->is_boolean()) {
            Problem(where, std::string("\"") + key + "\" is not true or false");
            return fallback;
        }
        return it->get<bool>();
    }
    // An array member, or an empty one (logged when present but not an array).
    const json& Array(const json& o, const char* key, const std::string& where) const {
        // Static, so the returned reference stays valid after the call; callers hold it through
        // whole loops. The other result refers into the object passed in, which must outlive its
        // use.
        static const json empty = json::array();
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return empty;
        if (!it->is_array()) {
            Problem(where, std::string("\"") + key + "\" is not a list");
            return empty;
        }
        return *it;
    }

    const std::string& source() const { return source_; }

private:
    std::string source_;
};

// Beyond these a state's time races ahead by thousands of loops a frame.
constexpr float kMinClipLength = 0.001f;
constexpr float kMaxClipLength = 100000.0f;
constexpr float kMaxStateSpeed = 100.0f;

// File numbers are doubles; out-of-range values must not reach a narrowing cast.
int ToInt(double v) { return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0)); }
// 3.0e38 lies just under the largest float, about 3.4e38, so 1e300 becomes a large finite number
// instead of overflowing the cast.
float ToFloat(double v) { return static_cast<float>(std::clamp(v, -3.0e38, 3.0e38)); }

// Builds the position shown in log messages; calls nest, each taking the previous result as base.
// Layer 0 and then its state 2 give layers[0] "Base Layer".states[2] "Run". Indices count from 0,
// as positions in the file's list.
std::string Where(const std::string& base, const char* list, size_t i, const std::string& name = "") {
    std::string w = base.empty() ? "" : base + ".";
    w += std::string(list) + "[" + std::to_string(i) + "]";
    if (!name.empty()) w += " \"" + name + "\"";
    return w;
}

// Takes two forms of entry: plain text is the type name alone, an object gives the type plus its
// settings. Serves states and machines alike.
void ReadBehaviours(const Reader& r, const json& o, const std::string& where, std::vector<BehaviourRef>& out) {
    const json& list = r.Array(o, "behaviours", where);
    for (size_t i = 0; i < list.size(); ++i) {
        const json& b = list[i];
        std::string w = Where(where, "behaviours", i);
        BehaviourRef ref;
        if (b.is_string()) {
            ref.type = b.get<std::string>();
        } else if (b.is_object()) {
            ref.type = r.String(b, "type", "", w);
            // Members other than the type become settings under their own key, with true stored as
            // the number 1. Lists, objects and nulls are passed over without a message.
            for (auto it = b.begin(); it != b.end(); ++it) {
                if (it.key() == "type") continue;
                if (it->is_number()) ref.settings.SetNumber(it.key(), it->get<double>());
                else if (it->is_boolean()) ref.settings.SetNumber(it.key(), it->get<bool>() ? 1 : 0);
                else if (it->is_string()) ref.settings.SetText(it.key(), it->get<std::string>());
            }
        }
        // Also catches entries that are neither text nor an object, since those leave the type
        // empty.
        if (ref.type.empty()) {
            r.Problem(w, "a behaviour needs a type name");
            continue;
        }
        out.push_back(std::move(ref));
    }
}

// Returns false, after logging, when the condition cannot be used. The parameter's declared type
// decides which ops are legal, so the graph's parameters must be in place before a layer is read,
// as Parse arranges.
bool ReadCondition(const Reader& r, const Graph& g, const json& c, const std::string& w, Condition& out) {
    if (!c.is_object()) {
        r.Problem(w, "a condition is not an object");
        return false;
    }
    std::string name = r.String(c, "param", "", w);
    auto pit = g.paramIndex.find(name);
    if (pit == g.paramIndex.end()) {
        r.Problem(w, "unknown parameter \"" + name + "\"");
        return false;
    }
    out.param = pit->second;
    const ParamDef& p = g.params[static_cast<size_t>(out.param)];
    std::string op = r.String(c, "op", "", w);
    switch (p.type) {
        case AnimatorControllerParameterType::Trigger:
            // A trigger has nothing to compare, so an "op" or "value" in the file has no effect.
            out.op = CondOp::If;
            return true;
        case AnimatorControllerParameterType::Bool: {
            // Op and value fold into one of two ops: "equals" with false gives IfNot, "notEquals"
            // with false gives If. With neither member given, the condition asks for true.
            bool value = r.Bool(c, "value", true, w);
            if (op.empty() || op == "equals" || op == "if") out.op = value ? CondOp::If : CondOp::IfNot;
            else if (op == "notEquals" || op == "ifNot") out.op = value ? CondOp::IfNot : CondOp::If;
            else {
                r.Problem(w, "unknown op \"" + op + "\" for a bool");
                return false;
            }
            return true;
        }
        default:
            // Int and float parameters share this branch and a float threshold. Unlike a bool,
            // they have no default op: leaving it out is logged and the condition is refused.
            out.threshold = ToFloat(r.Number(c, "value", 0, w));
            if (op == "greater") out.op = CondOp::Greater;
            else if (op == "less") out.op = CondOp::Less;
            else if (op == "equals") out.op = CondOp::Equals;
            else if (op == "notEquals") out.op = CondOp::NotEqual;
            else {
                r.Problem(w, "unknown op \"" + op + "\" for \"" + name + "\"");
                return false;
            }
            return true;
    }
}

// Takes the short name or the full path and returns the first match in file order, or -1. States
// in different machines may share a short name, so reaching the later one needs its full path.
int FindStateByName(const LayerDef& l, const std::string& name) {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == name || l.states[i].fullPath == name) return static_cast<int>(i);
    return -1;
}
// Works like FindStateByName, but full paths are still empty while ReadLayer collects machines and
// resolves parents, so a parent has to be given by its short name.
int FindMachineByName(const LayerDef& l, const std::string& name) {
    for (size_t i = 0; i < l.machines.size(); ++i)
        if (l.machines[i].name == name || l.machines[i].fullPath == name) return static_cast<int>(i);
    return -1;
}

// kind: "state", "any" or "entry" (entry transitions have conditions only).
bool ReadTransition(const Reader& r, const Graph& g, const LayerDef& l, const json& t, const std::string& w,
                    const char* kind, TransitionDef& out) {
    if (!t.is_object()) {
        r.Problem(w, "a transition is not an object");
        return false;
    }
    std::string to = r.String(t, "to", "", w);
    std::string toMachine = r.String(t, "toMachine", "", w);
    // "to" wins when both destinations are given. An entry transition accepts only a state, so one
    // that has just "toMachine" ends in the last branch and is refused.
    if (!to.empty()) {
        out.destState = FindStateByName(l, to);
        if (out.destState < 0) {
            r.Problem(w, "unknown state \"" + to + "\"");
            return false;
        }
    } else if (!toMachine.empty() && std::string(kind) != "entry") {
        out.destMachine = FindMachineByName(l, toMachine);
        if (out.destMachine < 0) {
            r.Problem(w, "unknown machine \"" + toMachine + "\"");
            return false;
        }
    } else {
        r.Problem(w, "a transition needs \"to\"");
        return false;
    }
    const json& conds = r.Array(t, "conditions", w);
    for (size_t i = 0; i < conds.size(); ++i) {
        Condition c;
        // One unreadable condition refuses the whole transition, so none is kept with part of its
        // condition list missing.
        if (!ReadCondition(r, g, conds[i], Where(w, "conditions", i), c)) return false;
        out.conditions.push_back(c);
    }
    // Entry transitions are done here: their timing fields keep the defaults, and an empty
    // condition list is accepted.
    if (std::string(kind) == "entry") return true;
    // Giving "exitTime" is enough to switch it on for a state's transition; an any-state one needs
    // an explicit "hasExitTime". The contains test must come first, because operator[] on a const
    // json requires the key to exist.
    bool hasExit = t.contains("exitTime") && !t["exitTime"].is_null();
    out.hasExitTime = r.Bool(t, "hasExitTime", hasExit && std::string(kind) == "state", w);
    out.exitTime = ToFloat(r.Number(t, "exitTime", 0.75, w));
    if (out.exitTime < 0) {
        r.Problem(w, "a negative exit time reads as 0");
        out.exitTime = 0;
    }
    // Negative durations and offsets become 0 without a message, unlike the exit time above.
    out.duration = std::max(0.0f, ToFloat(r.Number(t, "duration", 0, w)));
    out.fixedDuration = r.Bool(t, "fixedDuration", true, w);
    out.offset = std::max(0.0f, ToFloat(r.Number(t, "offset", 0, w)));
    out.canTransitionToSelf = r.Bool(t, "canTransitionToSelf", true, w);
    // A state's transition with only "to" and "exitTime" passes this test. The same entry under
    // "anyState" has no exit time in force and no conditions, so it is refused.
    if (!out.hasExitTime && out.conditions.empty()) {
        r.Problem(w, "a transition without exit time or conditions never fires; skipped");
        return false;
    }
    return true;
}

// Appends the usable events in file order. They need no sorting by time here, because
// FireClipEvents sorts the ones it is about to fire.
void ReadEvents(const Reader& r, const json& s, const std::string& where, AnimationClip& clip) {
    const json& list = r.Array(s, "events", where);
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string w = Where(where, "events", i);
        if (!e.is_object()) {
            r.Problem(w, "an event is not an object");
            continue;
        }
        AnimationEvent ev;
        ev.function = r.String(e, "function", "", w);
        if (ev.function.empty()) {
            r.Problem(w, "an event needs a function name");
            continue;
        }
        double t = r.Number(e, "time", 0, w);
        // A time is a fraction of one pass through the clip, and FireClipEvents adds the pass
        // number to it. A time of 1.5 would land in the next pass, so it becomes 1.
        if (t < 0 || t > 1) {
            r.Problem(w, "event time outside 0..1; clamped");
            t = std::clamp(t, 0.0, 1.0);
        }
        ev.time = static_cast<float>(t);
        // The first member present, in the order int, float, string, decides the argument's type;
        // with both "int" and "string" the text is ignored. With none of them the argument keeps
        // its default.
        if (e.contains("int")) ev.arg = ToInt(r.Number(e, "int", 0, w));
        else if (e.contains("float")) ev.arg = ToFloat(r.Number(e, "float", 0, w));
        else if (e.contains("string")) ev.arg = r.String(e, "string", "", w);
        clip.events.push_back(std::move(ev));
    }
}

// Finds or adds the target for a path and property. The list belongs to the whole graph, so curves
// of different states and layers that move the same property share one index. Entries are only
// appended, which keeps the indices already stored in curves valid.
int TargetIndex(Graph& g, const std::string& path, CurveProperty property) {
    for (size_t i = 0; i < g.curveTargets.size(); ++i)
        if (g.curveTargets[i].path == path && g.curveTargets[i].property == property) return static_cast<int>(i);
    g.curveTargets.push_back({path, property});
    return static_cast<int>(g.curveTargets.size()) - 1;
}

void ReadCurves(const Reader& r, Graph& g, const json& s, const std::string& where, StateDef& state) {
    const json& list = r.Array(s, "curves", where);
    for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        std::string w = Where(where, "curves", i);
        if (!c.is_object()) {
            r.Problem(w, "a curve is not an object");
            continue;
        }
        std::string prop = r.String(c, "property", "", w);
        CurveProperty property;
        if (prop == "localPosition") property = CurveProperty::LocalPosition;
        else if (prop == "localEulerAngles") property = CurveProperty::LocalEulerAngles;
        else if (prop == "localScale") property = CurveProperty::LocalScale;
        else {
            r.Problem(w, "unknown property \"" + prop + "\"; skipped");
            continue;
        }
        TransformCurve curve;
        const json& keys = r.Array(c, "keys", w);
        for (size_t k = 0; k < keys.size(); ++k) {
            const json& key = keys[k];
            // Checked before the get<double>() calls below, which throw on text or null. Parse
            // catches errors only around json::parse, so a throw from here would leave the loader.
            bool ok = key.is_array() && key.size() == 4 &&
                      std::all_of(key.begin(), key.end(), [](const json& v) { return v.is_number(); });
            if (!ok) {
                r.Problem(Where(w, "keys", k), "a key is [time, x, y, z]; skipped");
                continue;
            }
            curve.keys.push_back({ToFloat(key[0].get<double>()),
                                  {ToFloat(key[1].get<double>()), ToFloat(key[2].get<double>()),
                                   ToFloat(key[3].get<double>())}});
        }
        if (curve.keys.empty()) {
            r.Problem(w, "a curve without keys; skipped");
            continue;
        }
        // Keys may be listed in any order in the file; the stable sort keeps those with equal
        // times in file order.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
        // The target is registered only after the checks above, so a skipped curve adds no unused
        // entry to the graph's list.
        curve.target = TargetIndex(g, r.String(c, "path", "", w), property);
        state.curves.push_back(std::move(curve));
    }
}

// Builds one layer in dependent steps: machines, their parents and paths, states, transitions,
// then the machines' default states and entry choices. Each step looks up names stored by earlier
// ones, so the order matters. The layer joins the graph at the end, even if entries inside it were
// skipped.
void ReadLayer(const Reader& r, Graph& g, const json& lj, size_t li) {
    LayerDef l;
    std::string lw = Where("", "layers", li);
    if (!lj.is_object()) {
        r.Problem(lw, "a layer is not an object");
        return;
    }
    // Name and weight defaults depend on the position in the file: entry 0 is "Base Layer" with
    // weight 1, entry 1 is "Layer 1" with weight 0.
    l.name = r.String(lj, "name", li == 0 ? "Base Layer" : "Layer " + std::to_string(li), lw);
    l.weight = ToFloat(r.Number(lj, "weight", li == 0 ? 1.0 : 0.0, lw));
    lw = Where("", "layers", li, l.name);

    // Machines: names first, so parents may be listed in any order.
    const json& machines = r.Array(lj, "machines", lw);
    // Runs parallel to l.machines: a skipped entry goes into neither, so an index means the same
    // machine in both. The pointers refer into the parsed document, which Parse keeps alive while
    // it reads the layers.
    std::vector<const json*> machineJson;
    for (size_t i = 0; i < machines.size(); ++i) {
        std::string w = Where(lw, "machines", i);
        if (!machines[i].is_object()) {
            r.Problem(w, "a machine is not an object");
            continue;
        }
        MachineDef m;
        m.name = r.String(machines[i], "name", "", w);
        if (m.name.empty() || FindMachineByName(l, m.name) >= 0) {
            r.Problem(w, m.name.empty() ? "a machine needs a name" : "a second machine \"" + m.name + "\"");
            continue;
        }
        l.machines.push_back(std::move(m));
        machineJson.push_back(&machines[i]);
    }
    for (size_t i = 0; i < l.machines.size(); ++i) {
        // Uses the name, not an index, because skipped entries shift positions: if machines[0] was
        // refused, l.machines[0] came from machines[1].
        std::string w = lw + ".machines \"" + l.machines[i].name + "\"";
        std::string parent = r.String(*machineJson[i], "parent", "", w);
        if (!parent.empty()) {
            int p = FindMachineByName(l, parent);
            // The index is -1 in this case, so the machine moves to the top level of the layer.
            if (p < 0) r.Problem(w, "unknown parent machine \"" + parent + "\"");
            l.machines[i].parent = p;
        }
    }
    for (size_t i = 0; i < l.machines.size(); ++i) {
        // Walk up to build the path; a parent loop is cut where it closes.
        std::vector<int> chain;
        for (int m = static_cast<int>(i); m >= 0; m = l.machines[static_cast<size_t>(m)].parent) {
            // If A's parent is B and B's is A, the walk from A collects A and B, then meets A
            // again. B loses its parent, so the paths become "Base Layer.B.A" and "Base Layer.B".
            // Without the cut, this walk and the one that fills a state's machine list would not
            // end.
            if (std::find(chain.begin(), chain.end(), m) != chain.end()) {
                r.Problem(lw, "machine \"" + l.machines[i].name + "\" is its own parent; cut");
                l.machines[static_cast<size_t>(chain.back())].parent = -1;
                break;
            }
            chain.push_back(m);
        }
        std::string path = l.name;
        // The chain runs from the machine outward, so it is read backwards to put the outermost
        // name first.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "." + l.machines[static_cast<size_t>(*it)].name;
        l.machines[i].fullPath = path;
        l.machines[i].pathHash = Animator::StringToHash(path);
    }

    // States: names first, so transitions may point forward.
    const json& states = r.Array(lj, "states", lw);
    std::vector<const json*> stateJson;
    for (size_t i = 0; i < states.size(); ++i) {
        const json& sj = states[i];
        std::string w = Where(lw, "states", i);
        if (!sj.is_object()) {
            r.Problem(w, "a state is not an object");
            continue;
        }
        StateDef s;
        s.name = r.String(sj, "name", "", w);
        if (s.name.empty()) {
            r.Problem(w, "a state needs a name");
            continue;
        }
        w = Where(lw, "states", i, s.name);
        std::string machine = r.String(sj, "machine", "", w);
        std::string path = l.name;
        if (!machine.empty()) {
            int m = FindMachineByName(l, machine);
            if (m < 0) {
                // The state itself is kept, at the top level of the layer.
                r.Problem(w, "unknown machine \"" + machine + "\"");
            } else {
                // Inserting at the front turns the walk from inside to outside into the
                // outermost-first order that StateDef::machines keeps. It ends because parent
                // loops were cut above.
                for (int x = m; x >= 0; x = l.machines[static_cast<size_t>(x)].parent)
                    s.machines.insert(s.machines.begin(), x);
                path = l.machines[static_cast<size_t>(m)].fullPath;
            }
        }
        s.fullPath = path + "." + s.name;
        // Short names may repeat, as with an "Idle" in the layer and another in a machine; only a
        // repeated full path is refused. The check comes before the curves are read, so a refused
        // state adds no curve targets.
        if (FindStateByName(l, s.fullPath) >= 0) {
            r.Problem(w, "a second state \"" + s.fullPath + "\"");
            continue;
        }
        s.tag = r.String(sj, "tag", "", w);
        s.nameHash = Animator::StringToHash(s.name);
        s.fullPathHash = Animator::StringToHash(s.fullPath);
        s.tagHash = Animator::StringToHash(s.tag);
        s.clip.name = r.String(sj, "clip", "", w);
        s.clip.length = ToFloat(r.Number(sj, "length", 1.0, w));
        // The negated range test also refuses NaN. A bad length is replaced, not clamped: 0 and
        // 200000 both become 1.
        if (!(s.clip.length >= kMinClipLength && s.clip.length <= kMaxClipLength)) {
            r.Problem(w, "a clip length must be above 0 (0.001 to 100000 s); 1 s used");
            s.clip.length = 1;
        }
        s.clip.loop = r.Bool(sj, "loop", false, w);
        s.speed = ToFloat(r.Number(sj, "speed", 1.0, w));
        // Negative speeds down to -100 pass. A speed of 250 becomes 1, not the nearest limit.
        if (!(std::fabs(s.speed) <= kMaxStateSpeed)) {
            r.Problem(w, "a state speed must be within -100..100; 1 used");
            s.speed = 1;
        }
        ReadEvents(r, sj, w, s.clip);
        ReadCurves(r, g, sj, w, s);
        ReadBehaviours(r, sj, w, s.behaviours);
        // Both lists grow together after the last continue, so stateJson[i] remains the source of
        // l.states[i]. The pointer is to the document's entry, not to the moved-from s.
        l.states.push_back(std::move(s));
        stateJson.push_back(&sj);
    }
    for (size_t i = 0; i < l.states.size(); ++i) {
        std::string w = lw + ".states \"" + l.states[i].name + "\"";
        const json& list = r.Array(*stateJson[i], "transitions", w);
        for (size_t t = 0; t < list.size(); ++t) {
            TransitionDef td;
            // Stored only on success, since ReadTransition may return false with the definition
            // half filled.
            if (ReadTransition(r, g, l, list[t], Where(w, "transitions", t), "state", td))
                l.states[i].transitions.push_back(std::move(td));
        }
    }
    const json& any = r.Array(lj, "anyState", lw);
    for (size_t t = 0; t < any.size(); ++t) {
        TransitionDef td;
        if (ReadTransition(r, g, l, any[t], Where(lw, "anyState", t), "any", td)) l.anyState.push_back(std::move(td));
    }
    for (size_t i = 0; i < l.machines.size(); ++i) {
        MachineDef& m = l.machines[i];
        const json& mj = *machineJson[i];
        std::string w = lw + ".machines \"" + m.name + "\"";
        std::string def = r.String(mj, "defaultState", "", w);
        if (!def.empty()) {
            m.defaultState = FindStateByName(l, def);
            if (m.defaultState < 0) r.Problem(w, "unknown default state \"" + def + "\"");
        }
        // Reached when no default is named and also when the named one is unknown. A state counts
        // as inside if the machine is anywhere in its chain, so a machine holding only
        // sub-machines takes the first state nested in them. With no such state the index stays
        // -1.
        if (m.defaultState < 0)  // the first state inside it
            for (size_t s = 0; s < l.states.size() && m.defaultState < 0; ++s)
                if (std::find(l.states[s].machines.begin(), l.states[s].machines.end(), int(i)) != l.states[s].machines.end())
                    m.defaultState = static_cast<int>(s);
        const json& entry = r.Array(mj, "entry", w);
        for (size_t t = 0; t < entry.size(); ++t) {
            TransitionDef td;
            if (ReadTransition(r, g, l, entry[t], Where(w, "entry", t), "entry", td)) m.entry.push_back(std::move(td));
        }
        ReadBehaviours(r, mj, w, m.behaviours);
    }
    std::string def = r.String(lj, "defaultState", "", lw);
    if (!def.empty()) {
        l.defaultState = FindStateByName(l, def);
        if (l.defaultState < 0) r.Problem(lw, "unknown default state \"" + def + "\"");
    }
    // A missing or unknown default falls back to the first state; a layer without states keeps -1.
    if (l.defaultState < 0 && !l.states.empty()) l.defaultState = 0;
    g.layers.push_back(std::move(l));
}

// Turns JSON text into a graph. Text that does not parse, or whose top level is not an object,
// gives a graph holding only its source name, not null. Parameters are read before layers because
// conditions look them up by name.
std::shared_ptr<const Graph> Parse(const std::string& text, const std::string& source) {
    auto g = std::make_shared<Graph>();
    g->source = source;
    Reader r(source);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        size_t line = 1;
        for (size_t i = 0; i < e.byte && i < text.size(); ++i)
            if (text[i] == '\n') ++line;
        Log::Warning("anim graph \"" + source + "\": line " + std::to_string(line) + ": not valid JSON; empty machine used");
        return g;
    } catch (const json::exception& e) {
        // A number too large for a double, say: the text is JSON but not usable.
        Log::Warning("anim graph \"" + source + "\": " + e.what() + "; empty machine used");
        return g;
    }
    if (!root.is_object()) {
        r.Problem("top", "not a JSON object; empty machine used");
        return g;
    }
    const json& params = r.Array(root, "parameters", "top");
    for (size_t i = 0; i < params.size(); ++i) {
        const json& p = params[i];
        std::string w = Where("", "parameters", i);
        if (!p.is_object()) {
            r.Problem(w, "a parameter is not an object");
            continue;
        }
        ParamDef d;
        d.name = r.String(p, "name", "", w);
        std::string type = r.String(p, "type", "", w);
        // The first parameter of a name wins, since paramIndex can map a name to only one slot.
        if (d.name.empty() || g->paramIndex.count(d.name)) {
            r.Problem(w, d.name.empty() ? "a parameter needs a name" : "a second parameter \"" + d.name + "\"");
            continue;
        }
        if (type == "bool") {
            d.type = AnimatorControllerParameterType::Bool;
            d.defaultBool = r.Bool(p, "default", false, w);
        } else if (type == "int") {
            d.type = AnimatorControllerParameterType::Int;
            d.defaultInt = ToInt(r.Number(p, "default", 0, w));
        } else if (type == "float") {
            d.type = AnimatorControllerParameterType::Float;
            d.defaultFloat = ToFloat(r.Number(p, "default", 0, w));
        } else if (type == "trigger") {
            d.type = AnimatorControllerParameterType::Trigger;
        } else {
            r.Problem(w, "unknown parameter type \"" + type + "\"");
            continue;
        }
        // The size before the push is the new parameter's index, so this must come first. Refused
        // entries do not get here, and the index counts accepted parameters only.
        g->paramIndex[d.name] = static_cast<int>(g->params.size());
        g->params.push_back(std::move(d));
    }
    const json& layers = r.Array(root, "layers", "top");
    for (size_t i = 0; i < layers.size(); ++i) ReadLayer(r, *g, layers[i], i);
    return g;
}

// Guards Cache(). It is held for lookups, inserts and removals, but not while a file is read and
// parsed.
std::mutex g_cacheMutex;
// Holds loaded graphs by resolved path; callers must hold g_cacheMutex. The map is built on first
// use, so it does not depend on the order in which static objects are initialised.
std::map<std::string, std::shared_ptr<const Graph>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Graph>> cache;
    return cache;
}
// Every run reads the files afresh (tests write their own).
const bool g_cacheReset = RegisterRunStaticReset([] {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    Cache().clear();
});

// Holds one key per object and function already warned about, in the form "12/Footstep", so that
// FireClipEvents logs it once.
std::set<std::string>& WarnedEvents() {
    static std::set<std::string> warned;
    return warned;
}
const bool g_warnedReset = RegisterRunStaticReset([] { WarnedEvents().clear(); });

}  // namespace

std::shared_ptr<const Graph> EmptyGraph(const std::string& sourceName) {
    auto g = std::make_shared<Graph>();
    g->source = sourceName;
    return g;
}

std::shared_ptr<const Graph> LoadGraphText(const std::string& text, const std::string& sourceName) {
    return Parse(text, sourceName);
}

void UnloadUnusedGraphs() {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    // A count of 1 means that the cache is the only owner. The lock keeps LoadGraphFile from
    // handing out a copy between this test and the erase.
    std::erase_if(Cache(), [](const auto& kv) { return kv.second.use_count() == 1; });
}

// Returns the cached graph for the path or loads and caches it. The lock is dropped during the
// read and parse, so two callers may load the same path at once; each gets a usable graph and the
// later one stays cached.
std::shared_ptr<const Graph> LoadGraphFile(const std::string& path) {
    std::filesystem::path p(path);
    std::string resolved = p.is_absolute() ? path : std::string(PETGAME_ASSET_DIR) + "/" + path;
    {
        std::lock_guard<std::mutex> lock(g_cacheMutex);
        auto it = Cache().find(resolved);
        if (it != Cache().end()) return it->second;
    }
    std::string text;
    std::shared_ptr<const Graph> g;
    switch (ReadFileAtMost(resolved, Animator::kMaxGraphFileBytes, text)) {
        case FileRead::Read: g = Parse(text, path); break;
        case FileRead::Missing:
            Log::Warning("anim graph \"" + path + "\": cannot open the file; empty machine used");
            g = EmptyGraph(path);
            break;
        case FileRead::TooLarge:
            Log::Warning("anim graph \"" + path + "\": too large; empty machine used");
            g = EmptyGraph(path);
            break;
    }
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    // Failures are cached too: the empty graph for a missing file is handed out again, with no new
    // read or warning, until its entry is removed.
    Cache()[resolved] = g;
    return g;
}

// --- events -------------------------------------------------------------------

void FireClipEvents(GameObject* go, const AnimationClip& clip, double from, double to, bool inclusiveStart) {
    // A step that runs backwards fires nothing, and the negated comparison also turns away NaN.
    if (!go || clip.events.empty() || !(to >= from)) return;
    // A huge step (a hitch, a fast speed) fires each event a bounded number of times.
    constexpr int kMaxLoops = 8;
    // The start is normally excluded, so an event exactly at the end of one step does not fire
    // again in the next. The inclusive form lets a first step from 0 fire an event at time 0.
    auto crossed = [&](double t) { return inclusiveStart ? (from <= t && t <= to) : (from < t && t <= to); };
    struct Due {
        double at;
        const AnimationEvent* ev;
    };
    std::vector<Due> due;
    if (clip.loop) {
        // Counted in whole passes: at large times k + 1 == k, so a loop over
        // doubles would never end.
        double first = std::floor(from);
        // The limit is applied before the cast, so a huge step cannot overflow the int. From 0.9
        // to 2.1, first is 0 and passes is 2; passes 0, 1 and 2 are tried, and an event at 0.5
        // fires once, at 1.5.
        int passes = static_cast<int>(std::min(std::floor(to) - first, double{kMaxLoops}));
        for (int n = 0; n <= passes; ++n) {
            double k = first + n;
            for (auto& ev : clip.events)
                if (crossed(k + ev.time)) due.push_back({k + ev.time, &ev});
        }
    } else {
        for (auto& ev : clip.events)
            if (crossed(ev.time)) due.push_back({ev.time, &ev});
    }
    // Events were gathered in file order, so they are sorted by the moment they were crossed; ties
    // stay in file order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    Ptr<GameObject> keep(go);
    for (auto& d : due) {
        // A handler may destroy the object, so the pointer is tested again before each event.
        if (!keep) return;
        bool answered = false;
        for (auto& c : go->components())
            if (!c->state().destroyed && c->HasMethod(d.ev->function)) answered = true;
        if (!answered) {
            // Once per object and name: a looping clip would repeat it every pass.
            std::string key = std::to_string(go->serial()) + "/" + d.ev->function;
            // The insert reports false when the key is already there, and the event is then
            // dropped without a message.
            if (!WarnedEvents().insert(key).second) continue;
            Log::Warning("animation event \"" + d.ev->function + "\" of clip \"" + clip.name + "\" on \"" + go->name +
                         "\": no component answers it");
            continue;
        }
        go->SendMessage(d.ev->function, d.ev->arg);
    }
}

}  // namespace eng::anim
