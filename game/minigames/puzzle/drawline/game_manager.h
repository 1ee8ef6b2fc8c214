// The line-drawing round of the scene "GameDrawLine": builds the board of the
// wanted mission's level, follows the finger as it draws a pair's path (a
// path cuts through other lines and stops at other pairs' dots), runs the
// 20-second countdown and the elapsed-time display, and on a solved level
// counts the cup and the coins and reloads the scene for the next level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_progress_bar.h"
#include "game/minigames/puzzle/drawline/level.h"

namespace GameDrawLine {

class GridCell;
class Line;
class Timer2;

class GameManager : public eng::Component {
    PG_COMPONENT(GameManager, eng::Component)
public:
    enum class ClickType { Began = 0, Moved = 1, Ended = 2 };

    static constexpr const char* kContentTag = "GridCellContent";
    static constexpr const char* kSceneName = "GameDrawLine";
    static constexpr const char* kCupKey = "GameDrawLineCup";

    // --- the board on screen (one at a time) -----------------------------------
    static inline std::vector<eng::Ptr<GridCell>> gridCells;  // index = row * columns + column
    static inline std::vector<eng::Ptr<Line>> gridLines;      // line k belongs to pair k
    static inline int numberOfRows = 0, numberOfColumns = 0;
    static inline std::optional<Level> currentLevel;
    // The cell of an index; none (logged) for an index off the board.
    static GridCell* CellAt(int index);

    // --- build data --------------------------------------------------------------
    std::string cellTemplate = "GameDrawLine/GridCell";           // collider, GridCell, child "background"
    std::string lineTemplate = "GameDrawLine/Line";               // Line
    std::string dotContentTemplate = "GameDrawLine/DotContent";   // sprite, child "Number" with a TextMesh
    std::string draggingElementTemplate = "GameDrawLine/Marker";  // sprite, child "ColorsEffect"
    float gridCellTopBackgroundAlpha = 0.5f;
    float gridCellZPosition = 0.0f;
    float gridLineZPosition = -2.0f;
    float gridLineWidthFactor = 0.5f;
    float cellContentScaleFactor = 0.7f;
    float cellContentZPosition = -5.0f;
    float draggingElementAlpha = 0.47f;
    float draggingElementZPosition = 0.0f;
    float draggingElementScaleFactor = 1.0f;
    std::vector<eng::Color> color_cell;  // pair k's colour
    eng::Ptr<eng::Transform> grid, gridContentsTransform, gridTopPivotTransform, gridBottomPivotTransform,
        gridLinesTransfrom;
    glm::vec2 gridSize{0.0f};
    std::shared_ptr<eng::AudioClip> waterBubbleSFX, connectedSFX;
    eng::Ptr<eng::AudioSource> effectsAudioSource;

    // --- flow build data ---------------------------------------------------------
    eng::Ptr<eng::GameObject> obj_value;  // parent of "Mission-1" .. "Mission-4"
    float time_count = 20.0f;
    eng::Ptr<eng::UIProgressBar> progress;
    eng::Ptr<Timer2> timer;
    eng::Ptr<eng::GameObject> over_obj;  // the time-out panel
    eng::Ptr<eng::Camera> PlayerCamera;
    eng::Ptr<eng::UILabel> cup1, cup1_over, cup2_best, cup2_over, coin, coin_over, currentlevel;

    // --- state -------------------------------------------------------------------
    eng::Ptr<Line> currentLine;
    eng::Ptr<GridCell> currentGridCell, previousGridCell;
    eng::Ptr<eng::GameObject> draggingElement;
    eng::Ptr<eng::SpriteRenderer> draggingElementSpriteRenderer;
    bool drawDraggingElement = false;
    bool clickMoving = false;
    bool isRunning = false;  // the board takes input
    int wantlevel_id = 1;
    float current_time = 20.0f;
    float time_add = 0.0f;
    bool is_rune = true;  // the countdown runs

    // --- board operations ----------------------------------------------------------
    void ResetGameContents();
    void BuildTheGrid();
    // False when the level cannot be set up (no level, too few colours, a
    // missing template).
    bool SettingUpPairs();
    void Release(Line* line);
    void RefreshGrid();
    void CheckLevelComplete();
    // Builds the wanted level and starts input and the elapsed time.
    void CreateNewLevel();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void InitData();
    void ShowLabels();
    bool SetUpBoard();
    void SetUpDraggingElement(float contentScale);
    void CountdownStep();
    void InputStep();
    void RayCast(ClickType type);
    void CellPress(GridCell* cell);
    void CellMove();
    void CompleteLine(Line* line, const GridCell& previous);
    void PlayEffect(const std::shared_ptr<eng::AudioClip>& clip);
    void SetMarkerEffect(bool playing);
    void TimeOut();
    void LevelSolved();
};

}  // namespace GameDrawLine
