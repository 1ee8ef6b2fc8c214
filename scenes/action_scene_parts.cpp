/*
 * Each function creates its objects, fills in their components and returns the object or its text;
 * only SizedBox dresses an object it is given. The canvas pieces stack: TitledPanel lays its title
 * with CanvasLabel, which is itself a clear panel with a caption inside. Nothing is kept between
 * calls.
 */
#include "scenes/action_scene_parts.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "scenes/placeholder_widgets.h"

namespace placeholder {

eng::GameObject* MainCamera(eng::Transform* parent, glm::vec3 pos, glm::vec3 target, eng::Color background,
                            float fieldOfView) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera", parent);
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    cam->transform()->SetLocalPosition(pos);
    // LookAt gets a world point, so the parent's position is added first: under a parent at (10,
    // 0, 0) a target of (0, 1, 0) becomes (10, 1, 0). The camera must already stand at `pos`,
    // since the direction is taken from there.
    const glm::vec3 origin = parent ? parent->position() : glm::vec3(0.0f);
    cam->transform()->LookAt(origin + target);
    return cam;
}

eng::GameObject* Sun(glm::vec3 eulerAngles) {
    eng::GameObject* sun = eng::GameObject::Create("Directional Light");
    sun->AddComponent<eng::Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles(eulerAngles);
    return sun;
}

eng::Text* CanvasLabel(eng::GameObject* parent, const std::string& name, const std::string& text, glm::vec2 size,
                       glm::vec2 pos, int fontSize) {
    eng::Image* box = Panel(parent, name, size, pos, kClearColor);
    // The box is invisible but may lie over a button, so it must not catch its touches.
    box->raycastTarget = false;
    return Caption(box->gameObject(), text, fontSize);
}

eng::GameObject* TitledPanel(eng::GameObject* canvas, const std::string& name, const std::string& title,
                             glm::vec2 size, glm::vec2 pos) {
    eng::GameObject* panel = Panel(canvas, name, size, pos, kPanelColor)->gameObject();
    // The title's centre lies 45 below the top edge: on a panel 400 high it sits at y 155 and,
    // being 60 high, spans 125 to 185.
    CanvasLabel(panel, "Title", title, {size.x - 20, 60}, {0, size.y / 2 - 45}, 34);
    return panel;
}

void SizedBox(eng::GameObject* go, glm::vec3 size, glm::vec3 center, eng::Color color) {
    auto mesh = eng::Mesh::CreatePrimitive(eng::PrimitiveType::Cube);
    std::vector<glm::vec3> v = mesh->vertices();
    // The size goes into the vertices, not into the transform, so children of `go` are not
    // stretched. With size 2 and centre 1, a vertex at 0.5 lands at 2.
    for (glm::vec3& p : v) p = center + p * size;
    mesh->SetVertices(std::move(v));
    go->AddComponent<eng::MeshFilter>()->SetMesh(mesh);
    go->AddComponent<eng::MeshRenderer>()->material()->color = color;
}

eng::GameObject* Burst(const std::string& name, eng::Color color, float life) {
    eng::GameObject* go = eng::GameObject::Create(name);
    auto* sparks = go->AddComponent<eng::ParticleSystem>();
    sparks->loop = false;
    sparks->duration = 0.15f;
    // 200 a second for 0.15 seconds makes about 30 sparks.
    sparks->emissionRate = 200.0f;
    sparks->startLifetime = life * 0.6f;
    sparks->startSpeed = 4.0f;
    sparks->startSize = 0.25f;
    sparks->startColor = color;
    sparks->shapeAngle = 70.0f;
    sparks->gravityModifier = 1.0f;
    sparks->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    sparks->sortingOrder = 100;
    go->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});  // sparks fly up
    return go;
}

}  // namespace placeholder
