// The road-crossing game's data records, filled by the scene builder.
#pragma once

#include <string>

#include "engine/core/ptr.h"
#include "engine/core/game_object.h"

namespace RoadCrossing::Types {

// One lane kind.
struct Lane {
    std::string laneObject;  // template path
    int laneChance = 1;      // copies in the weighted list
    float laneWidth = 1.0f;  // added to the next lane's position
    float itemChance = 1.0f; // a draw in [0, 1] below it drops an object
};

struct ObjectDrop {
    std::string droppedObject;  // template path
    int dropChance = 1;
};

// A timed effect: messages to the controller at its start and its end.
struct Powerup {
    std::string startFunctionA = "SetScoreMultiplier";
    float startParamaterA = 2;
    std::string startFunctionB = "SetScoreMultiplier";
    float startParamaterB = 2;
    float duration = 10;  // from set-up on: the time left, 0 when not running
    float durationMax = 0;
    std::string endFunctionA = "SetScoreMultiplier";
    float endParamaterA = 1;
    std::string endFunctionB = "SetScoreMultiplier";
    float endParamaterB = 1;
    eng::Ptr<eng::GameObject> icon;  // its child "FillAmount" is a fill image
};

// A message a block sends when touched. The target tag "TouchTarget" is the
// object that touched the block.
struct TouchFunction {
    std::string functionName = "CancelMove";
    std::string targetTag = "Player";
    float functionParameter = 0;
};

// A character of the shop.
struct ShopItem {
    eng::Ptr<eng::GameObject> itemButton;  // an image with a child label "TextPrice"
    int lockState = 0;                     // 0 or less: locked
    int costToUnlock = 100;
    std::string playerPrefsName = "FroggyUnlock";
};

}  // namespace RoadCrossing::Types
