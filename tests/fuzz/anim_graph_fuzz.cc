// libFuzzer target for animation graphs: the JSON reader, then a machine
// built from what it kept, stepped with ordinary and extreme frame times.
// Every step must finish (a hang is a fuzzer timeout) and every state time
// the machine reports must stay a finite number.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/animator.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

using namespace eng;

namespace {

// Answers the event names the seed graphs use, so firing paths run too.
class FuzzEar : public Component {
    PG_COMPONENT(FuzzEar, Component)
public:
    int heard = 0;
    void Mark(int) { ++heard; }
    void Done(std::string) { ++heard; }
};
PG_METHODS(FuzzEar) {
    PG_METHOD(FuzzEar, Mark);
    PG_METHOD(FuzzEar, Done);
}

// Never destroyed: the engine would outlive registries it tears down at exit.
Engine* g_engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogLevel::Error);  // bad input is logged by design
    g_engine = new Engine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    GameObject* go = GameObject::Create("Fuzz");
    go->AddComponent<FuzzEar>();
    Animator* a = go->AddComponent<Animator>();
    a->SetControllerFromText(text, "fuzz");
    for (float dt : {0.0f, 1.0f / 60.0f, 0.5f, 1000.0f, 1.0f / 60.0f}) {
        a->Update(dt);
        for (int layer = 0; layer < a->layerCount(); ++layer) {
            float t = a->GetCurrentAnimatorStateInfo(layer).normalizedTime;
            if (!std::isfinite(t)) std::abort();
        }
    }
    Destroy(go);
    g_engine->Step();
    return 0;
}
