/*
 * Keeps the foods in one constant table and hands it out by const reference, so all callers read
 * the same rows. Rows are grouped by shop page, 0 to 6, and their order carries meaning: the shop
 * places foods on a page, and pairs syrups with their counters, in the order they stand here. A
 * row's size is either one of the named constants or written inline.
 */
#include "scenes/food_catalogue.h"

namespace {
using eng::Color;
using P = eng::PrimitiveType;
// Sizes are width, height and depth before the shop's own scaling: ShopItem triples them, so a
// cake 0.28 wide becomes 0.84 wide on its page. Editing a constant resizes each row that names it.
constexpr glm::vec3 kCake{0.28f, 0.08f, 0.28f};
// Shared by the three syrups and by the drinks other than milk.
constexpr glm::vec3 kBottle{0.12f, 0.14f, 0.12f};
constexpr glm::vec3 kBall{0.2f, 0.2f, 0.2f};
constexpr glm::vec3 kBox{0.22f, 0.16f, 0.16f};
constexpr glm::vec3 kCan{0.14f, 0.1f, 0.14f};
}  // namespace

// The table is built on the first call and lives until the program ends, so callers may hold on to
// the reference.
const std::vector<FoodLook>& FoodCatalogue() {
    // The last columns are page, price, hunger and the free flag, which is false where a row omits
    // it. A shop page has six distinct places, already filled on pages 1 and 2; a seventh food
    // would land on the fourth one's spot.
    static const std::vector<FoodLook> foods = {
        {"SyrupRecoverAll", "All-round syrup", P::Cylinder, kBottle, Color(0.95f, 0.8f, 0.2f), 0, 100, 5},
        {"SyrupEnergy", "Energy syrup", P::Cylinder, kBottle, Color(0.3f, 0.5f, 1.0f), 0, 50, 5},
        {"SyrupHungry", "Hunger syrup", P::Cylinder, kBottle, Color(0.9f, 0.3f, 0.6f), 0, 30, 5},

        {"Cake", "Cake", P::Cylinder, kCake, Color(1.0f, 0.85f, 0.7f), 1, 20, 10},
        {"Chocolatecake", "Chocolate cake", P::Cylinder, kCake, Color(0.45f, 0.25f, 0.12f), 1, 25, 12},
        {"Burrito", "Burrito", P::Capsule, {0.14f, 0.14f, 0.14f}, Color(0.9f, 0.75f, 0.4f), 1, 15, 8},
        {"Bread", "Bread", P::Cube, kBox, Color(0.85f, 0.6f, 0.3f), 1, 10, 6, true},
        {"Croissant", "Croissant", P::Capsule, {0.16f, 0.1f, 0.1f}, Color(0.95f, 0.7f, 0.35f), 1, 12, 7},
        {"Donut", "Donut", P::Cylinder, {0.2f, 0.05f, 0.2f}, Color(0.95f, 0.5f, 0.7f), 1, 12, 7},

        {"Apple", "Apple", P::Sphere, kBall, Color(0.85f, 0.15f, 0.15f), 2, 8, 5},
        {"Banana", "Banana", P::Capsule, {0.08f, 0.14f, 0.08f}, Color(0.98f, 0.9f, 0.3f), 2, 8, 5, true},
        {"Grapes", "Grapes", P::Sphere, kBall, Color(0.5f, 0.2f, 0.6f), 2, 10, 6},
        {"Watermelon", "Watermelon", P::Sphere, {0.26f, 0.22f, 0.22f}, Color(0.2f, 0.6f, 0.25f), 2, 15, 9},
        {"Strawberry", "Strawberry", P::Sphere, {0.14f, 0.16f, 0.14f}, Color(0.95f, 0.2f, 0.3f), 2, 10, 6},
        {"Orange", "Orange", P::Sphere, kBall, Color(1.0f, 0.6f, 0.1f), 2, 8, 5},

        {"Carrot", "Carrot", P::Capsule, {0.07f, 0.16f, 0.07f}, Color(1.0f, 0.5f, 0.1f), 3, 9, 6},
        {"Tomato", "Tomato", P::Sphere, kBall, Color(0.9f, 0.2f, 0.15f), 3, 9, 6, true},
        {"Broccoli", "Broccoli", P::Sphere, kBall, Color(0.25f, 0.6f, 0.2f), 3, 11, 7},
        {"Corn", "Corn", P::Capsule, {0.08f, 0.16f, 0.08f}, Color(0.98f, 0.85f, 0.25f), 3, 11, 7},
        {"Pumpkin", "Pumpkin", P::Sphere, {0.26f, 0.2f, 0.26f}, Color(0.95f, 0.55f, 0.1f), 3, 16, 10},

        {"OrangeJuice", "Orange juice", P::Cylinder, kBottle, Color(1.0f, 0.65f, 0.15f), 4, 14, 8},
        {"AppleJuice", "Apple juice", P::Cylinder, kBottle, Color(0.9f, 0.8f, 0.35f), 4, 14, 8, true},
        {"Milk", "Milk", P::Cube, {0.12f, 0.2f, 0.12f}, Color(0.97f, 0.97f, 0.97f), 4, 12, 7},
        {"Lemonade", "Lemonade", P::Cylinder, kBottle, Color(0.95f, 0.95f, 0.5f), 4, 14, 8},

        {"Hamburger", "Hamburger", P::Cylinder, {0.24f, 0.12f, 0.24f}, Color(0.75f, 0.45f, 0.2f), 5, 30, 18},
        {"Cheeseburger", "Cheeseburger", P::Cylinder, {0.24f, 0.14f, 0.24f}, Color(0.95f, 0.75f, 0.2f), 5, 35, 20},
        {"HotDog", "Hot dog", P::Capsule, {0.08f, 0.2f, 0.08f}, Color(0.8f, 0.3f, 0.2f), 5, 25, 15, true},
        {"Pizza", "Pizza", P::Cylinder, {0.3f, 0.03f, 0.3f}, Color(0.95f, 0.6f, 0.3f), 5, 40, 24},

        {"CannedFish", "Canned fish", P::Cylinder, kCan, Color(0.55f, 0.65f, 0.8f), 6, 30, 20},
        {"CannedMeat", "Canned meat", P::Cylinder, kCan, Color(0.7f, 0.3f, 0.3f), 6, 35, 22},
        {"CannedPeach", "Canned peach", P::Cylinder, kCan, Color(1.0f, 0.7f, 0.5f), 6, 25, 16, true},
        {"CannedBeans", "Canned beans", P::Cylinder, kCan, Color(0.55f, 0.4f, 0.25f), 6, 25, 16},
    };
    return foods;
}
