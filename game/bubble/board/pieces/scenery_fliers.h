// The two decorative fliers of the bubble-shooter scene, a bee and an owl:
// each flies its curved paths in turn, faces the other way for one of them,
// and blinks after every path.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace bubble {

// What both fliers share: the path step by flyModel and the blink.
class PathFlier : public eng::Component {
    PG_COMPONENT(PathFlier, eng::Component)

public:
    struct Leg {
        const std::vector<glm::vec3>* path;
        float seconds;
        bool mirrored;  // the leg is flown facing the other way
    };

    int flyModel = 1;
    float moveTime = 0.0f;
    glm::vec3 setScale{1.0f};
    eng::Ptr<eng::Animator> ani;  // on the child "shenti"

    // The path step for the current flyModel.
    void PathStep();
    // One path flown: the next one, then the blink.
    void complete();

protected:
    // The legs in order; past the last one the flier turns back and starts over.
    virtual std::vector<Leg> Legs() const = 0;
    virtual float FacingScale() const = 0;
    virtual const char* BlinkState() const = 0;
    void FindAnimator();
};

class TheBeesPath : public PathFlier {
    PG_COMPONENT(TheBeesPath, PathFlier)

public:
    std::vector<glm::vec3> path_one, path_two, path_three, path_four, path_five;
    void OnStart() override;

protected:
    std::vector<Leg> Legs() const override;
    float FacingScale() const override { return 95.0f; }
    const char* BlinkState() const override { return "mifeng_zhayan_Animation"; }
};

class TheowlPath : public PathFlier {
    PG_COMPONENT(TheowlPath, PathFlier)

public:
    std::vector<glm::vec3> path_one, path_two, path_three, path_four;
    void OnStart() override;

protected:
    std::vector<Leg> Legs() const override;
    float FacingScale() const override { return 35.0f; }
    const char* BlinkState() const override { return "maotouying_zhayan_Animation"; }
};

}  // namespace bubble
