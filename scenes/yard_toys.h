// The yard's toy frisbee and laser pointer. Their numbers are yard numbers:
// x runs away from the player toward smaller values, z across the screen to
// the right; a frame at the pet's place turns them into the home's world.
#pragma once

namespace eng {
class Transform;
}  // namespace eng
class LaserDetection;
class ToyFrisbee;

struct YardToys {
    ToyFrisbee* frisbee = nullptr;
    LaserDetection* laser = nullptr;
};

// Under `yard` (placed by PlaceYardRoot, with its ground built).
YardToys BuildYardToys(eng::Transform* yard);
