// The home's room panels as build data: the yard panel (the pet's tricks,
// links to other apps, rate and share, the games button, the exit dialog),
// the living-room and dress-room panels, the room map's markers, the camera
// shake rigs and buttons. The rooms and the HUD must be built first.
#pragma once

class UIHUD;
class UIOutDoor;

UIOutDoor* BuildRoomPanels(UIHUD* hud);
