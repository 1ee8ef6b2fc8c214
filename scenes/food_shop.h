// The food shop panel over the home: the category menu, the page panel with
// its arrows, lock overlay, ad marker and syrup buy buttons (widgets), and
// the food pages with the snack cart (world objects the shop places in
// front of the room's camera).
#pragma once

class UIHUD;
class UIFoodShop;

UIFoodShop* BuildFoodShop(UIHUD* hud);
