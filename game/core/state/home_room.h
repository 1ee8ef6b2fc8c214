// The rooms of the home, by number. PlayerStateManager::Room names this type;
// it stands alone so that the saved-state facade can hold a room too.
#pragma once

enum class HomeRoom : int {
    OutDoor = 0,
    LivingRoom = 1,
    Kitchenroom = 2,
    BedRoom = 3,
    DressRoom = 4,
    BathRoom = 5,
    SelectRoom = 6,  // the room map
};
