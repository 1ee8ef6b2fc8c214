// A navigation agent that walks straight to its destination over walkable
// ground: the stand-in for a navigation-mesh agent. There is no path
// search; "walkable" means a downward ray finds a collider on one of the
// walkableLayers, and the agent stops where the ground ends. With
// walkableLayers 0 every place is walkable and the agent keeps its height.
// An agent that can not go on (the ground ended, or its destination was
// refused) has no path, so a walk that waits for it counts it as arrived.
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
    // Degrees about y from the walking direction to the transform's forward
    // (+z): 180 for a model built facing -z, so it walks face first.
    float facingYaw = 0.0f;
    float groundProbe = 5.0f;     // how far above the agent the ground ray starts

    // False (and the old destination kept) when the point is not over walkable ground.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    // A straight walk needs no planning: never pending.
    bool pathPending() const { return false; }
    // Switched on and standing over walkable ground.
    bool isOnNavMesh() const;
    // Straight-line distance on the ground plane to the destination; 0 without one.
    float remainingDistance() const;
    // Movement of the last frame, per second.
    glm::vec3 velocity() const { return velocity_; }
    // The straight-line agent has no momentum: what is set here is reported
    // by velocity() until the next update works it out from the walk again.
    void SetVelocity(const glm::vec3& v) { velocity_ = v; }
    void ResetPath();
    // The way the model faces, in the world (forward turned back by facingYaw).
    glm::vec3 facing() const;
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
