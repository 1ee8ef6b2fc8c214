// An object's active state follows its whole parent chain: when it is
// created, instantiated (inside a build or at run time, templates nested in
// templates), re-parented either way, or when a parent is switched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;
using Calls = std::vector<std::string>;

// One list for all recorders, so the expected lists check the order across objects too. It
// outlives a test and is cleared in SetUp.
Calls g_calls;

class Recorder : public Component {
public:
    std::string label;
    void OnCreate() override { g_calls.push_back(label + ".create"); }
    void OnEnable() override { g_calls.push_back(label + ".enable"); }
    void OnStart() override { g_calls.push_back(label + ".start"); }
    void OnUpdate() override { g_calls.push_back(label + ".update"); }
    void OnDisable() override { g_calls.push_back(label + ".disable"); }
};

// The label is set after the component is added, so a hook that ran at once would record an empty
// one. The cases call this only inside BuildBatch or from a template's builder, where hooks wait
// until the build ends.
GameObject* Recorded(const std::string& name, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<Recorder>()->label = name;
    return g;
}

// "pet": a root with a recorded child, as a room's pet model is built.
GameObject* BuildPet() {
    GameObject* pet = Recorded("pet");
    Recorded("paw", pet->transform());
    return pet;
}
// "house": a template that instantiates the pet under one of its own children.
GameObject* BuildHouse() {
    GameObject* house = GameObject::Create("house");
    GameObject* porch = GameObject::Create("porch", house->transform());
    Instantiate("test/active/pet", porch->transform());
    return house;
}
PG_TEMPLATE("test/active/pet", BuildPet);
PG_TEMPLATE("test/active/house", BuildHouse);

GameObject* Room(bool on) {
    GameObject* room = GameObject::Create("room");
    // Switched before anything is put under it, so children meet a parent that is already off.
    room->SetActive(on);
    return room;
}

// One way of bringing a pet under a parent, and what must follow. The arrange step has to leave
// exactly one object named "pet", with its "paw" below, since the test looks them up by name.
struct ActiveCase {
    const char* name;
    std::function<void()> arrange;  // run after a first frame, outside any build
    bool petActive;                 // in the hierarchy, once arranged
    bool wokenBefore = false;       // was awake under an earlier parent
};
// Without this, gtest would print a failing parameter as raw bytes.
void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

// Waking goes object by object, parent first: the pet gets both hooks before the paw gets its
// first. The longer list adds one frame, in which both starts come before either update.
const Calls kWoken{"pet.create", "pet.enable", "paw.create", "paw.enable"};
const Calls kAwake{"pet.create", "pet.enable", "paw.create", "paw.enable",
                   "pet.start",  "paw.start",  "pet.update", "paw.update"};

const ActiveCase kCases[] = {
    {"InstantiatedAtRunTimeUnderAnInactiveParent", [] { Instantiate("test/active/pet", Room(false)->transform()); },
     false},
    {"InstantiatedAtRunTimeUnderAnActiveParent", [] { Instantiate("test/active/pet", Room(true)->transform()); }, true},
    {"InstantiatedInABuilderUnderAnInactiveParent",
     [] { BuildBatch([] { Instantiate("test/active/pet", Room(false)->transform()); }); }, false},
    {"InstantiatedInABuilderUnderAnActiveParent",
     [] { BuildBatch([] { Instantiate("test/active/pet", Room(true)->transform()); }); }, true},
    {"InstantiatedInABuilderUnderAParentSwitchedOffAfterwards",
     [] {
         // The room goes off after the pet is placed but before the batch ends. Hooks wait for
         // that end, so the pet must not even be created.
         BuildBatch([] {
             GameObject* room = Room(true);
             Instantiate("test/active/pet", room->transform());
             room->SetActive(false);
         });
     },
     false},
    {"CreatedInABuilderUnderAnInactiveParent",
     [] {
         BuildBatch([] {
             GameObject* room = Room(false);
             Recorded("paw", Recorded("pet", room->transform())->transform());
         });
     },
     false},
    {"NestedTemplateUnderAnInactiveParent", [] { Instantiate("test/active/house", Room(false)->transform()); }, false},
    {"NestedTemplateInABuilderUnderAnInactiveParent",
     [] { BuildBatch([] { Instantiate("test/active/house", Room(false)->transform()); }); }, false},
    {"NestedTemplateUnderAnActiveParent", [] { Instantiate("test/active/house", Room(true)->transform()); }, true},
    {"ReparentedFromAnActiveToAnInactiveParent",
     [] {
         // The pet wakes at once under the active room, and the move then disables it before any
         // frame has run.
         GameObject* pet = Instantiate("test/active/pet", Room(true)->transform());
         pet->transform()->SetParent(Room(false)->transform());
     },
     false, true},
    {"ReparentedFromAnInactiveToAnActiveParent",
     [] {
         // Both rooms share a name. Find sees active objects only, so the lookup below returns
         // this one and not the pet's inactive parent.
         Room(true);
         GameObject* pet = Instantiate("test/active/pet", Room(false)->transform());
         pet->transform()->SetParent(GameObject::Find("room")->transform());
     },
     true},
    {"ReparentedInABuilderUnderAnInactiveParent",
     [] {
         BuildBatch([] {
             // Built as a root, which would be active, then moved under the inactive room while
             // its hooks are still pending.
             GameObject* pet = BuildPet();
             pet->transform()->SetParent(Room(false)->transform());
         });
     },
     false},
};

class ActiveChainTest : public EngineTest, public ::testing::WithParamInterface<ActiveCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so each case starts from an empty list.
        g_calls.clear();
    }
};

TEST_P(ActiveChainTest, ThePetFollowsItsParentChain) {
    const ActiveCase& c = GetParam();
    engine->Step();
    c.arrange();
    // Exactly one frame: an awake pet gets its start and a single update, a sleeping one must get
    // nothing.
    engine->Step();
    GameObject* pet = nullptr;
    // Goes through all objects because GameObject::Find would miss an inactive pet.
    for (GameObject* g : AllObjects())
        if (g->name == "pet") pet = g;
    ASSERT_NE(pet, nullptr);
    GameObject* paw = pet->transform()->Find("paw")->gameObject();
    EXPECT_EQ(pet->activeInHierarchy(), c.petActive);
    EXPECT_EQ(paw->activeInHierarchy(), c.petActive);
    if (c.petActive) {
        EXPECT_EQ(g_calls, kAwake);
    } else if (c.wokenBefore) {
        // There is no start or update in this list, as the pet fell asleep before its first frame.
        Calls slept = kWoken;
        slept.insert(slept.end(), {"pet.disable", "paw.disable"});
        EXPECT_EQ(g_calls, slept);
    } else {
        EXPECT_TRUE(g_calls.empty()) << ::testing::PrintToString(g_calls);
    }

    // Switching every parent on wakes the pet once; off again puts it to sleep.
    g_calls.clear();
    // Goes from the nearest parent upwards, so the pet wakes only when the last inactive one is
    // switched. For the nested house, porch and house are already on and the room alone makes the
    // difference.
    for (Transform* t = pet->transform()->parent(); t; t = t->parent()) t->gameObject()->SetActive(true);
    EXPECT_TRUE(paw->activeInHierarchy());
    if (c.wokenBefore) {
        // A pet that was awake before is only enabled again; create runs once in its life.
        EXPECT_EQ(g_calls, (Calls{"pet.enable", "paw.enable"}));
    } else if (!c.petActive) {
        // No start is listed because no frame runs between the switch and this check.
        EXPECT_EQ(g_calls, kWoken);
    }
    Transform* top = pet->transform()->root();
    if (top != pet->transform()) {
        g_calls.clear();
        top->gameObject()->SetActive(false);
        EXPECT_EQ(g_calls, (Calls{"pet.disable", "paw.disable"}));
        EXPECT_FALSE(paw->activeInHierarchy());
    }
}

// gtest needs unique names of letters, digits and underscores here, which limits what a case may
// be called.
INSTANTIATE_TEST_SUITE_P(Cases, ActiveChainTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ActiveCase>& info) { return info.param.name; });

}  // namespace
