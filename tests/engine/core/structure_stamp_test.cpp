// The structure stamp moves with every change GetComponent or parent() could
// see, and a CachedComponent follows it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Reads the stamp before and after each structural change, then checks that a CachedComponent
// answers as a fresh lookup would. Part is the component added and destroyed, while Other is never
// added, so looking it up misses. Destroy takes effect during a step, so the destroy cases step
// the engine inside the measured change.
struct Part : Component {};
struct Other : Component {};

class StructureStampTest : public EngineTest {};

TEST_F(StructureStampTest, MovesOnAddDestroyAndReparent) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Part* part = nullptr;
    auto moves = [&](const char* what, const std::function<void()>& change) {
        const auto before = StructureStamp();
        change();
        EXPECT_NE(StructureStamp(), before) << what;
    };
    moves("add", [&] { part = a->AddComponent<Part>(); });
    moves("parent", [&] { a->transform()->SetParent(b->transform()); });
    moves("unparent", [&] { a->transform()->SetParent(nullptr); });
    moves("destroy component", [&] {
        Destroy(part);
        engine->Step();
    });
    moves("destroy object", [&] {
        Destroy(b);
        engine->Step();
    });
    // Taken after the steps above, so no pending destruction can move it.
    const auto still = StructureStamp();
    a->transform()->SetLocalPosition({1, 2, 3});
    a->GetComponent<Other>();
    engine->Step();
    EXPECT_EQ(StructureStamp(), still) << "moves and lookups change nothing";
}

TEST_F(StructureStampTest, CachedComponentSeesAddsRemovalsAndAnotherObject) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    CachedComponent<Part> cached;
    EXPECT_EQ(cached.Get(a), nullptr);
    Part* first = a->AddComponent<Part>();
    EXPECT_EQ(cached.Get(a), first);
    Part* onB = b->AddComponent<Part>();
    EXPECT_EQ(cached.Get(b), onB);
    // Nothing changed since the lookup on B, so the stamp alone cannot tell the two apart: the
    // cache must also compare the object.
    EXPECT_EQ(cached.Get(a), first);
    Part* second = a->AddComponent<Part>();
    Destroy(first);
    engine->Step();
    // The cache last held the first Part, now destroyed, and has to move on to the one still
    // there.
    EXPECT_EQ(cached.Get(a), second);
    EXPECT_EQ(cached.Get(nullptr), nullptr);
}

}  // namespace
