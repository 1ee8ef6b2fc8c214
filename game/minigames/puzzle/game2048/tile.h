// A tile of the 2048 board as a scene object: its value and look (Tile) and
// its slide and entry animations (TileAnimator). The round controller makes
// tiles from the tile template and throws them away after every move.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Game2048 {

class Tile : public eng::Component {
    PG_COMPONENT(Tile, eng::Component)
public:
    int value = 0;

    // Stores the value, gives the object's renderer the material
    // "Materials/<value>" and writes the number on the tile's text.
    void setValue(int v);
};

class TileAnimator : public eng::Component {
    PG_COMPONENT(TileAnimator, eng::Component)
public:
    static constexpr float kSlideSeconds = 0.05f;
    static constexpr float kEntrySeconds = 0.4f;
    // Tiles are flat: the entry growth ends at this scale.
    static constexpr glm::vec3 kFullScale{1.0f, 1.0f, 0.1f};

    glm::vec3 oldPosition{0.0f};
    glm::vec3 newPosition{0.0f};
    bool isAnimationFinished = true;

    void OnCreate() override;

    void setPosition(const glm::vec3& source, const glm::vec3& target);
    // Slides to newPosition when it differs from oldPosition; the tween's end
    // calls "animationFinished" on the object.
    void animatePositionChange();
    void animationFinished();
    bool isFinished() const { return isAnimationFinished; }
    void entryAnimation();
};

}  // namespace Game2048
