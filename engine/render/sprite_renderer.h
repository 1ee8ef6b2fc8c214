// Draws a sprite on the transform's x-y plane, tinted by `color`. A sprite
// with a texture is pixelsPerUnit texture pixels to the world unit; a
// placeholder sprite (no texture) fills `size` world units with its colour
// and writes its label on it.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
    PG_COMPONENT(SpriteRenderer, Renderer)
public:
    SpritePtr sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    glm::vec2 size{1.0f, 1.0f};   // world size of a placeholder sprite
    float pixelsPerUnit = 100.0f;
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of the sprite, from the bottom-left

    // Width and height in world units, before the transform's scale.
    glm::vec2 worldSize() const;
    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;
};

}  // namespace eng
