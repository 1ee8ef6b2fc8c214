// The bubble shooter's moving boards as build data: the rotating block's
// template with its lattice square and core, the hanging net's object with
// its side walls, and the chain a net hangs from.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/controller/bubble_manager.h"
#include "game/bubble/moving/create_mesh.h"
#include "game/bubble/moving/move_rotate_control.h"
#include "scenes/bubble_scene_parts.h"

namespace {

using eng::GameObject;
using bubble_scene::WorldBox;

// A lattice square only marks where its cell sits: nothing to see.
GameObject* Square() {
    GameObject* go = GameObject::Create("square");
    go->tag = bubble::MovingBoard::kSquareTag;
    go->AddComponent<bubble::MoveMode>();
    return go;
}

GameObject* Block() {
    GameObject* go = GameObject::Create("MoveRotateParent");
    go->AddComponent<bubble::MoveBubbleGrid>();
    auto* block = go->AddComponent<bubble::MoveRotateControl>();
    go->AddComponent<bubble::RoundedMoveLevel>();
    block->BallOfContain = GameObject::Create("BallOfContain", go->transform());
    return go;
}

GameObject* Core() {
    GameObject* go = GameObject::Create("ball_rotate");
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->size = {2.0f * bubble::G::radius, 2.0f * bubble::G::radius};
    r->sortingOrder = 1;
    go->AddComponent<bubble::Bubble>();
    WorldBox("ring", {0, 0, -0.1f}, {46, 46}, {1.0f, 0.85f, 0.2f, 0.5f}, "core", go->transform(), 2);
    return go;
}

// A short chain down from its anchor; its last link is joined to the net.
GameObject* Chain() {
    GameObject* go = GameObject::Create("HingeSet");
    WorldBox("links", {0, -12, -0.3f}, {6, 30}, {0.75f, 0.75f, 0.80f, 1}, {}, go->transform(), 3);
    GameObject* last = GameObject::Create("chainlast", go->transform());
    last->transform()->SetLocalPosition({0.0f, -bubble::G::radius - 6.0f, 0.0f});
    last->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
    return go;
}

}  // namespace

PG_TEMPLATE(bubble::MoveRotateControl::kTemplate, Block);
PG_TEMPLATE("MoveRotate/square", Square);
PG_TEMPLATE(bubble::BubbleManager::kBlockCoreTemplate, Core);
PG_TEMPLATE(bubble::BubbleManager::kHingeTemplate, Chain);

namespace bubble_scene {

void BuildMovingBoards(bubble::BubbleManager* board) {
    GameObject* net = GameObject::Create("CreateParent");
    net->AddComponent<bubble::MoveBubbleGrid>();
    auto* mesh = net->AddComponent<bubble::CreateMesh>();
    auto* body = net->AddComponent<eng::Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetFreezeRotation(true);
    mesh->control = board->gameObject();
    mesh->BallOfContain = GameObject::Create("BallOfContain", net->transform());
    mesh->SavaAnimationEndPos = board->SavaAnimationEndPos;
    // The walls lie along the net's top line, sized by the part that hangs.
    for (int side = 0; side < 2; ++side) {
        GameObject* wall = GameObject::Create(side == 0 ? "ColliderOne" : "ColliderTwo", net->transform());
        wall->AddComponent<eng::BoxCollider2D>()->SetSize({bubble::G::radius, 1.0f});
        wall->SetActive(false);
        (side == 0 ? mesh->ColliderOne : mesh->ColliderTwo) = wall;
    }
    net->SetActive(false);
    board->CreateParent = net;
    board->createMesh = mesh;
}

}  // namespace bubble_scene
