// Camera::main() keeps its answer between calls: every change that can move
// it (tags, enabling, activity, destruction, new cameras, scene loads) must
// show at the next call.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/internal/geometry.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

Camera* AddCamera(const char* name, const char* tag = "Untagged", Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->tag = tag;
    return go->AddComponent<Camera>();
}

void BuildTaggedCameraScene() { AddCamera("scene main", "MainCamera"); }
void BuildSceneWithoutCamera() { GameObject::Create("no camera"); }
PG_SCENE("MainCameraTestTagged", BuildTaggedCameraScene);
PG_SCENE("MainCameraTestNone", BuildSceneWithoutCamera);

class MainCameraTest : public EngineTest {};

TEST_F(MainCameraTest, FollowsTagsEnablingActivityAndDestruction) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = AddCamera("a");
    EXPECT_EQ(Camera::main(), a);  // untagged: the first enabled one
    Camera* b = AddCamera("b");
    EXPECT_EQ(Camera::main(), a);

    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    a->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);  // both tagged: the first one
    a->gameObject()->tag = std::string("Player");
    EXPECT_EQ(Camera::main(), b);
    a->gameObject()->tag = b->gameObject()->tag;  // tag copied from another object
    EXPECT_EQ(Camera::main(), a);

    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), a);

    // Activity through a parent: switched off, and moved under it.
    GameObject* rig = GameObject::Create("rig");
    Camera* c = AddCamera("c", "MainCamera", rig->transform());
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->tag = "Untagged";
    EXPECT_EQ(Camera::main(), b);
    b->gameObject()->transform()->SetParent(rig->transform());
    rig->SetActive(false);
    EXPECT_EQ(Camera::main(), a);  // no tagged one active: the first enabled
    b->gameObject()->transform()->SetParent(nullptr);
    EXPECT_EQ(Camera::main(), b);
    rig->SetActive(true);
    EXPECT_EQ(Camera::main(), b);

    // Queued for destruction it no longer counts, before the frame ends.
    Destroy(b->gameObject());
    EXPECT_EQ(Camera::main(), c);
    engine->Step();
    EXPECT_EQ(Camera::main(), c);
    Destroy(c);  // the component only
    engine->Step();
    EXPECT_EQ(Camera::main(), a);

    Destroy(a->gameObject());
    engine->Step();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(MainCameraTest, FollowsSceneLoadsAndCamerasKeptAcrossThem) {
    Camera* kept = AddCamera("kept");
    DontDestroyOnLoad(kept->gameObject());
    EXPECT_EQ(Camera::main(), kept);

    LoadScene("MainCameraTestTagged");
    Camera* first = Camera::main();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "scene main");

    LoadScene("MainCameraTestNone");
    EXPECT_EQ(Camera::main(), kept);

    LoadScene("MainCameraTestTagged");
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject()->name, "scene main");
    EXPECT_NE(Camera::main(), kept);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

class KeptAnswersTest : public EngineTest {};

TEST_F(KeptAnswersTest, ViewMatrixAndBoundsFollowEveryMove) {
    // Both are kept between calls: a move of the object, of a parent, or a
    // new mesh must show at the next call.
    GameObject* rig = GameObject::Create("rig");
    Camera* cam = AddCamera("cam", "Untagged", rig->transform());
    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    box->transform()->SetParent(rig->transform());
    auto* renderer = box->GetComponent<MeshRenderer>();
    auto fresh = [&] {
        const Transform* t = cam->transform();
        const glm::mat4 toWorld = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
        return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(toWorld);
    };
    auto check = [&](const char* step) {
        EXPECT_EQ(cam->worldToCameraMatrix(), fresh()) << step;
        const Bounds b = renderer->bounds();
        const Bounds want = render_internal::TransformBounds(box->transform()->localToWorldMatrix(),
                                                             box->GetComponent<MeshFilter>()->sharedMesh()->bounds());
        EXPECT_EQ(b.center, want.center) << step;
        EXPECT_EQ(b.extents, want.extents) << step;
    };
    check("start");
    cam->transform()->SetLocalPosition({1, 2, 3});
    check("camera moved");
    rig->transform()->SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
    rig->transform()->SetLocalPosition({-4, 0, 2});
    check("parent moved");
    box->transform()->SetLocalScale({3, 3, 3});
    check("scaled");
    box->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Sphere));
    box->transform()->SetLocalScale({2, 2, 2});
    check("new mesh");
    const MeshPtr& own = box->GetComponent<MeshFilter>()->mesh();
    std::vector<glm::vec3> v = own->vertices();
    for (glm::vec3& p : v) p *= 4.0f;
    own->SetVertices(v);
    check("new vertices");
}

}  // namespace
}  // namespace eng
