// A shot's geometry on the main grid: the aim angle, the traced line of sight
// with its wall reflections, one flight step with its contact test, lost
// shots and the docking cell. Plain code over BasicBubbleGrid and the board
// rectangle; the board controller feeds it the scene's positions.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/bubble/board/model/bubble_type.h"
#include "game/bubble/board/model/cell_grid.h"
#include "game/bubble/board/model/constants.h"
#include "game/bubble/board/model/game_state.h"
#include "game/bubble/board/model/hex_geometry.h"

namespace bubble {

// The result of one flight step.
struct ParkingStateInfo {
    bool final = false;
    float x = 0, y = 0;
    float dx = 0, dy = 0;
    ParkingStateInfo() = default;
    ParkingStateInfo(bool f, float x_, float y_, float dx_, float dy_) : final(f), x(x_), y(y_), dx(dx_), dy(dy_) {}
};

// How a flight step lost its shot.
enum class ShotLoss {
    None,
    FloorReload,  // below a round board's floor: the step loads the next shot itself
    Floor,        // below the world floor
    Escape,       // above the escape height
    NetEscape,    // out of the top of a net level
};

struct FlightStep {
    ParkingStateInfo info;
    ShotLoss loss = ShotLoss::None;
    bool wallBounce = false;  // met a side wall (the rebound sound)
    bool bounce = false;      // pushed back by a bounce piece
    Index cell;               // the docking cell when final
    bool cellOccupied = false;  // the docking cell still holds a bubble
};

// The aim angle toward a world point: 0 to the right, 90 straight up,
// clamped to [min, 180 - min]; below the launch point the previous angle stays.
inline float AimAngle(glm::vec2 world, glm::vec2 launch, float previous) {
    if (world.y < launch.y) return previous;
    float a = glm::degrees(std::atan2(world.y - launch.y, world.x - launch.x));
    return std::clamp(a, G::shootingMinAngle, 180.0f - G::shootingMinAngle);
}

// Which way the shooter character throws at the release angle; none
// releases nothing.
enum class ShootSide { None, Right, Middle, Left };
inline ShootSide SideForAngle(float angle) {
    if (angle >= G::shootingMinAngle && angle <= 65.0f) return ShootSide::Right;
    if (angle > 65.0f && angle < 115.0f) return ShootSide::Middle;
    if (angle >= 115.0f && angle <= G::shootingMaxAngle) return ShootSide::Left;
    return ShootSide::None;
}

inline bool IsCloseEnough(glm::vec2 a, glm::vec2 b, float epsilon) {
    const float d = 2.0f * G::radius * epsilon;
    const glm::vec2 v = a - b;
    return v.x * v.x + v.y * v.y <= d * d;
}

// The step-back loops wait for the starting point; a wall clamp can keep them
// from ever reaching it, so they give up after this many steps.
inline constexpr int kMaxStepBack = 400;

template <class Cell>
class ShotRules {
public:
    using Grid = BasicBubbleGrid<Cell>;
    // World position of a round board's cell marker (its square).
    using Marker = std::function<std::optional<glm::vec3>(Index)>;

    ShotRules(const Grid& grid, const LBRect& rect, int gameType, float epsilon)
        : _grid(grid), _rect(rect), _gameType(gameType), _epsilon(epsilon) {}

    bool roundBoard() const { return BubbleGameType::IsRoundBoard(_gameType); }
    glm::vec2 CellCentre(Index i) const { return glm::vec2(Misc::IndexToPosition(_rect, i, -1.0f)); }

    // Round boards: cell positions come from their turning squares.
    Marker marker;
    // The level holds bounce pieces; the shot rides an energy track.
    bool haveBounce = false;
    bool haveEnergy = false;
    bool shooterEnergy = false;
    BubbleType shotType = BubbleType::Color1;
    // A moving board's bubble within contact of the point (the aim trace
    // stops there; the flight docks there itself).
    std::function<bool(glm::vec2)> movingContact;

    // --- contact tests ----------------------------------------------------------
    // The lowest 13 rows, lowest first, left to right; the first close bubble.
    // `flight` adds the flight's rules for bounce pieces and obstacles.
    bool Colliding(glm::vec2 q, bool flight, Index* hit, bool* bounce) const {
        if (bounce) *bounce = false;
        const int maxRow = _grid.MaxRow();
        if (maxRow < 0) return false;
        for (int r = maxRow; r >= std::max(maxRow - 12, 0); --r)
            for (int c = 0; c < _grid.cols(); ++c) {
                const Cell& cell = _grid.Get(r, c);
                if (!static_cast<bool>(cell)) continue;
                const int kind = ToInt(cell->type());
                const glm::vec2 at = Position(Index(r, c));
                if (flight) {
                    const int shot = ToInt(shotType);
                    if (haveBounce && kind >= 69 && kind <= 72 && shot != 11 && shot != 13 && shot != 14) {
                        if (IsCloseEnough(q, at, 0.3f)) {
                            if (bounce) *bounce = true;
                            return false;
                        }
                        continue;
                    }
                    if (haveEnergy && shooterEnergy && kind >= 73 && kind <= 78) continue;
                    if (kind == 47 || kind == 48 || kind == 49 || (kind >= 201 && kind <= 208)) continue;
                }
                if (IsCloseEnough(q, at, _epsilon)) {
                    if (hit) *hit = Index(r, c);
                    return true;
                }
            }
        return false;
    }

    // --- one flight step ------------------------------------------------------------
    FlightStep Step(float speed, float x, float y, float dx, float dy) const {
        FlightStep out;
        const float R = G::radius;
        bool shouldPark = false;
        float a = x + speed * dx;
        if (a < _rect.left() + R) {
            dx = -dx;
            a = _rect.left() + R;
            out.wallBounce = true;
        }
        if (a > _rect.right() - R) {
            dx = -dx;
            a = _rect.right() - R;
            out.wallBounce = true;
        }
        float b = y + speed * dy;
        if (_gameType == BubbleGameType::RotatingMonster && b > _rect.top()) dy = -dy;
        if (_gameType == BubbleGameType::EnergyRotating && b > 340.0f) dy = -dy;
        if (roundBoard() && b < _rect.bottom() - 8 * R) return Lost(out, ShotLoss::FloorReload, x, y, dx, dy);
        if (b < -300.0f) return Lost(out, ShotLoss::Floor, x, y, dx, dy);
        if (!roundBoard() && b > _rect.top() - R) {
            b = _rect.top() - R;
            shouldPark = true;
        }
        if (y >= EscapeHeight()) return Lost(out, ShotLoss::Escape, x, y, dx, dy);
        if (b > _rect.top() + 2 * R && _gameType != BubbleGameType::RotatingMonster &&
            CommonDataBubble::moveModeAlive && CommonDataBubble::current_game_addType == BubbleAddType::HangingNet)
            return Lost(out, ShotLoss::NetEscape, x, y, dx, dy);

        Index hit;
        if (!shouldPark) shouldPark = Colliding({a, b}, true, &hit, &out.bounce);
        if (out.bounce) {
            a -= 1.5f * speed * dx;
            b -= 1.5f * speed * dy;
        }
        if (shouldPark) {
            if (roundBoard()) {
                out.cell = NearestFreeBeside(hit, {a, b});
            } else {
                out.cell = Misc::PositionToIndex(_rect, {a, b, 0});
            }
            if (_grid.Occupied(out.cell)) {
                StepBack(a, b, x, y, dx, dy);
                out.cell = roundBoard() ? NearestFreeBeside(hit, {a, b}) : Misc::PositionToIndex(_rect, {a, b, 0});
                const glm::vec2 centre = Position(out.cell);
                a = centre.x;
                b = centre.y;
            }
            if (roundBoard()) {
                const glm::vec2 centre = Position(out.cell);
                a = centre.x;
                b = centre.y;
            }
            out.cellOccupied = _grid.Occupied(out.cell);
        }
        out.info = ParkingStateInfo(shouldPark, a, b, dx, dy);
        return out;
    }

    // Steps back 2·(dx, dy) at a time until out of contact or back at the
    // start (bounded); always at least once.
    void StepBack(float& a, float& b, float x, float y, float dx, float dy) const {
        for (int i = 0; i < kMaxStepBack; ++i) {
            if (Near(a, x) && Near(b, y)) return;
            a -= 2 * dx;
            b -= 2 * dy;
            if (!Colliding({a, b}, true, nullptr, nullptr)) return;
        }
    }

    // A shot at or above this height is lost: the world y of the first bubble
    // of row max(MaxRow - 12, 0), 0 when that row is empty; 24·r on a round board.
    float EscapeHeight() const {
        if (roundBoard()) return 24 * G::radius;
        const int row = std::max(_grid.MaxRow() - 12, 0);
        for (int c = 0; c < _grid.cols(); ++c)
            if (static_cast<bool>(_grid.Get(row, c))) return Position(Index(row, c)).y;
        return 0.0f;
    }

    // --- aim trace --------------------------------------------------------------------
    struct Trace {
        std::vector<glm::vec3> points;  // every second step, at most 20
        glm::vec2 end{0.0f};
        bool isRight = false;           // the last wall met was the right one
        int steps = 0;
    };

    // The line of sight from the launch point along the angle.
    Trace TraceLine(glm::vec2 launch, float angleDegrees, float z, int maxPoints = 20) const {
        Trace t;
        float dx = std::cos(glm::radians(angleDegrees)), dy = std::sin(glm::radians(angleDegrees));
        float x = launch.x, y = launch.y;
        bool leftMet = false, rightMet = false;
        int leftPoint = 0, rightPoint = 0, ok = 0;
        const float R = G::radius, s = G::bubbleSpeed;
        // Each pass is one trace step; it ends the line when it returns.
        for (int guard = 0; guard < 4096; ++guard) {
            float a = x + s * dx;
            bool goOn = true;
            if (a < _rect.left() + R) {
                a = _rect.left() + R;
                t.isRight = false;
                leftMet = true;
                dx = -dx;
            }
            if (leftMet) goOn = ++leftPoint < 8 && goOn;
            if (a > _rect.right() - R) {
                a = _rect.right() - R;
                t.isRight = true;
                rightMet = true;
                dx = -dx;
            }
            if (rightMet) goOn = ++rightPoint < 8 && goOn;
            float b = y + s * dy;
            bool ceiling = false;
            if (b > _rect.top() - R) {
                b = _rect.top() - R;
                ceiling = true;
            }
            const bool moving = movingContact && movingContact({a, b});
            if (!ceiling && goOn && !moving && !Colliding({a, b}, false, nullptr, nullptr)) {
                x = a;
                y = b;
                ++t.steps;
                if ((++ok % 2) == 1 && static_cast<int>(t.points.size()) < maxPoints) t.points.emplace_back(x, y, z);
                continue;
            }
            // The end: an occupied cell steps back to a free cell centre.
            if (!moving && _grid.Occupied(Misc::PositionToIndex(_rect, {a, b, 0}))) {
                for (int i = 0; i < kMaxStepBack && Colliding({a, b}, false, nullptr, nullptr); ++i) {
                    if (Near(a, x) && Near(b, y)) break;
                    a -= 2 * dx;
                    b -= 2 * dy;
                }
                const glm::vec2 c = CellCentre(Misc::PositionToIndex(_rect, {a, b, 0}));
                a = c.x;
                b = c.y;
            }
            t.end = {a, b};
            return t;
        }
        t.end = {x, y};
        return t;
    }

private:
    static bool Near(float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); }

    glm::vec2 Position(Index i) const {
        if (roundBoard() && marker)
            if (std::optional<glm::vec3> m = marker(i)) return glm::vec2(*m);
        return CellCentre(i);
    }

    Index NearestFreeBeside(Index struck, glm::vec2 shot) const {
        return Misc::NearestFreeCellBeside(
            struck, {shot, 0.0f}, Misc::kRoundBoardLowerLimit,
            [this](Index i) -> std::optional<glm::vec3> {
                if (marker) return marker(i);
                return Misc::IndexToPosition(_rect, i, 0.0f);
            },
            [this](Index i) { return !_grid.Occupied(i); });
    }

    FlightStep Lost(FlightStep out, ShotLoss why, float x, float y, float dx, float dy) const {
        out.loss = why;
        out.info = ParkingStateInfo(false, x, y, dx, dy);
        return out;
    }

    const Grid& _grid;
    LBRect _rect;
    int _gameType;
    float _epsilon;
};

}  // namespace bubble
