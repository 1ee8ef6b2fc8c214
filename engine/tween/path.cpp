// Path tweens: through waypoints at an even speed along a linear or
// Catmull-Rom curve, with look-ahead orientation, axis locks and waypoint
// callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/internal/tween_core.h"
#include "engine/tween/internal/tween_math.h"
#include "engine/tween/tweens.h"

namespace eng {
namespace tween_internal {
namespace {

// Moves a Transform by distance travelled, not by curve parameter, which is what keeps the speed
// even. Startup collects the points and Measure builds samples_, wpDist_ and length_ from them;
// Apply turns the eased fraction into a distance and looks the position up through AtDistance.
// Apply therefore relies on Startup having run.
class PathCore : public Core {
public:
    Ptr<Transform> tr;
    bool local = false;
    PathType type = PathType::CatmullRom;
    int resolution = 10;
    // Waypoints as the caller gave them, without the start position; Startup reads them as offsets
    // from the start when relative is set.
    std::vector<glm::vec3> given;

protected:
    bool Startup() override {
        Transform* t = tr.get();
        if (!t) return false;
        const glm::vec3 start = local ? t->localPosition() : t->position();
        pts_.assign(1, start);
        for (const glm::vec3& w : given) pts_.push_back(relative ? start + w : w);
        startEuler_ = local ? t->localEulerAngles() : t->eulerAngles();
        Measure();
        // Until here a speed-based tween holds its speed in duration, and only the measured length
        // can convert it: 12 units at speed 4 give 3 seconds. Speed 0 gives duration 0, which ends
        // the path at once.
        if (speedBased) duration = duration > 0 ? length_ / duration : 0;
        return true;
    }

    void Apply(double, float eased, int loop, Fire fire) override {
        Transform* t = tr.get();
        if (!t) return;
        // An ease that overshoots is held at the ends of the path, and from 1 upward the exact
        // last point replaces the interpolated one.
        const float d = std::clamp(eased, 0.0f, 1.0f) * length_;
        glm::vec3 pos = eased >= 1.0f ? pts_.back() : AtDistance(d);
        for (int i = 0; i < 3; ++i)
            if (HasAxis(lockPosition, Axis(1u << i))) pos[i] = pts_[0][i];
        if (snapping) pos = Round(pos);
        if (local) t->SetLocalPosition(pos);
        else t->SetPosition(pos);

        if (lookAhead > 0) {
            // pos already includes locks and snapping. Near the end the look-ahead point stops at
            // the last point; once pos meets it, the direction is zero and LookRotation returns
            // the current rotation, so the heading stays.
            const glm::vec3 ahead = AtDistance(std::min(length_, d + lookAhead * length_));
            const glm::quat current = local ? t->localRotation() : t->rotation();
            glm::quat q = LookRotation(ahead - pos, glm::vec3(0, 1, 0), current);
            if (lockRotation != Axis::None) {
                glm::vec3 e = QuatToEuler(q);
                for (int i = 0; i < 3; ++i)
                    if (HasAxis(lockRotation, Axis(1u << i))) e[i] = startEuler_[i];
                q = EulerToQuat(e);
            }
            if (local) t->SetLocalRotation(q);
            else t->SetRotation(q);
        }

        // Waypoints reached so far this pass (0 is the start).
        int reached = -1;
        while (reached + 1 < static_cast<int>(wpDist_.size()) && wpDist_[reached + 1] <= d + 1e-5f) ++reached;
        // Rounding in d must not hold back the last waypoint.
        if (eased >= 1.0f) reached = static_cast<int>(wpDist_.size()) - 1;
        if (loop != lastLoop_) {
            lastLoop_ = loop;
            lastWaypoint_ = -1;
        }
        // Backward passes, and calls without Fire::All, only move the index along, so waypoints
        // skipped by a Goto are not reported later in that pass.
        const bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
        if (fire == Fire::All && forward) {
            while (lastWaypoint_ < reached) {
                ++lastWaypoint_;
                if (onWaypoint) {
                    onWaypoint(lastWaypoint_);
                    if (killed) return;
                }
            }
        } else {
            lastWaypoint_ = reached;
        }
    }

    // Core::Restart calls this before it applies the start, so Apply sees loop 0 with no waypoint
    // counted.
    void OnRewound() override {
        lastWaypoint_ = -1;
        lastLoop_ = 0;
    }

private:
    struct Sample {
        float u;     // segment index plus the fraction in it
        float dist;  // path length up to here
    };

    int Segments() const { return static_cast<int>(pts_.size()) - 1; }

    // Position at u, the segment index plus a fraction. With four points, u = 2.25 means segment 2
    // at 0.25; since no point follows the last, p3 repeats it. Without waypoints the path is just
    // its start point.
    glm::vec3 At(float u) const {
        const int n = Segments();
        if (n <= 0) return pts_[0];
        const int s = std::clamp(static_cast<int>(std::floor(u)), 0, n - 1);
        const float f = std::clamp(u - static_cast<float>(s), 0.0f, 1.0f);
        const glm::vec3& p1 = pts_[s];
        const glm::vec3& p2 = pts_[s + 1];
        if (type == PathType::Linear) return p1 + (p2 - p1) * f;
        // The ends repeat their point, so the curve leaves and reaches them gently.
        const glm::vec3& p0 = pts_[std::max(s - 1, 0)];
        const glm::vec3& p3 = pts_[std::min(s + 2, n)];
        const float f2 = f * f, f3 = f2 * f;
        return 0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
    }

    void Measure() {
        samples_.assign(1, Sample{0, 0});
        wpDist_.assign(1, 0.0f);
        const int steps = type == PathType::Linear ? 1 : std::max(1, resolution);
        float dist = 0;
        glm::vec3 prev = pts_[0];
        for (int s = 0; s < Segments(); ++s) {
            for (int j = 1; j <= steps; ++j) {
                const float u = static_cast<float>(s) + static_cast<float>(j) / static_cast<float>(steps);
                // Each segment ends on the stored point and a whole u, so rounding in At or in the
                // division cannot shift a waypoint.
                const glm::vec3 p = j == steps ? pts_[s + 1] : At(u);
                dist += glm::length(p - prev);
                prev = p;
                samples_.push_back({j == steps ? static_cast<float>(s + 1) : u, dist});
            }
            wpDist_.push_back(dist);
        }
        length_ = dist;
    }

    // Finds the two samples around d and interpolates u between them. With samples (u 0.5, dist 2)
    // and (u 1, dist 6), d = 3 gives f = 0.25 and u = 0.625. upper_bound steps over samples of
    // equal length, so repeated waypoints cause no division by zero.
    glm::vec3 AtDistance(float d) const {
        auto it = std::upper_bound(samples_.begin(), samples_.end(), d,
                                   [](float v, const Sample& s) { return v < s.dist; });
        if (it == samples_.begin()) return pts_[0];
        if (it == samples_.end()) return pts_.back();
        const Sample& a = *(it - 1);
        const Sample& b = *it;
        const float span = b.dist - a.dist;
        const float f = span > 0 ? (d - a.dist) / span : 1.0f;
        return At(a.u + (b.u - a.u) * f);
    }

    std::vector<glm::vec3> pts_;
    std::vector<Sample> samples_;
    std::vector<float> wpDist_;
    float length_ = 0;
    glm::vec3 startEuler_{0};
    int lastWaypoint_ = -1;
    int lastLoop_ = 0;
};

// Only stores the settings; the start position is read in Startup, so path options set on the
// returned handle still count. The transform is also the target, so the tween ends with it.
Tween StartPath(Transform* t, bool local, std::vector<glm::vec3> waypoints, float duration, PathType type,
                int resolution, const char* what) {
    if (!t) {
        Log::Warning(std::string("tween ") + what + ": no transform");
        return {};
    }
    auto c = std::make_unique<PathCore>();
    c->tr = t;
    c->local = local;
    c->type = type;
    c->resolution = std::max(1, resolution);
    c->given = std::move(waypoints);
    c->duration = std::max(0.0f, duration);
    c->SetTarget(t);
    return Start(std::move(c), what);
}

}  // namespace
}  // namespace tween_internal

namespace tween {

Tween Path(Transform* t, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
    return tween_internal::StartPath(t, false, std::move(waypoints), duration, type, resolution, "Path");
}

Tween LocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration, PathType type, int resolution) {
    return tween_internal::StartPath(t, true, std::move(waypoints), duration, type, resolution, "LocalPath");
}

}  // namespace tween
}  // namespace eng
