// Vertex colours of canvas graphics: a graphic's quad as vertices that
// effects on its object may recolour each time it is drawn, and the vertical
// two-colour gradient such an effect applies.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/render/color.h"

namespace eng {

class GameObject;

struct UIVertex {
    glm::vec2 position{0};  // in the graphic's local rectangle, y up
    Color color = Color::white;
};

// Implemented by a component on a graphic's object: changes the graphic's
// vertices before they are drawn. Effects run in component order.
class MeshEffect {
public:
    virtual ~MeshEffect() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

// The quad of a local rectangle in one colour: bottom-left, bottom-right,
// top-right, top-left.
std::vector<UIVertex> QuadVertices(const Rect& local, const Color& color);

// Every vertex takes the colour between `bottom` (the lowest vertex) and
// `top` (the highest) by its height. Vertices all of one height take `top`.
void VerticalGradient(std::vector<UIVertex>& vertices, const Color& top, const Color& bottom);

// The effects on an object, in component order (none: empty).
std::vector<MeshEffect*> MeshEffectsOf(const GameObject* go);

// The colour of a modified quad at a height of its rectangle (0 bottom, 1
// top): the mean of the left and right edges there.
Color QuadColorAt(const std::vector<UIVertex>& quad, float height);

}  // namespace eng
