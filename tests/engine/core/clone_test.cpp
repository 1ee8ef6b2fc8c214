/*
 * Checks that cloning an object copies its whole tree with settings, looks and inner references,
 * and leaves the original alone. Two small components serve as probes: one has a registered copier
 * and counts its own hooks, the other has none and must be left out with a log line. The tests
 * build a tree, clone it with and without a parent or a filter, and compare the copy piece by
 * piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Settings, a reference into its own tree, and what its hooks saw.
class CopyProbe : public eng::Component {
    PG_COMPONENT(CopyProbe, eng::Component)
public:
    int price = 0;
    eng::Ptr<eng::Transform> part;
    // Starts at -1, which differs from the default price, so a hook that ran before the copier
    // would show as 0 and one that never ran as -1.
    int priceAtCreate = -1;
    int creates = 0;
    void OnCreate() override {
        ++creates;
        priceAtCreate = price;
    }
};
// Registration happens while the program's globals are set up, before any test runs. Only the
// fields named in the copier are carried over; the two hook records are left out, so a copy counts
// its own hooks from the start.
const bool kProbeCopier =
    eng::RegisterCopier<CopyProbe>([](const CopyProbe& from, CopyProbe& to, const eng::CloneMap& map) {
        to.price = from.price;
        // Remap turns a transform inside the cloned tree into its counterpart in the copy and
        // returns one from outside unchanged.
        to.part = map.Remap(from.part.get());
    });

// No copier: left out of copies.
class Uncopied : public eng::Component {
    PG_COMPONENT(Uncopied, eng::Component)
};

class CloneTest : public EngineTest {};

TEST_F(CloneTest, CopiesTreeSettingsAndLooks) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* item = GameObject::Create("Cake");
    item->tag = "Pickup";
    item->SetLayer(5);
    item->transform()->SetPosition({1, 2, 3});
    item->transform()->SetLocalScale(glm::vec3(2));
    GameObject* look = eng::CreatePrimitive(eng::PrimitiveType::Cube, "Look");
    look->transform()->SetParent(item->transform(), false);
    look->transform()->SetLocalPosition({0, 0.5f, 0});
    look->GetComponent<eng::MeshRenderer>()->material()->color = eng::Color(1, 0, 0);
    GameObject* label = GameObject::Create("Name", item->transform());
    label->AddComponent<eng::TextMesh>()->text = "Cake";
    GameObject* hidden = GameObject::Create("Hidden", item->transform());
    hidden->SetActive(false);
    auto* probe = item->AddComponent<CopyProbe>();
    probe->price = 7;
    probe->part = look->transform();
    // A second probe on the same object, with a reference out of the tree and switched off. It
    // shows that components of one type are copied separately and in order, each with its own
    // enabled state.
    auto* far = item->AddComponent<CopyProbe>();
    far->price = 9;
    far->part = outside->transform();
    far->SetEnabled(false);
    item->AddComponent<Uncopied>();

    eng::LogCapture log;
    GameObject* copy = eng::CloneObject(item, outside->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Cake");
    EXPECT_EQ(copy->tag, "Pickup");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->parent(), outside->transform());
    EXPECT_EQ(copy->transform()->localScale(), glm::vec3(2));
    EXPECT_TRUE(copy->activeInHierarchy());
    // The inactive child counts too, so nothing is dropped for being switched off.
    ASSERT_EQ(copy->transform()->childCount(), 3);
    eng::Transform* copyLook = copy->transform()->Find("Look");
    ASSERT_NE(copyLook, nullptr);
    EXPECT_NE(copyLook, look->transform());
    EXPECT_EQ(copyLook->localPosition(), glm::vec3(0, 0.5f, 0));
    auto* copyMesh = copyLook->gameObject()->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(copyMesh, nullptr);
    EXPECT_EQ(copyMesh->sharedMaterial()->color, eng::Color(1, 0, 0));
    ASSERT_NE(copyLook->gameObject()->GetComponent<eng::MeshFilter>(), nullptr);
    // The mesh is shared between original and copy, not duplicated.
    EXPECT_EQ(copyLook->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh(),
              look->GetComponent<eng::MeshFilter>()->sharedMesh());
    auto* copyText = copy->transform()->Find("Name")->gameObject()->GetComponent<eng::TextMesh>();
    ASSERT_NE(copyText, nullptr);
    EXPECT_EQ(copyText->text, "Cake");
    EXPECT_FALSE(copy->transform()->Find("Hidden")->gameObject()->activeSelf());

    // Settings are in place before the copy's first hook; references into
    // the tree point at the copy, references out of it stay.
    std::vector<CopyProbe*> probes = copy->GetComponents<CopyProbe>();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->creates, 1);
    EXPECT_EQ(probes[0]->priceAtCreate, 7);
    EXPECT_EQ(probes[0]->part.get(), copyLook);
    EXPECT_EQ(probes[1]->part.get(), outside->transform());
    EXPECT_FALSE(probes[1]->enabled());
    EXPECT_EQ(copy->GetComponent<Uncopied>(), nullptr);
    EXPECT_EQ(log.Count("no copier for Uncopied"), 1);

    // The original is untouched; a second copy logs nothing new.
    EXPECT_EQ(item->transform()->childCount(), 3);
    EXPECT_NE(eng::CloneObject(item), nullptr);
    // The missing copier is reported once for the type, not once for each clone.
    EXPECT_EQ(log.Count("no copier for Uncopied"), 1);
    EXPECT_EQ(eng::CloneObject(nullptr), nullptr);

    // Left out on purpose: neither copied nor logged.
    log.Clear();
    // The filter returns true for a component to leave out. It is asked for components of the
    // whole tree, so the mesh renderer on the child, for which it returns false, must still
    // arrive.
    GameObject* shell = eng::CloneObject(item, nullptr, [](const eng::Component& c) {
        return dynamic_cast<const CopyProbe*>(&c) || dynamic_cast<const Uncopied*>(&c);
    });
    EXPECT_TRUE(shell->GetComponents<CopyProbe>().empty());
    EXPECT_NE(shell->transform()->Find("Look")->gameObject()->GetComponent<eng::MeshRenderer>(), nullptr);
    EXPECT_EQ(log.Count("no copier"), 0);
}

TEST_F(CloneTest, InactiveOriginalGivesInactiveCopy) {
    GameObject* item = GameObject::Create("Off");
    auto* probe = item->AddComponent<CopyProbe>();
    item->SetActive(false);
    GameObject* copy = eng::CloneObject(item);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    // The copy's create hook waits until its first activation, whatever the original has already
    // been through.
    EXPECT_EQ(copy->GetComponent<CopyProbe>()->creates, 0);
    (void)probe;
}

}  // namespace
