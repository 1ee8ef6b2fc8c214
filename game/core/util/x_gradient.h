// A vertical two-colour gradient over a canvas graphic, redone whenever the
// graphic is drawn. It follows the object's colour and alpha tweens: the top
// takes the colour tween's colour and both ends the alpha tween's alpha.
#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/mesh_effect.h"

class XGradient : public eng::Component, public eng::MeshEffect {
    PG_COMPONENT(XGradient, eng::Component)
public:
    eng::Color topColor = eng::Color::white;
    eng::Color bottomColor = eng::Color::black;

    void ModifyMesh(std::vector<eng::UIVertex>& vertices) override;
};
