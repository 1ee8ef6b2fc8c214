// The pet model of a room as build data: a body of coloured primitives with
// the touch colliders the controller knows ("Head", "Belly", "LeftFeet",
// "RightFeet", "Head2", "Belly2" on the layer "PlayerAni"), the voice and
// microphone sources, the animation graph, the clips of every slot and the
// components of the pet.
//
// Templates "Pet/OutDoor", "Pet/KitchenRoom", "Pet/LivingRoom",
// "Pet/BedRoom" and "Pet/BathRoom" build the edition's kind. The root is
// the room's anchor: it holds the idle anchor "PlayerPos" and the model
// "Player" (the yard's also the ball and the tap marker "ClickCircle").
#pragma once

#include <string>

#include "game/core/pet/player_ani_controller.h"

namespace eng {
class GameObject;
class Transform;
}

// The edition's model by default; with a model id, the grown Bird (0 small,
// 1 middle, 2 big) or the Dog's breed of that id, which the model swap
// builds as "Pet/<room>/<id>".
eng::GameObject* BuildPetModel(PlayerType kind, PlayerAniController::SceneType room, int modelId = -1);

// The dress room's figure: the model carries only its dress ("Pet/DressRoom",
// "Pet/DressRoom/<id>" for the model swap).
eng::GameObject* BuildDressFigure(PlayerType kind, int modelId = -1);
// The walk scene's figure of the pet: the same body wearing the saved dress
// with the walk's skins, without the dress room's turning.
eng::GameObject* BuildWalkFigure(PlayerType kind, int modelId = -1);

// The Dog's breeds by model id, and the model count of the kinds that swap.
const char* DogBreedName(int modelId);
int SwapModelCount(PlayerType kind);

// A bone of primitives (the yard's bone and the copy in the pet's mouth).
eng::GameObject* BoneLook(eng::Transform* parent, const std::string& name);

// The room's grab of the pet: a DragPlayer with its hidden target, inside
// the room's bounds (in the room's space around the pet's place).
void BuildPetDrag(eng::Transform* room, bool isOutDoor);

// The edition's name of a kind ("puppy"), also the folder of its clips under "pet/".
const char* PetKindName(PlayerType kind);
// Kinds whose model has a blend-shape face: RandomEye blinks it and
// PlayerExpression fades its expressions (the others use the eye randomiser).
bool HasBlendShapeFace(PlayerType kind);
