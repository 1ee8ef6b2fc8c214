// One level button of the level table: its level number and stars.
#pragma once

#include "engine/core/component.h"
#include "game/minigames/puzzle/drawline/mission_progress.h"

namespace GameDrawLine {

class TableLevel : public eng::Component {
    PG_COMPONENT(TableLevel, eng::Component)
public:
    using StarsNumber = GameDrawLine::StarsNumber;
    static constexpr const char* kTag = "TableLevel";

    int ID = 1;  // -1: taken from the object's name "Level-N"
    StarsNumber starsNumber = StarsNumber::ZERO;
    static inline eng::Ptr<TableLevel> wantedLevel;  // never set by the game

    void OnStart() override;
};

}  // namespace GameDrawLine
