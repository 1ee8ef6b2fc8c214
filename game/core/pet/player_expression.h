// The face of a model with expression blend shapes: an animation event fades
// one shape in to its target weight; the pet's next move, touch or speech
// fades it out again. Weights are 0 to 100.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class Object;
class SkinnedMeshRenderer;
}  // namespace eng
class PlayerAniController;

class PlayerExpression : public eng::Component {
    PG_COMPONENT(PlayerExpression, eng::Component)
public:
    eng::Ptr<PlayerAniController> playerControl;
    eng::Ptr<eng::SkinnedMeshRenderer> MeshRender;
    bool IsExpressionState = false;  // a shape is fading in
    bool IsClose = false;            // a shape is fading out
    std::vector<float> expressTime;     // per shape: seconds of a fade
    std::vector<float> expressPersent;  // per shape: target weight of the fade-in
    int CurrentRender = 0;
    int RenderClose = 0;

    // Animation events. An index without an entry in both tables is logged and skipped.
    void ExpressionCall(int index);
    void EndCall(int index);
    void Handle(eng::Object* sender, int name);
    void HandleSound(eng::Object* sender, int name);

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool Known(int index) const;
    void StartClose();
    float Weight(int index) const;
    void SetWeight(int index, float w);

    float currentTime = 0;
    float addTime = 0;
    float exprePercent = 0;
    float exprefullClose = 0;
    float currentTimeClose = 0;
    float addTimeClose = 0;
    float exprePercentClose = 0;
    bool subscribed_ = false;
};
