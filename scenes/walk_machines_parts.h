// Shared parts of the walk machines' build data: a wheeled body with its
// car model, lamps, exhaust and sounds, and the seat that offers it.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/render/color.h"

class MachineControl;
namespace eng {
class AudioSource;
class Light;
}  // namespace eng
namespace walk {
class VehicleController;
}

namespace walk_parts {

// A parked machine's own marker shows only this near; from farther the
// parking's one marker points to them all.
inline constexpr float kMachineMarkerReach = 25.0f;

struct WheeledSpec {
    glm::vec3 at{0.0f};  // the parking place on the ground
    glm::vec3 size{2.0f, 0.8f, 4.2f};
    eng::Color color{0.85f, 0.15f, 0.15f, 1.0f};
    std::string label;
    float mass = 1200.0f;
    float wheelRadius = 0.45f;
    float enginePower = 1800.0f;
    float maxSpeed = 60.0f;
    float antiRoll = 3000.0f;  // the driven axle's bar, force per unit of travel difference
    bool airBrake = false;
    bool siren = false;
};

eng::AudioSource* Sound(eng::GameObject* owner, const std::string& tone, bool loop);
eng::GameObject* Label(eng::Transform* parent, const std::string& text, glm::vec3 pos);
eng::Light* Lamp(eng::Transform* parent, const std::string& name, glm::vec3 pos, eng::Color dark, eng::Color lit);
// The body at its place: a rigid box tagged "Pickup" with its hull and label.
eng::GameObject* Body(const std::string& name, const WheeledSpec& spec);
walk::VehicleController* Drive(eng::GameObject* car, const WheeledSpec& spec);
// Sets the seat, the exit and the camera offsets; returns the trigger around
// the machine, which offers the seat unless the machine offers it itself.
eng::GameObject* Seat(eng::GameObject* car, MachineControl* machine, const WheeledSpec& spec, bool offerSeat = true);

}  // namespace walk_parts
