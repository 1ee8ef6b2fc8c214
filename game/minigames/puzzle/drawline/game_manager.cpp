/*
 * Runs one round: OnCreate picks the mission, OnEnable builds the board, and OnUpdate advances the
 * countdown and then the touch. Cells and lines refer to each other by number: a cell's
 * gridLineIndex selects an entry of gridLines, and a line's path lists cell indices. A press on a
 * free dot sets currentLine, moves extend it, and Release ends the drawing. isRunning gates the
 * touch and is_rune the countdown, so both have to go false when a round ends. Progress reaches
 * the next scene load through GameDrawLineData.
 */
#include "game/minigames/puzzle/drawline/game_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/system.h"
#include "engine/data/number_text.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/saved_value.h"
#include "game/minigames/puzzle/drawline/audio_sources.h"
#include "game/minigames/puzzle/drawline/black_area.h"
#include "game/minigames/puzzle/drawline/game_draw_line_data.h"
#include "game/minigames/puzzle/drawline/grid_cell.h"
#include "game/minigames/puzzle/drawline/line.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/drawline/timer2.h"
#include "game/minigames/puzzle/drawline/ui_events.h"
#include "game/services/ads/mobile_ads_manager.h"

namespace GameDrawLine {

PG_METHODS(GameManager) {
    PG_METHOD(GameManager, RefreshGrid);
    PG_METHOD(GameManager, CreateNewLevel);
}

namespace {

const bool kResetRegistered = eng::RegisterRunStaticReset([] {
    GameManager::gridCells.clear();
    GameManager::gridLines.clear();
    GameManager::numberOfRows = GameManager::numberOfColumns = 0;
    GameManager::currentLevel.reset();
});

void SetLabel(eng::UILabel* label, const std::string& text) {
    if (label) label->text = text;
}

int SavedBestCup() { return ReadSavedInt(GameManager::kCupKey, 0, 0, std::numeric_limits<int>::max()); }

eng::Transform* FindTransform(const std::string& name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go ? go->transform() : nullptr;
}

eng::Color WithAlpha(const eng::Color& c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

// Indices come from level data and from stored paths, so they are checked here. Callers have to
// handle null, which also comes back, unlogged, for a slot that BuildTheGrid did not fill.
GridCell* GameManager::CellAt(int index) {
    if (index < 0 || index >= static_cast<int>(gridCells.size())) {
        eng::Log::Warning("Draw-line board has no cell " + eng::IntText(index));
        return nullptr;
    }
    return gridCells[static_cast<std::size_t>(index)].get();
}

// --- lifecycle -------------------------------------------------------------------

void GameManager::OnCreate() {
    InitData();
    if (!timer)
        if (eng::GameObject* time = eng::GameObject::Find("Time")) timer = time->GetComponent<Timer2>();
    if (!effectsAudioSource) {
        eng::GameObject* holder = AudioSources::audioSourcesInstance ? AudioSources::audioSourcesInstance->gameObject()
                                                                     : eng::GameObject::Find("AudioSources");
        if (holder) {
            const auto sources = holder->GetComponents<eng::AudioSource>();
            if (sources.size() > 1) effectsAudioSource = sources[1];
        }
    }
}

void GameManager::InitData() {
    // wantedMission is static and may still name the mission of an earlier load. With it cleared,
    // a failed lookup below makes SetUpBoard refuse the board.
    Mission::wantedMission = nullptr;
    GameDrawLineData::Current_Big_Level_Count = 0;
    // Current_Big_Level counts from 0 and the object names from 1: mission 0 is "Mission-1", and
    // the last one, 3, is "Mission-4".
    const std::string name = "Mission-" + eng::IntText(GameDrawLineData::Current_Big_Level + 1);
    if (eng::Transform* parent = obj_value ? obj_value->transform() : nullptr)
        if (eng::Transform* child = parent->Find(name))
            if (Mission* mission = child->gameObject()->GetComponent<Mission>()) {
                mission->SetUp();
                Mission::wantedMission = mission;
                if (LevelsManager* levels = mission->levelsManagerComponent.get())
                    GameDrawLineData::Current_Big_Level_Count = levels->LevelCount();
            }
    if (!Mission::wantedMission) eng::Log::Warning("Draw-line scene has no " + name);
    // This copy keeps naming the level on the board after LevelSolved has moved Wantlevel_id on
    // for the next load.
    wantlevel_id = GameDrawLineData::Wantlevel_id;
}

void GameManager::OnEnable() {
    ShowLabels();
    CreateNewLevel();
}

void GameManager::OnDisable() {
    if (timer) timer->Stop();
}

void GameManager::OnUpdate() {
    // The countdown goes first: when it runs out it clears isRunning, and InputStep then ignores
    // the touch of that same frame.
    CountdownStep();
    InputStep();
}

void GameManager::ShowLabels() {
    const std::string cups = eng::IntText(GameDrawLineData::Current_Cup);
    const std::string best = eng::IntText(SavedBestCup());
    const std::string coins = eng::IntText(GameDrawLineData::Current_Coin);
    SetLabel(cup1.get(), cups);
    SetLabel(cup1_over.get(), cups);
    SetLabel(cup2_best.get(), best);
    SetLabel(cup2_over.get(), best);
    SetLabel(coin.get(), coins);
    SetLabel(coin_over.get(), coins);
    SetLabel(currentlevel.get(), "Level " + eng::IntText(GameDrawLineData::Wantlevel_id));
}

// --- board set-up -------------------------------------------------------------------

void GameManager::CreateNewLevel() {
    // Input stays off while cells and lines are replaced, and remains off if the set-up fails.
    isRunning = false;
    if (!SetUpBoard()) {
        eng::Log::Error(
            "Make sure you have selected a level, and there are no empty references in GameManager component");
        return;
    }
    if (timer) {
        timer->Stop();
        timer->Start();
    }
    isRunning = true;
}

bool GameManager::SetUpBoard() {
    if (!grid) grid = FindTransform("Grid");
    if (!grid) return false;
    if (!gridContentsTransform) gridContentsTransform = grid->Find("Contents");
    if (!gridTopPivotTransform) gridTopPivotTransform = FindTransform("GridTopPivot");
    if (!gridBottomPivotTransform) gridBottomPivotTransform = FindTransform("GridBottomPivot");
    if (!gridLinesTransfrom) gridLinesTransfrom = FindTransform("GridLines");
    Mission* mission = Mission::wantedMission.get();
    if (!mission || !gridContentsTransform || !gridTopPivotTransform || !gridBottomPivotTransform ||
        !gridLinesTransfrom)
        return false;
    // The counts have to be in place before BuildTheGrid, which sizes the cells by them and whose
    // cells test their neighbours against them.
    numberOfRows = mission->rowsNumber;
    numberOfColumns = mission->colsNumber;
    const glm::vec3 top = gridTopPivotTransform->position(), bottom = gridBottomPivotTransform->position();
    gridSize = {std::abs(bottom.x - top.x), std::abs(bottom.y - top.y)};
    ResetGameContents();
    BuildTheGrid();
    return SettingUpPairs();
}

void GameManager::ResetGameContents() {
    for (const char* tag : {GridCell::kTag, Line::kTag})
        for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(tag)) eng::Destroy(go);
    gridCells.clear();
    gridLines.clear();
}

void GameManager::BuildTheGrid() {
    // With pivots 5 units apart and 5 columns, w is 1 and the centre of column 2 lies at top.x +
    // 2.5. Cells are laid rightwards and downwards from the top pivot, so it has to be the top
    // left corner.
    const float w = gridSize.x / static_cast<float>(numberOfColumns);
    const float h = gridSize.y / static_cast<float>(numberOfRows);
    const glm::vec3 top = gridTopPivotTransform->position();
    // All slots start as null. An early return below leaves some of them so, and SettingUpPairs
    // then refuses the board.
    gridCells.assign(static_cast<std::size_t>(numberOfRows * numberOfColumns), nullptr);
    for (int i = 0; i < numberOfRows; ++i) {
        for (int j = 0; j < numberOfColumns; ++j) {
            const glm::vec3 at{top.x + w * static_cast<float>(j) + w / 2, top.y - h * static_cast<float>(i) - h / 2,
                               gridCellZPosition};
            eng::GameObject* go = eng::Instantiate(cellTemplate, at, glm::quat(1, 0, 0, 0));
            if (!go) return;
            go->transform()->SetLocalScale({w, h, 1.0f});
            go->transform()->SetParent(gridContentsTransform.get());
            auto* cell = go->GetComponent<GridCell>();
            if (!cell) return;
            // Row by row: on 5 columns, row 1 and column 2 give index 7. Only the object's name
            // counts from 1.
            cell->index = i * numberOfColumns + j;
            go->name = "GridCell-" + eng::IntText(cell->index + 1);
            cell->DefineAdjacents(i, j);
            gridCells[static_cast<std::size_t>(cell->index)] = cell;
        }
    }
}

bool GameManager::SettingUpPairs() {
    currentLevel.reset();
    Mission* mission = Mission::wantedMission.get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
    const Level* wanted = levels ? levels->LevelAt(wantlevel_id) : nullptr;
    if (!wanted) return false;
    currentLevel = *wanted;
    const std::size_t pairs = currentLevel->dotsPairs.size();
    // Colours are picked by pair number, so with fewer colours than pairs the loop would read past
    // the end of color_cell.
    if (pairs > color_cell.size()) return false;
    for (eng::Ptr<GridCell>& cell : gridCells)
        if (!cell) return false;

    // A line has the same place in gridLines as its pair in dotsPairs. Cells store that number and
    // CompleteLine finds the pair by it, so the two orders must not drift apart.
    gridLines.assign(pairs, nullptr);
    float s = 0.0f;
    for (std::size_t k = 0; k < pairs; ++k) {
        const Level::DotsPair& pair = currentLevel->dotsPairs[k];
        const eng::Color c = color_cell[k];
        const eng::Color numberColor{1 - c.r, 1 - c.g, 1 - c.b, 1};
        const std::string n = eng::IntText(static_cast<int>(k) + 1);
        GridCell* ends[2] = {CellAt(pair.firstDot.index), CellAt(pair.secondDot.index)};
        if (!ends[0] || !ends[1]) return false;
        for (int e = 0; e < 2; ++e) {
            GridCell* dot = ends[e];
            dot->gridLineIndex = static_cast<int>(k);
            dot->elementPairIndex = static_cast<int>(k);
            dot->topBackgroundColor = c;
            // Marks the cell as a dot: CellMove then admits only the path that targets it, and
            // GridCell::Reset keeps its line and partner.
            dot->isEmpty = false;
            // Each end names the other, so a path can start from either dot.
            dot->tragetIndex = ends[1 - e]->index;
            const glm::vec3 scale = dot->transform()->localScale();
            // The content is scaled by the cell's side ratio: a cell of 1 by 0.5 gives 2 * 0.7 =
            // 1.4, a square one 0.7. The cells share one size, so the last value of s also serves
            // the marker after the loop.
            s = std::max(scale.x, scale.y) / std::min(scale.x, scale.y) * cellContentScaleFactor;
            eng::GameObject* content = eng::Instantiate(dotContentTemplate, dot->transform());
            if (!content) return false;
            content->transform()->SetLocalPosition({0, 0, cellContentZPosition});
            content->transform()->SetLocalScale(glm::vec3(s));
            content->name = "Pair" + n + (e == 0 ? "-FirstElement" : "-SecondElement");
            if (auto* sr = content->GetComponent<eng::SpriteRenderer>()) {
                sr->sprite = pair.sprite;
                sr->color = c;
            }
            if (eng::Transform* number = content->transform()->Find("Number"))
                if (auto* text = number->gameObject()->GetComponent<eng::TextMesh>()) {
                    text->text = currentLevel->showPairsNumber ? n : "";
                    text->color = numberColor;
                }
        }
        eng::GameObject* lineGo = eng::Instantiate(lineTemplate, grid->position(), glm::quat(1, 0, 0, 0),
                                                   gridLinesTransfrom.get());
        Line* line = lineGo ? lineGo->GetComponent<Line>() : nullptr;
        if (!line) return false;
        lineGo->name = "Line " + eng::IntText(pair.firstDot.index) + "-" + eng::IntText(pair.secondDot.index);
        line->SetWidth(s * gridLineWidthFactor);
        line->SetColor(c);
        line->index = static_cast<int>(k);
        gridLines[k] = line;
    }
    SetUpDraggingElement(s);
    return true;
}

void GameManager::SetUpDraggingElement(float s) {
    if (!draggingElement) {
        eng::GameObject* parent = eng::GameObject::Find("GameScene");
        draggingElement = eng::Instantiate(draggingElementTemplate, parent ? parent->transform() : nullptr);
        if (draggingElement) draggingElement->name = "DraggingElement";
    } else {
        draggingElement = eng::GameObject::Find("DraggingElement");
    }
    if (!draggingElement) return;
    draggingElementSpriteRenderer = draggingElement->GetComponent<eng::SpriteRenderer>();
    SetMarkerEffect(false);
    const float m = s * draggingElementScaleFactor;
    draggingElement->transform()->SetLocalScale({m, m, s});
    if (eng::SpriteRenderer* sr = draggingElementSpriteRenderer.get()) {
        const eng::Color mission = Mission::wantedMission ? Mission::wantedMission->missionColor : eng::Color::white;
        sr->color = WithAlpha(mission, draggingElementAlpha);
        sr->SetEnabled(false);
    }
}

void GameManager::SetMarkerEffect(bool playing) {
    if (!draggingElement) return;
    eng::Transform* effect = draggingElement->transform()->Find("ColorsEffect");
    auto* particles = effect ? effect->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (playing) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

// --- countdown and solved level ------------------------------------------------------

void GameManager::CountdownStep() {
    if (!is_rune) return;
    // Time is counted in steps of one second. A frame takes off one step at most, and what exceeds
    // the second is dropped.
    time_add += eng::Time::deltaTime();
    if (time_add < 1.0f) return;
    time_add = 0.0f;
    current_time -= 1.0f;
    // After the first step the bar shows 19 / 20 = 0.95. The count starts from current_time and
    // the ratio uses time_count, so a new length has to be set in both.
    if (progress) progress->SetValue(current_time / time_count);
    if (current_time > 0.0f) return;

    is_rune = false;
    if (timer) timer->Stop();
    isRunning = false;
    Release(currentLine.get());
    TimeOut();
}

void GameManager::TimeOut() {
    if (over_obj) over_obj->SetActive(true);
    if (PlayerCamera) PlayerCamera->SetEnabled(false);
    SetLabel(coin_over.get(), eng::IntText(GameDrawLineData::Current_Coin));
    // A scene started without the ads service shows the panel alone.
    if (MobileAdsManager* ads = MobileAdsManager::Instance.get(); ads && ads->IsVideoReady()) ads->ShowVideoAd();
}

void GameManager::CheckLevelComplete() {
    // Without this test a board with no lines would pass the loop and count as solved. Otherwise
    // it is enough that every line is completed; cells left empty do not matter.
    if (gridLines.empty()) return;
    for (const eng::Ptr<Line>& line : gridLines)
        if (!line || !line->completedLine) return;
    LevelSolved();
}

void GameManager::LevelSolved() {
    if (timer) timer->Stop();
    isRunning = false;
    // Solved in the last second, the level must not time out during the reload.
    is_rune = false;

    // On a mission of 10 levels, solving level 10 makes Wantlevel_id 11, which is above the count,
    // so play goes on at level 1 of the next mission. After mission 3, min(4, 3) stays at 3 and
    // the last mission starts over.
    GameDrawLineData::Wantlevel_id += 1;
    GameDrawLineData::Current_Cup += 1;
    if (SavedBestCup() < GameDrawLineData::Current_Cup) eng::Prefs::SetInt(kCupKey, GameDrawLineData::Current_Cup);
    // Added before the mission moves on, so the coins are those of the mission just played: 1 for
    // a level of mission 0, 4 for one of mission 3.
    GameDrawLineData::Current_Coin += GameDrawLineData::Current_Big_Level + 1;
    if (GameDrawLineData::Wantlevel_id > GameDrawLineData::Current_Big_Level_Count) {
        GameDrawLineData::Wantlevel_id = 1;
        GameDrawLineData::Current_Big_Level =
            std::min(GameDrawLineData::Current_Big_Level + 1, GameDrawLineData::kLastMission);
    }
    ShowLabels();
    BlackArea::Show();
    if (UIEvents* events = UIEvents::instance.get()) {
        events->LoadNextScene();
    } else {
        eng::SceneManager::LoadSceneAsync(kSceneName);
    }
}

// --- input and drawing -------------------------------------------------------------

void GameManager::InputStep() {
    if (!isRunning || gridCells.empty() || gridLines.empty()) return;
    if (eng::Input::GetMouseButtonDown(0)) {
        RayCast(ClickType::Began);
    } else if (eng::Input::GetMouseButtonUp(0)) {
        Release(currentLine.get());
    }
    // On the frame of a press this runs right after Began with the same cell, and CellMove returns
    // because the indices are equal. After a release clickMoving is already false.
    if (clickMoving) RayCast(ClickType::Moved);
    if (eng::SpriteRenderer* marker = draggingElementSpriteRenderer.get()) {
        if (drawDraggingElement) {
            marker->SetEnabled(true);
            if (eng::Camera* camera = eng::Camera::main()) {
                glm::vec3 at = camera->ScreenToWorldPoint(eng::Input::mousePosition());
                at.z = draggingElementZPosition;
                marker->transform()->SetPosition(at);
            }
        } else {
            marker->SetEnabled(false);
        }
    }
}

void GameManager::RayCast(ClickType type) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const glm::vec3 world = camera->ScreenToWorldPoint(eng::Input::mousePosition());
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint({world.x, world.y});
    // A finger off the cells changes nothing: the path waits with its last cell in
    // previousGridCell and goes on once the finger is back on a neighbour of it.
    if (!hit || hit->gameObject()->tag != GridCell::kTag) return;
    GridCell* cell = hit->gameObject()->GetComponent<GridCell>();
    if (!cell) return;
    currentGridCell = cell;
    // Set before the press or move is handled, because Release may clear it there. Set afterwards,
    // it would leave the marker on when a line is completed.
    drawDraggingElement = true;
    if (type == ClickType::Began) {
        previousGridCell = cell;
        SetMarkerEffect(true);
        CellPress(cell);
    } else if (type == ClickType::Moved) {
        CellMove();
    }
}

// An empty unused cell does nothing, a cell of a completed line wipes that line, and a free dot
// starts a path. Wiping does not start drawing, so that takes a second press.
void GameManager::CellPress(GridCell* cell) {
    if (cell->isEmpty && !cell->currentlyUsed) return;
    if (cell->currentlyUsed) {
        if (cell->gridLineIndex < 0 || cell->gridLineIndex >= static_cast<int>(gridLines.size())) return;
        Line* line = gridLines[static_cast<std::size_t>(cell->gridLineIndex)].get();
        if (line && line->completedLine) {
            // The flag has to fall first, as Release leaves completed lines alone.
            line->completedLine = false;
            Release(line);
        }
        return;
    }
    // A free dot: drawing starts.
    if (cell->gridLineIndex < 0 || cell->gridLineIndex >= static_cast<int>(gridLines.size())) return;
    if (eng::SpriteRenderer* marker = draggingElementSpriteRenderer.get())
        marker->color = WithAlpha(cell->topBackgroundColor, gridCellTopBackgroundAlpha);
    clickMoving = true;
    cell->currentlyUsed = true;
    currentLine = gridLines[static_cast<std::size_t>(cell->gridLineIndex)];
    if (Line* line = currentLine.get()) {
        line->path.push_back(cell->index);
        const glm::vec3 p = cell->transform()->position();
        line->AddPoint({p.x, p.y, gridLineZPosition});
    }
}

void GameManager::CellMove() {
    Line* line = currentLine.get();
    GridCell* c = currentGridCell.get();
    GridCell* p = previousGridCell.get();
    // Only side neighbours extend a path. On 5 columns, from cell 7 the finger may enter 2, 6, 8
    // or 12; a jump to 9 is ignored until it reaches one of those.
    if (!line || !c || !p || c->index == p->index || !p->OneOfAdjacents(c->index)) return;
    const auto lineOf = [&](int k) -> Line* {
        return k >= 0 && k < static_cast<int>(gridLines.size()) ? gridLines[static_cast<std::size_t>(k)].get() : nullptr;
    };

    if (c->currentlyUsed) {
        if (c->gridLineIndex == -1) return;
        // The finger is back on its own path. Drawing goes on from c, and returning here keeps c
        // from being appended a second time.
        if (c->gridLineIndex == p->gridLineIndex) {
            if (Line* own = lineOf(c->gridLineIndex)) own->RemoveElements(c->index);
            previousGridCell = c;
            return;
        }
        if (Line* other = lineOf(c->gridLineIndex)) other->ClearPath();
    }
    // A dot can be entered only as the target of this path, so other pairs' dots act as walls.
    if (!c->isEmpty && c->index != p->tragetIndex) return;

    c->currentlyUsed = true;
    c->gridLineIndex = p->gridLineIndex;
    // The target travels from cell to cell: a path from dot 2 to dot 12 carries 12 through cell 7.
    // A dot keeps its own partner, since the end dot would otherwise point at itself and no path
    // from it could be completed.
    if (c->isEmpty) c->tragetIndex = p->tragetIndex;
    c->topBackgroundColor = p->topBackgroundColor;
    line->path.push_back(c->index);
    const glm::vec3 centre = c->transform()->position();
    if (Line* drawn = lineOf(c->gridLineIndex)) drawn->AddPoint({centre.x, centre.y, gridLineZPosition});

    if (!c->isEmpty && p->tragetIndex == c->index) {
        // CompleteLine clears the cell pointers through Release. Returning at once keeps
        // previousGridCell from being set again after that.
        CompleteLine(line, *p);
        return;
    }
    PlayEffect(waterBubbleSFX);
    previousGridCell = c;
}

void GameManager::CompleteLine(Line* line, const GridCell& previous) {
    line->completedLine = true;
    const Level::DotsPair* pair =
        currentLevel && line->index >= 0 && line->index < static_cast<int>(currentLevel->dotsPairs.size())
            ? &currentLevel->dotsPairs[static_cast<std::size_t>(line->index)]
            : nullptr;
    // For a path of 2, 7, 12 the entries 0 and 2 are the dots and change to the connected sprite;
    // all three cells get the tint.
    for (std::size_t i = 0; i < line->path.size(); ++i) {
        GridCell* cell = CellAt(line->path[i]);
        if (!cell) continue;
        if ((i == 0 || i + 1 == line->path.size()) && pair)
            if (eng::Transform* content = FindChildByTag(cell->transform(), kContentTag))
                if (auto* sr = content->gameObject()->GetComponent<eng::SpriteRenderer>()) sr->sprite = pair->connectSprite;
        if (eng::Transform* background = cell->transform()->Find(GridCell::kBackgroundName))
            if (auto* sr = background->gameObject()->GetComponent<eng::SpriteRenderer>()) {
                sr->color = WithAlpha(previous.topBackgroundColor, gridCellTopBackgroundAlpha);
                sr->SetEnabled(true);
            }
    }
    PlayEffect(connectedSFX);
    // Null, so that the finished path is kept and only the drawing state ends. This comes before
    // the check, as a solved level goes straight on to the next load.
    Release(nullptr);
    CheckLevelComplete();
}

void GameManager::PlayEffect(const std::shared_ptr<eng::AudioClip>& clip) {
    eng::AudioSource* source = effectsAudioSource.get();
    if (clip && source && source->isActiveAndEnabled()) source->PlayOneShot(clip);
}

// Ends the drawing on finger up, time-out, a finished line or the wiping of an old one. Takes null
// when there is no path to wipe.
void GameManager::Release(Line* line) {
    drawDraggingElement = false;
    clickMoving = false;
    SetMarkerEffect(false);
    if (eng::SpriteRenderer* marker = draggingElementSpriteRenderer.get()) marker->SetEnabled(false);
    if (line && !line->completedLine) line->ClearPath();
    currentGridCell = nullptr;
    previousGridCell = nullptr;
    currentLine = nullptr;
}

// Wipes the completed lines and restarts the elapsed-time display. current_time is not touched, so
// the countdown goes on from where it is.
void GameManager::RefreshGrid() {
    if (timer) timer->Stop();
    for (eng::Ptr<Line>& line : gridLines)
        if (line && line->completedLine) line->ClearPath();
    currentLine = nullptr;
    currentGridCell = nullptr;
    previousGridCell = nullptr;
    if (timer) timer->Start();
}

}  // namespace GameDrawLine
