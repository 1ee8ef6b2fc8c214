/*
 * Draws a line as one piece per pair of neighbouring points and takes it back again. Piece i joins
 * points i and i + 1, as long as every piece could be made. AddPoint extends points and pieces but
 * not path, which its callers must keep in the same order; RemoveElements and ClearPath shorten
 * all three and reset the cells left behind. SetColor should run before the second point is added,
 * because each piece is handed lineMaterial as it is made.
 */
#include "game/minigames/puzzle/drawline/line.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/number_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/puzzle/drawline/game_manager.h"
#include "game/minigames/puzzle/drawline/grid_cell.h"

namespace GameDrawLine {

eng::Transform* FindChildByTag(eng::Transform* parent, const std::string& tag) {
    if (tag.empty() || !parent) return nullptr;
    for (eng::Transform* child : parent->children())
        if (child->gameObject()->tag == tag) return child;
    return nullptr;
}

void Line::SetColor(const eng::Color& c) {
    // The material is made once; later calls recolour that same object, which the pieces already
    // hold as their shared material.
    if (!lineMaterial) {
        lineMaterial = eng::Material::Create(eng::Color::white, "Line");
        lineMaterial->shader = "Sprites/Default";
        lineMaterial->mainTexture = lineTexture;
    }
    lineMaterial->color = c;
}

void Line::AddPoint(const glm::vec3& point) {
    // A point already on the line is ignored, compared exactly, so adding the same cell centre
    // twice changes neither the count nor the pieces.
    if (std::find(points.begin(), points.end(), point) != points.end()) return;
    ++numberOfPoints;
    points.push_back(point);
    const std::size_t n = points.size();
    if (n < 2) return;

    // Copies, so the widening below leaves the stored cell centres exact for the duplicate check.
    glm::vec3 first = points[n - 2], second = points[n - 1];
    eng::GameObject* piece = eng::Instantiate(segmentTemplate, transform()->position(), glm::quat(1, 0, 0, 0),
                                              transform());
    if (!piece) return;
    piece->name = "LinePiece-[" + eng::IntText(static_cast<int>(n - 2)) + "," + eng::IntText(static_cast<int>(n - 1)) + "]";
    auto* renderer = piece->GetComponent<eng::LineRenderer>();
    if (!renderer) return;
    renderer->SetSharedMaterial(lineMaterial);
    renderer->SetWidth(lineWidth, lineWidth);
    // Pushed out by half the width along each axis the ends differ in, so
    // consecutive segments overlap into square corners.
    const float half = lineWidth / 2.0f;
    // With width 0.1, a piece from (0, 0) to (1, 0) is drawn from (-0.05, 0) to (1.05, 0). An axis
    // on which the ends agree is left alone, and z is not touched.
    for (int axis = 0; axis < 2; ++axis) {
        if (second[axis] > first[axis]) {
            second[axis] += half;
            first[axis] -= half;
        } else if (second[axis] < first[axis]) {
            second[axis] -= half;
            first[axis] += half;
        }
    }
    const glm::vec3 ends[2] = {first, second};
    renderer->SetPositions(ends);
    linePieces.emplace_back(renderer);
}

void Line::DestroyPiece(std::size_t i) {
    // The piece may already be gone; its entry is erased either way, which is what lets the loop
    // in ClearPath end.
    if (eng::LineRenderer* piece = linePieces[i].get()) eng::Destroy(piece->gameObject());
    linePieces.erase(linePieces.begin() + static_cast<std::ptrdiff_t>(i));
}

void Line::ClearPath() {
    numberOfPoints = 0;
    while (!linePieces.empty()) DestroyPiece(linePieces.size() - 1);
    points.clear();
    for (std::size_t i = 0; i < path.size(); ++i) {
        GridCell* cell = GameManager::CellAt(path[i]);
        if (!cell) continue;
        // Only the ends of the path can hold this pair's dots, so only they get the unconnected
        // sprite back. The pair index is read before the cell is reset, and one outside the
        // level's pairs changes no sprite.
        if (i == 0 || i + 1 == path.size()) {
            const Level* level = GameManager::currentLevel ? &*GameManager::currentLevel : nullptr;
            const int pair = cell->elementPairIndex;
            eng::Transform* content = FindChildByTag(cell->transform(), GameManager::kContentTag);
            if (content && level && pair >= 0 && pair < static_cast<int>(level->dotsPairs.size()))
                if (auto* sr = content->gameObject()->GetComponent<eng::SpriteRenderer>())
                    sr->sprite = level->dotsPairs[static_cast<std::size_t>(pair)].sprite;
        }
        ResetGridCell(cell);
    }
    completedLine = false;
    path.clear();
}

void Line::ResetGridCell(GridCell* cell) {
    if (!cell) return;
    cell->Reset();
    if (eng::Transform* background = cell->transform()->Find(GridCell::kBackgroundName)) {
        if (auto* sr = background->gameObject()->GetComponent<eng::SpriteRenderer>()) {
            sr->color = eng::Color::white;
            sr->SetEnabled(false);
        }
    }
}

void Line::RemoveElements(int cellIndex) {
    int last = static_cast<int>(path.size()) - 1;
    const auto at = std::find(path.begin(), path.end(), cellIndex);
    const int k = at == path.end() ? -1 : static_cast<int>(at - path.begin());
    // Works from the end so that the remaining indices stay valid. For path {3, 4, 9, 14} and cell
    // 4, k is 1: cell 14 goes with point 3 and piece 2, then cell 9 with point 2 and piece 1,
    // leaving {3, 4} with one piece. A cell not on the path gives k = -1, which removes
    // everything.
    while (k < last) {
        ResetGridCell(GameManager::CellAt(path[static_cast<std::size_t>(last)]));
        if (last < static_cast<int>(points.size())) points.erase(points.begin() + last);
        if (last - 1 >= 0 && last - 1 < static_cast<int>(linePieces.size()))
            DestroyPiece(static_cast<std::size_t>(last - 1));
        path.erase(path.begin() + last);
        --last;
    }
    numberOfPoints = static_cast<int>(points.size());
}

}  // namespace GameDrawLine
