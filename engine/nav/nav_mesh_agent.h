// A navigation agent that walks straight to its destination over walkable
// ground: the stand-in for a navigation-mesh agent. There is no path
// search; "walkable" means a downward ray finds a collider on one of the
// walkableLayers, and the agent stops where the ground ends. With
// walkableLayers 0 every place is walkable and the agent keeps its height.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace eng {

class NavMeshAgent : public Component {
    PG_COMPONENT(NavMeshAgent, Component)
public:
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second of turning toward the walk; 0 keeps the turn
    float stoppingDistance = 0.0f;
    bool isStopped = false;       // holds the agent where it is, keeping its destination
    bool updateRotation = true;
    int walkableLayers = 0;       // layer mask of the ground
    float groundProbe = 5.0f;     // how far above the agent the ground ray starts

    // False (and the old destination kept) when the point is not over walkable ground.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // Straight-line distance on the ground plane to the destination; 0 without one.
    float remainingDistance() const;
    // Movement of the last frame, per second.
    glm::vec3 velocity() const { return velocity_; }
    void ResetPath();
    // Moves the agent at once, dropping its destination.
    void Warp(const glm::vec3& position);

    void OnUpdate() override;
    void OnDisable() override;

private:
    bool GroundAt(const glm::vec3& p, float& groundY) const;

    glm::vec3 destination_{0.0f};
    glm::vec3 velocity_{0.0f};
    bool hasPath_ = false;
};

}  // namespace eng
