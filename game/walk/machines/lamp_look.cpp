/*
 * Recolours a lamp's own mesh from the state of its light.
 */
#include "game/walk/machines/lamp_look.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

void LampLook::OnLateUpdate() {
    auto* r = GetComponent<eng::MeshRenderer>();
    if (!r || !light) return;
    // Clamped, so an intensity of 2 looks the same as 1; a disabled light counts as 0.
    const float t = std::clamp(light->enabled() ? light->intensity : 0.0f, 0.0f, 1.0f);
    r->material()->color = eng::Color::Lerp(dark, lit, t);
}
