// The eye randomiser of a face: blinks at random intervals by driving one
// blend shape of the face mesh (weight 100 while the lids are shut), shows
// named custom face shapes (a smile, a frown ...), one at a time, either
// when asked or, with random shapes on, a random one every little while,
// and turns the eyes toward a look target. It is the stand-in for a
// face-animation package's eye randomiser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class SkinnedMeshRenderer;
class Transform;

class EyeBlinkRandomizer : public Component {
    PG_COMPONENT(EyeBlinkRandomizer, Component)
public:
    // A named face: a blend shape of `shapeFace` at `weight`; -1 shows no shape
    // (a neutral face such as "None").
    struct CustomShape {
        std::string name;
        int blendShape = -1;
        float weight = 100.0f;
    };

    EyeBlinkRandomizer();

    Ptr<SkinnedMeshRenderer> face;  // may be empty: the blink is only timed
    int blinkShape = -1;            // blend shape of shut lids; -1 none
    float minInterval = 2.0f;       // seconds between blinks
    float maxInterval = 6.0f;
    float blinkDuration = 0.15f;

    // The custom shapes live on this mesh; empty: on `face`.
    Ptr<SkinnedMeshRenderer> shapeFace;
    std::vector<CustomShape> customShapes;
    float randomShapeInterval = 0.6f;  // seconds between random faces

    bool blinkEnabled() const { return enabled_; }
    // Switching off in the middle of a blink opens the lids at once, so a
    // caller that shuts them right after (sleep) keeps them shut.
    void SetBlinkEnabled(bool on);
    bool eyesShut() const { return shut_; }

    // Shows the custom shape of that name alone. A name not in the list is
    // logged once and shows no shape.
    void ShowCustomShape(const std::string& name);
    // The name last shown ("" before any).
    const std::string& customShape() const { return shown_; }
    // Random faces: a random custom shape every randomShapeInterval seconds.
    void SetRandomShapesEnabled(bool on);
    bool randomShapesEnabled() const { return randomShapes_; }

    // --- look target ---------------------------------------------------------------
    // The eyes (forward +z) turn toward lookTarget while targetAffinity is on,
    // at most rangeOfMotion percent of kMaxEyeTurn away from where they rest;
    // a target behind the eyes is followed only with trackBehind. Otherwise
    // the eyes rest.
    Ptr<Transform> lookTarget;
    std::vector<Ptr<Transform>> eyes;
    bool targetAffinity = false;
    bool trackBehind = false;
    float rangeOfMotion = 50.0f;
    static constexpr float kMaxEyeTurn = 40.0f;  // degrees at range 100

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct EyeRest {
        Ptr<Transform> eye;
        glm::quat local{1, 0, 0, 0};
    };
    glm::quat RestOf(Transform* eye);
    void LookAtTarget(Transform* eye, const glm::quat& rest);
    std::vector<EyeRest> eyeRests_;
    float NextInterval();
    std::uint32_t NextRandom();
    void Shut(bool shut);
    void Show(int index);
    SkinnedMeshRenderer* ShapeMesh() const;

    bool enabled_ = true;
    bool shut_ = false;
    float timer_ = 0;
    bool randomShapes_ = false;
    float shapeTimer_ = 0;
    std::string shown_;
    std::vector<std::string> warned_;
    std::uint32_t rng_;
};

}  // namespace eng
