// The walk scene's pet walker as build data: a capsule body tagged
// "Player" on the layer "WalkPlayer" with the walker controller, its jump
// and attack sounds, the ball holders, and the dressed figure with its walk
// animation graph as the child "Model".
//
// Templates: "Walk/Player" builds the edition's kind; "Walk/Player/<id>"
// the grown Bird or the Dog breed of that model id.
#pragma once

namespace eng {
class GameObject;
}

inline constexpr int kWalkPlayerLayer = 8;
inline constexpr int kWaterLayer = 4;
// The machines, their loose parts and the crate they carry: the follow
// camera looks through them (their own tags, "Pickup" and "GameTag1", are
// taken by the water and the target place).
inline constexpr const char* kMachineLayer = "Machines";

// Names the walk scene's layers (the walker's and the water's, which the
// ground probe leaves out).
void DefineWalkLayers();
// Puts every object of the hierarchy still on the default layer on the machines' layer.
void OnMachineLayer(eng::GameObject* root);
eng::GameObject* BuildWalker(int modelId = -1);
