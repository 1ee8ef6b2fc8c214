/*
 * Makes one tinted primitive; parenting comes first and keeps no world pose, so position and scale
 * are local, and a scaled parent scales the shape too.
 */
#include "scenes/placeholder_shapes.h"

#include "engine/render/mesh_renderer.h"

namespace placeholder {

eng::GameObject* Shape(eng::Transform* parent, eng::PrimitiveType type, const std::string& name, glm::vec3 pos,
                       glm::vec3 scale, const eng::Color& color) {
    eng::GameObject* go = eng::CreatePrimitive(type, name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<eng::MeshRenderer>()->material()->color = color;
    return go;
}

}  // namespace placeholder
