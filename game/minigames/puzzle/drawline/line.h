// One pair's line: the cells of its path in order and one drawn segment
// between each two consecutive cell centres.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace GameDrawLine {

class GridCell;

class Line : public eng::Component {
    PG_COMPONENT(Line, eng::Component)
public:
    static constexpr const char* kTag = "GridLine";

    float lineWidth = 0.1f;
    eng::MaterialPtr lineMaterial;  // made on first colouring when absent
    eng::TexturePtr lineTexture;    // the main texture of a made material
    std::vector<glm::vec3> points;  // cell centres of the path
    std::vector<eng::Ptr<eng::LineRenderer>> linePieces;
    int numberOfPoints = 0;
    std::vector<int> path;  // cell indices, first = the starting dot
    bool completedLine = false;
    int index = 0;  // the pair
    std::string segmentTemplate = "GameDrawLine/LinePiece";  // carries a LineRenderer

    void AddPoint(const glm::vec3& point);
    void ClearPath();
    // Cuts the path back to the cell (kept); the whole path when it is not on it.
    void RemoveElements(int cellIndex);
    void ResetGridCell(GridCell* cell);
    void SetWidth(float w) { lineWidth = w; }
    void SetColor(const eng::Color& c);
    int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
    int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }

private:
    void DestroyPiece(std::size_t i);
};

// The first direct child, in child order, with the tag; none for an empty tag
// or no parent.
eng::Transform* FindChildByTag(eng::Transform* parent, const std::string& tag);

}  // namespace GameDrawLine
