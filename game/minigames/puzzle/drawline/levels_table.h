// The level table of the wanted mission: one button per level, showing its
// number and stars when the saved progress has it unlocked, its lock when not.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "game/minigames/puzzle/drawline/table_level.h"

namespace GameDrawLine {

class LevelsTable : public eng::Component {
    PG_COMPONENT(LevelsTable, eng::Component)
public:
    static inline std::vector<eng::Ptr<TableLevel>> tableLevels;
    static inline int currentLevelID = 0;  // never set by the game

    eng::Ptr<eng::Transform> levelsParent;
    eng::SpritePtr starOn, starOff;
    std::string levelTemplate = "GameDrawLine/TableLevel";
    // The buttons inside this band of world y are switched on by OnScroll;
    // with a visible area set, the band is that rectangle's.
    float visibleBottom = -8.0f, visibleTop = 8.0f;
    eng::Ptr<eng::RectTransform> visibleArea;

    // Switches the buttons within the visible band on and the others off.
    void OnScroll();

    void OnCreate() override;
    void OnEnable() override;

private:
    void CreateLevels();
    void SettingUpLevel(TableLevel& level) const;
};

}  // namespace GameDrawLine
