#include "scenes/yard_toys.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/core/props/laser_detection.h"
#include "game/core/props/toy_frisbee.h"
#include "scenes/placeholder_shapes.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::PrimitiveType;
using eng::Transform;
using placeholder::Shape;

// A short word on the ground beside a toy, facing the yard's camera.
void Sign(Transform* frame, const char* name, glm::vec3 at, const std::string& text) {
    GameObject* go = GameObject::Create(name, frame);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->text = text;
    mesh->characterSize = 0.06f;
    mesh->fontSize = 40;
    mesh->anchor = eng::TextAnchor::MiddleCenter;
    mesh->color = Color(0.15f, 0.2f, 0.1f);
}

ToyFrisbee* Frisbee(Transform* frame, GameObject* floor) {
    const glm::vec3 rest{0.85f, 0.15f, -2.9f};
    GameObject* toy = GameObject::Create("ToyFrisbee", frame);
    toy->transform()->SetLocalPosition(rest);
    Shape(toy->transform(), PrimitiveType::Cylinder, "Disc", glm::vec3(0), {0.7f, 0.04f, 0.7f},
          Color(0.95f, 0.25f, 0.6f));
    Shape(toy->transform(), PrimitiveType::Cylinder, "Rim", {0, 0.03f, 0}, {0.45f, 0.03f, 0.45f},
          Color(1.0f, 0.55f, 0.8f));
    toy->AddComponent<eng::BoxCollider>()->size = {0.9f, 0.3f, 0.9f};
    GameObject* shade = Shape(frame, PrimitiveType::Cylinder, "FrisbeeShade", {rest.x, 0.1f, rest.z},
                              {0.6f, 0.005f, 0.6f}, Color(0.25f, 0.4f, 0.2f));
    auto* frisbee = toy->AddComponent<ToyFrisbee>();
    frisbee->frame = frame;
    frisbee->floor = floor;
    frisbee->frisbeeshade = shade;
    Sign(frame, "FrisbeeSign", {rest.x + 0.6f, 0.2f, rest.z + 0.1f}, "Flick up");
    return frisbee;
}

LaserDetection* Laser(Transform* frame) {
    // The pointer's pen lies at the front, its red tip to the right; its
    // beam ends in a red dot.
    const glm::vec3 pen{2.1f, 0.2f, -4.0f};  // its sign just below the left buttons
    GameObject* source = Shape(frame, PrimitiveType::Cube, "LaserPen", pen, {0.12f, 0.12f, 0.5f},
                               Color(0.2f, 0.2f, 0.25f));
    Shape(source->transform(), PrimitiveType::Cube, "Tip", {0, 0, 0.55f}, {1.1f, 1.1f, 0.12f},
          Color(0.9f, 0.1f, 0.1f));
    GameObject* dot = Shape(frame, PrimitiveType::Sphere, "LaserDot", glm::vec3(0), glm::vec3(0.3f),
                            Color(1.0f, 0.1f, 0.1f));
    GameObject* beam = GameObject::Create("LaserBeam", frame);
    auto* line = beam->AddComponent<eng::LineRenderer>();
    line->depthTested = true;  // over the grass, which sorts after it
    line->SetPositionCount(2);
    line->SetPosition(0, source->transform()->TransformPoint({0, 0, 0.55f}));
    line->SetWidth(0.04f, 0.04f);
    line->SetColors(Color(1.0f, 0.2f, 0.2f), Color(1.0f, 0.1f, 0.1f));
    auto* laser = beam->AddComponent<LaserDetection>();
    laser->frame = frame;
    laser->LineSet = line;
    laser->LaserPot = dot->transform();
    Sign(frame, "LaserSign", pen + glm::vec3(-0.25f, 0.12f, 0.05f), "Laser");
    return laser;
}

}  // namespace

YardToys BuildYardToys(Transform* yard) {
    // The yard numbers stand 2 to the right of the pet's place, turned so
    // that x runs away from the player and z across to the right: the
    // laser's resting dot then lies on the grass in view.
    GameObject* frame = GameObject::Create("ToyFrame", yard);
    frame->transform()->SetPosition(yard->TransformPoint({2, 0, 0}));
    frame->transform()->SetEulerAngles({0, -90, 0});
    Transform* ground = yard->Find("Ground");
    YardToys toys;
    toys.frisbee = Frisbee(frame->transform(), ground ? ground->gameObject() : nullptr);
    toys.laser = Laser(frame->transform());
    return toys;
}
