// SpawnManager: the walk scene's pop-ups (task notes, coin rewards, damage
// numbers), taken from the object pool "EffectPool" and handed back after
// their time. A pop-up has a header and a description, each drawn in the
// colours the last coloured kind set, and an optional spinning icon.
//
// The pop-up template (build data) holds the children "Icon", "Header" and
// "Description". Each of the two texts is its own Text or its child "Text",
// with its outline in the child text "Outline" (the earlier sibling, drawn
// behind).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"

namespace eng {
class ObjectPool;
class Transform;
}  // namespace eng

class SpawnManager : public eng::Component {
    PG_COMPONENT(SpawnManager, eng::Component)
public:
    static eng::Ptr<SpawnManager> Instance;

    // The panel the pop-ups appear under; while it is inactive none is shown.
    eng::Ptr<eng::Transform> PickUps;
    eng::Ptr<eng::ObjectPool> EffectPool;  // "EffectPool", found before the first frame
    std::string PickUpTemplate = "PickUp";
    eng::Color _c = eng::Color::white;
    eng::Color _cStroke{1, 1, 1, 0};
    eng::Color _cDesc = eng::Color::white;
    eng::Color _cDescStroke{1, 1, 1, 0};

    static constexpr float kRewardSeconds = 3.5f;

    void SpawnUI(float hideTime, const std::string& pickUpName, const std::string& pickUpHeader,
                 const std::string& pickUpDescription, const std::string& pickUpSound, const std::string& icon);
    void SpawnEffect(glm::vec3 pos, const std::string& path);

    // SpawnUI on the scene's pop-up service; nothing (and a warning) when it has none.
    static void Show(float hideTime, const std::string& pickUpName, const std::string& pickUpHeader,
                     const std::string& pickUpDescription, const std::string& pickUpSound,
                     const std::string& icon = "");
    // The reward of a task: the coin pop-up with its amount, then the coins.
    static void PayReward(int coins);

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void SetColours(const std::string& kind);
};
