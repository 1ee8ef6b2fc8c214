// The yard's Christmas dressing and its fireworks. The yard's furniture swap
// turns the theme on when its theme item is chosen and off for any other:
// trees, clouds and grass change materials, the decorations show, the road
// goes and the ball button gives way to the fireworks button. Each launch
// adds a firework over the yard (at most maxCount at once) and pauses the
// pet's listening until the show ends.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/material.h"
#include "game/build_settings.h"

namespace eng {
class GameObject;
class Renderer;
class Transform;
class UISprite;
}  // namespace eng
class CanShowButton;
class PlayerAniController;

class ChristmasSet : public eng::Component {
    PG_COMPONENT(ChristmasSet, eng::Component)
public:
    std::vector<eng::Ptr<eng::Renderer>> TreeRender;
    std::vector<eng::MaterialPtr> TreeMaterial, ChrisTreeMaterial;
    std::vector<eng::Ptr<eng::Renderer>> CloudRender;
    std::vector<eng::MaterialPtr> CloudMaterial, ChrisCloudMaterial;
    std::vector<eng::Ptr<eng::Renderer>> GrassRender;
    eng::MaterialPtr GrassMaterial, GrassChrisMaterial;
    eng::Ptr<eng::GameObject> ChrisItems;
    eng::Ptr<eng::GameObject> Road;
    eng::Ptr<eng::Transform> ChristmasTree, SnowMan, Lantern, SnowBox;
    eng::Ptr<CanShowButton> ButtonSet;
    eng::Ptr<eng::UISprite> ButtonMask;
    eng::Ptr<eng::Transform> FirePos;
    eng::Ptr<PlayerAniController> PlayerControl;  // the yard's pet
    ChristmasItemsLayout ItemsLayout = BuildSettings::Current().ChristmasItems;
    bool IsInChris = false;
    int maxCount = 6;

    static constexpr const char* kEffectPath = "FireWorks/Effect_";
    static constexpr int kEffects = 15;
    static constexpr float kMaskStep = 0.02f;

    void ChangeState(bool on);
    void ShowFireWork();
    void SetItemsPos();
    void DelayDelete();

    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KnowPet();
    void OnPetMovedEvent(eng::Object* sender, int code);
    void Paint(bool christmas);

    eng::Ptr<PlayerAniController> subscribed_;
};
