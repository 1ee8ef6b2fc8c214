// libFuzzer target for behaviour-tree files: the reader, then the tree it
// kept ticked with ordinary and extreme frame times, switched off and on.
// Every tick must finish (a hang is a fuzzer timeout) and every task's start
// and end must pair up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ai/behavior_tree.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

using namespace eng;

namespace {

int g_active = 0;  // tasks started and not yet ended

// Answers what its "status" setting says, counting down "steps" first, and
// writes into settings of every other type so bindings get exercised.
class FuzzTask : public BehaviorTask {
public:
    SharedSetting<SharedInt> status{1};
    SharedSetting<SharedFloat> steps{0};
    SharedSetting<SharedBool> flag;
    SharedSetting<SharedString> text;
    SharedSetting<SharedVector> point;
    SharedSetting<SharedTransform> where;
    SharedSetting<SharedObject> thing;
    bool started = false;
    FuzzTask() {
        Setting("status", status);
        Setting("steps", steps);
        Setting("flag", flag);
        Setting("text", text);
        Setting("point", point);
        Setting("where", where);
        Setting("thing", thing);
    }
    void OnStart() override {
        if (started) std::abort();  // started twice without an end
        started = true;
        ++g_active;
    }
    TaskStatus OnUpdate() override {
        if (!started) std::abort();
        flag.Set(!flag.Get());
        text.Set(text.Get().size() < 8 ? text.Get() + "x" : "");
        point.Set(point.Get() + glm::vec3(deltaTime()));
        where.Set(owner()->transform());
        thing.Set(owner());
        if (steps.Get() > 0) {
            steps.Set(steps.Get() - 1);
            return TaskStatus::Running;
        }
        int s = status.Get();
        return s == 0 ? TaskStatus::Running : s == 1 ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override {
        if (!started) std::abort();  // ended without a start
        started = false;
        --g_active;
    }
};
PG_BEHAVIOR_TASK(FuzzTask);

class FuzzFlag : public BehaviorTask {
public:
    SharedSetting<SharedBool> flag;
    SharedSetting<SharedInt> counter;
    FuzzFlag() {
        Setting("flag", flag);
        Setting("counter", counter);
    }
    TaskStatus OnUpdate() override {
        counter.Set(counter.Get() + 1);
        if (counter.Get() % 3 == 0) flag.Set(!flag.Get());
        return flag.Get() ? TaskStatus::Success : TaskStatus::Failure;
    }
};
PG_BEHAVIOR_CONDITION(FuzzFlag);

Engine* g_engine = nullptr;  // never destroyed, as in the other targets

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogLevel::Error);  // bad input is logged by design
    g_engine = new Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameObject* go = GameObject::Create("Fuzz");
    BehaviorTree* tree = go->AddComponent<BehaviorTree>();
    tree->LoadTreeFromText(text, "fuzz");
    int tick = 0;
    for (float dt : {0.0f, 1.0f / 60.0f, 0.5f, 1000.0f, 1.0f / 60.0f, 1.0f / 60.0f, 0.1f, 0.1f}) {
        tree->Tick(dt);
        if (++tick == 4) {
            tree->SetEnabled(false);
            if (g_active != 0) std::abort();  // switching off ends every running task
            tree->SetEnabled(true);
        }
    }
    tree->Restart();
    if (g_active != 0) std::abort();
    Destroy(go);
    g_engine->Step();
    return 0;
}
