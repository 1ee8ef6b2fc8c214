/*
 * Builds the aim path as a polyline with running distances, adding the exact corner where the shot
 * meets a side wall. At turns a distance into a point, and the dot functions move evenly spaced
 * dots along the line and tell when one passes the wall.
 */
#include "game/bubble/board/controller/aim_line.h"

#include <cmath>

namespace bubble {

AimLine::AimLine(glm::vec2 launch, float angleDegrees, const std::vector<glm::vec3>& traced, glm::vec2 end,
                 float leftWall, float rightWall) {
    const glm::vec2 d{std::cos(glm::radians(angleDegrees)), std::sin(glm::radians(angleDegrees))};
    std::optional<glm::vec2> meeting;
    // A nearly vertical shot gets no wall meeting, which also avoids dividing by a tiny d.x.
    if (std::abs(d.x) > 1e-4f && std::isfinite(d.x) && std::isfinite(d.y)) {
        const float wallX = d.x < 0.0f ? leftWall : rightWall;
        const float t = (wallX - launch.x) / d.x;
        if (t > 0.0f) meeting = launch + t * d;
    }
    _points.push_back(launch);
    bool cornered = false;
    auto add = [&](glm::vec2 p) {
        // The corner goes in once, before the first point above it.
        if (meeting && !cornered && p.y > meeting->y) {
            _points.push_back(*meeting);
            _wall = meeting;
            _reflected = {-d.x, d.y};
            cornered = true;
        }
        _points.push_back(p);
    };
    for (const glm::vec3& p : traced) add(glm::vec2(p));
    add(end);
    _at.assign(_points.size(), 0.0f);
    for (size_t i = 1; i < _points.size(); ++i) {
        _at[i] = _at[i - 1] + glm::distance(_points[i - 1], _points[i]);
        // Exact comparison works because the corner was copied into the list unchanged.
        if (_wall && _points[i] == *_wall) _wallDistance = _at[i];
    }
    _length = _at.back();
}

std::optional<glm::vec2> AimLine::At(float distance) const {
    if (distance < 0.0f || distance > _length) return std::nullopt;
    for (size_t i = 1; i < _points.size(); ++i) {
        if (distance > _at[i]) continue;
        const float span = _at[i] - _at[i - 1];
        // Repeated points give a zero span; f stays 0 instead of dividing by it.
        const float f = span > 0.0f ? (distance - _at[i - 1]) / span : 0.0f;
        return _points[i - 1] + f * (_points[i] - _points[i - 1]);
    }
    return _points.back();
}

float AimLine::DotDistance(int i, float time) {
    // Dots wrap at kRun, and negative time counts as 0.
    return std::fmod(kDotSpacing * static_cast<float>(i) + kDotSpeed * std::max(time, 0.0f), kRun);
}

bool AimLine::DotCrossesWall(float before, float now) const {
    if (!_wall || now <= before) return false;
    for (int i = 0; i < kDots; ++i) {
        const float a = DotDistance(i, before), b = DotDistance(i, now);
        // A wrap (b < a) starts again from the launch point.
        if (b >= a ? (a < _wallDistance && b >= _wallDistance) : (a < _wallDistance || b >= _wallDistance)) return true;
    }
    return false;
}

}  // namespace bubble
