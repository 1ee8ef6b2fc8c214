// Pieces shared by the bubble shooter's scene builders: labelled world
// boxes, and the displays around the board (score bar and stars, goal
// counter, streak bar, start panel, tutorial, monsters, pots, the chick).
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace bubble {
class BubbleManager;
class MainLayerManager;
}  // namespace bubble

namespace bubble_scene {

// A world sprite of a placeholder colour and caption.
eng::GameObject* WorldBox(const std::string& name, glm::vec3 at, glm::vec2 size, glm::vec4 colour,
                          const std::string& text = {}, eng::Transform* parent = nullptr, int order = 0);

// A plain coloured part of a placeholder picture at `local` in `parent`;
// `round` is the corners' share of the shorter side (0.5 makes an oval).
eng::GameObject* WorldShape(eng::Transform* parent, const std::string& name, glm::vec2 local, glm::vec2 size,
                            glm::vec4 colour, int order, float round = 0.5f);

// The level displays on the HUD root and in the world, installed as the
// board's displays; the catchers' colliders go into the board's list.
void BuildLevelDisplays(bubble::BubbleManager* board, bubble::MainLayerManager* menu, eng::GameObject* hud);

// The special pieces' clips, the rescue end point and the round boards'
// turning parent; their templates register themselves.
void BuildSpecialPieces(bubble::BubbleManager* board);

// The firework spots of the win and the reward clip; the flash, fireworks,
// top-row markers and the ad reward's gift register their templates themselves.
void BuildRewardPieces(bubble::BubbleManager* board);

// The hanging net's object with its walls; the rotating block's templates
// register themselves.
void BuildMovingBoards(bubble::BubbleManager* board);

}  // namespace bubble_scene
