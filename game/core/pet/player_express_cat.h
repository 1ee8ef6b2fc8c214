// The cat's face: textures swapped on the skin material, from the face
// folder of the saved skin. The mood face ("Common", or "Sad" while a need
// is low) and timed expressions called by the clips' animation events.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class SkinnedMeshRenderer;
}

class PlayerExpressCat : public eng::Component {
    PG_COMPONENT(PlayerExpressCat, eng::Component)
public:
    eng::Ptr<eng::SkinnedMeshRenderer> SkinRender;
    bool AutoInit = false;

    // "Textures/" and the name of the saved skin ("Textures/Skin_1" without
    // one); empty while the pet sleeps without a saved skin (the sleeping
    // face stays).
    static std::string GetFacePath();

    void ChangeShapes(std::string ShapeName);
    void ChangeExpress();
    void InitExpress();
    void InvokeSet(float time);
    void AngryExpress(float time);
    void DeviousExpress(float time);
    void DeviousExpress2(float time);
    void HappyExpress(float time);
    void ShriekExpress(float time);
    void OnStateValueChnage(int type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Timed(const char* face, float time);
    bool subscribed_ = false;
};
