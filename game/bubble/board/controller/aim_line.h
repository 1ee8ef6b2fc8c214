// How the aim line is drawn: 20 dots 40 units apart that scroll outward at
// 133 1/3 units a second along the traced line of sight (wrapping after 800
// units), and a spark where the line meets a side wall. Plain maths, no scene.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace bubble {

class AimLine {
public:
    static constexpr int kDots = 20;
    static constexpr float kDotSpacing = 40.0f;
    static constexpr float kDotSpeed = 800.0f / 6.0f;  // the whole run of 800 units in 6 s
    static constexpr float kRun = 800.0f;
    static constexpr float kSparkReach = 40.0f;  // the spark's first sprite; the second goes twice as far
    static constexpr float kSparkTime = 0.3f;

    // The line from the launch point through the traced points to its end;
    // the first wall meeting, when the line gets there, becomes a corner.
    AimLine(glm::vec2 launch, float angleDegrees, const std::vector<glm::vec3>& traced, glm::vec2 end,
            float leftWall, float rightWall);

    float Length() const { return _length; }
    // The point at a distance along the line; none past its end.
    std::optional<glm::vec2> At(float distance) const;
    // Dot i's distance along the line at a time (seconds).
    static float DotDistance(int i, float time);

    // Where the line first meets a side wall, and the way it goes on from
    // there; none when it ends before any wall.
    std::optional<glm::vec2> wall() const { return _wall; }
    float wallDistance() const { return _wallDistance; }
    glm::vec2 reflected() const { return _reflected; }
    // A dot passed the wall between these two times.
    bool DotCrossesWall(float before, float now) const;

private:
    std::vector<glm::vec2> _points;
    std::vector<float> _at;  // distance along the line of each point
    float _length = 0.0f;
    std::optional<glm::vec2> _wall;
    float _wallDistance = 0.0f;
    glm::vec2 _reflected{0.0f, 1.0f};
};

}  // namespace bubble
