// The pet kinds of the app family. Each build is one kind; a model's
// components carry the kind they were made for. The pet controller reuses
// this enum as PlayerAniController::PlayerType.
#pragma once

enum class PlayerType : int {
    Monkey = 0,
    Puppy = 1,
    Chick = 2,
    Mouse = 3,
    Dragon = 4,
    Snake = 5,
    Rabbit = 6,
    Sheep = 7,
    Pig = 8,
    Pony = 9,
    Calf = 10,
    Tiger = 11,
    Cat = 12,
    PuppyAndChick = 13,
    HuskyDog = 14,
    Dinosaur = 15,
    Bird = 16,
    Parrot = 17,
    Dog = 18,
    Basset = 19,
    Unicorn = 20,
};
