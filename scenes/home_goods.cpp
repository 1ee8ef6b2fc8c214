/*
 * Builds the home's decoration browser, its level, naming and reward panels, and the goods on
 * sale. A table of categories drives the goods: a row becomes a reaction that holds the items and
 * the room objects showing them, wrapped in a collection on a holder object and opened by a
 * button. The same collections go to the reward panel, sorted by room, and those of the dress room
 * also to the pet's model swap, so these parts share state. The rooms must be set on the HUD
 * first, and the panels must exist before the categories fill them.
 */
#include "game/home/yard/christmas_set.h"
#include "scenes/home_goods.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_tweener.h"
#include "game/home/furniture/furniture_data.h"
#include "game/home/furniture/two_player_dress.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "game/home/hud/ui_hud.h"
#include "game/home/panels/level_panels.h"
#include "game/home/panels/sounds_manager.h"
#include "game/core/pet/player_change_set.h"
#include "scenes/home_hud.h"
#include "scenes/placeholder_shapes.h"
#include "scenes/placeholder_widgets.h"
#include "scenes/two_pet_dress.h"

namespace {

using eng::Color;
using eng::EventDelegate;
using eng::GameObject;
using placeholder::Label;
using placeholder::RetainedButton;
using placeholder::Sprite;
using Room = PlayerStateManager::Room;
using T = FurnitureType;

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kDialog{0.12f, 0.14f, 0.20f, 0.97f};
constexpr Color kButton{0.55f, 0.45f, 0.75f, 1.0f};
constexpr Color kBuy{0.95f, 0.70f, 0.20f, 1.0f};
constexpr Color kOk{0.30f, 0.65f, 0.35f, 1.0f};
constexpr Color kClose{0.55f, 0.30f, 0.30f, 1.0f};

// --- the catalogue -----------------------------------------------------------------------

struct Good {
    const char* name;
    Color color;      // a material item's look
    const char* model;  // a model item's template path (else null)
    int price;
    // Copied to the item as its unlock level; goods meant to be open from the start use 1.
    int level;
    bool chosen;  // the first run's choice
};

// One row of the catalogue: where the category's button goes, which room objects it changes and
// what it offers. BuildCategories turns it into a reaction, a collection and a button.
struct Category {
    int panel;  // UIFurnitureInfo::Panel
    Room room;
    T type;
    const char* caption;
    // Compared with the names of the room roots, so it must stay equal to the name the scene gave
    // that root.
    const char* roomObject;              // the room's root
    // Paths from the room's root, with a slash between parent and child. They have to follow the
    // names used by the room builders, since a path that finds nothing is skipped without a
    // message.
    std::vector<const char*> targets;    // objects under it that show the category
    std::vector<Good> goods;
    // Marks the yard's theme category: it sets is_outdoor on the reaction and gives it the
    // Christmas decoration.
    bool yardThemes = false;
};

// Fills the colour slot of goods that come as a model; MakeItem does not read the colour for
// those.
const Color kWhite(0.95f, 0.95f, 0.95f);

// Order carries meaning here. Rows of one panel get their buttons from left to right in table
// order, and a good's position in its row becomes part of its material name.
std::vector<Category> Catalogue() {
    using P = UIFurnitureInfo::Panel;
    // In the living room, kitchen and bedrooms the chosen good repeats the colour the room builder
    // gives the category's first target: Blue Sofa is 0.35, 0.5, 0.75, just like the Sofa cube.
    // Change both together, or the room's first look and its chosen item drift apart.
    return {
        {P::kLivingRoom, Room::LivingRoom, T::Sofa, "Sofa", "CameraLivingRoom", {"Sofa", "SofaBack"},
         {{"Blue Sofa", Color(0.35f, 0.5f, 0.75f), nullptr, 0, 1, true},
          {"Red Sofa", Color(0.8f, 0.2f, 0.2f), nullptr, 50, 1, false},
          {"Green Sofa", Color(0.3f, 0.7f, 0.3f), nullptr, 120, 2, false},
          {"Gold Sofa", Color(0.95f, 0.8f, 0.2f), nullptr, 300, 4, false}}},
        {P::kLivingRoom, Room::LivingRoom, T::Carpet, "Rug", "CameraLivingRoom", {"Rug"},
         {{"Red Rug", Color(0.75f, 0.3f, 0.3f), nullptr, 0, 1, true},
          {"Blue Rug", Color(0.3f, 0.4f, 0.85f), nullptr, 40, 1, false},
          {"Striped Rug", Color(0.9f, 0.9f, 0.5f), nullptr, 80, 3, false}}},
        {P::kLivingRoom, Room::LivingRoom, T::Wallpaper, "Wall", "CameraLivingRoom", {"BackWall"},
         {{"Cream Wall", Color(0.93f, 0.87f, 0.72f), nullptr, 0, 1, true},
          {"Mint Wall", Color(0.7f, 0.95f, 0.8f), nullptr, 60, 2, false},
          {"Pink Wall", Color(0.98f, 0.75f, 0.85f), nullptr, 60, 3, false}}},
        {P::kKitchen, Room::Kitchenroom, T::IceBox, "Fridge", "CameraKitchen", {"Fridge"},
         {{"White Fridge", Color(0.95f, 0.95f, 0.97f), nullptr, 0, 1, true},
          {"Red Fridge", Color(0.85f, 0.2f, 0.2f), nullptr, 80, 2, false},
          {"Steel Fridge", Color(0.6f, 0.62f, 0.66f), nullptr, 150, 3, false}}},
        {P::kKitchen, Room::Kitchenroom, T::Floor, "Floor", "CameraKitchen", {"Floor"},
         {{"Tile Floor", Color(0.85f, 0.85f, 0.8f), nullptr, 0, 1, true},
          {"Wood Floor", Color(0.6f, 0.42f, 0.25f), nullptr, 70, 2, false}}},
        {P::kBedRoom, Room::BedRoom, T::Bed, "Bed", "CameraBedRoom1", {"Bed/BedLook"},
         {{"White Bed", Color(0.95f, 0.95f, 1.0f), nullptr, 0, 1, true},
          {"Blue Bed", Color(0.4f, 0.55f, 0.95f), nullptr, 90, 2, false},
          {"Star Bed", Color(0.95f, 0.85f, 0.3f), nullptr, 200, 3, false}}},
        {P::kBedRoom, Room::BedRoom, T::Light, "Lamp", "CameraBedRoom1", {"Lamp"},
         {{"Yellow Lamp", Color(0.95f, 0.85f, 0.45f), nullptr, 0, 1, true},
          {"Moon Lamp", Color(0.8f, 0.85f, 1.0f), nullptr, 60, 2, false}}},
        {P::kDressRoom, Room::DressRoom, T::Hat, "Hat", "CameraDressRoom", {"PetPos/Player/HatPoint"},
         {{"Cap", kWhite, "Hat/Cap", 0, 1, false},
          {"Crown", kWhite, "Hat/Crown", 150, 2, false},
          {"Christmas Hat", kWhite, "Hat/Christmas Hat", 100, 3, false}}},
        {P::kDressRoom, Room::DressRoom, T::Glasses, "Glasses", "CameraDressRoom", {"PetPos/Player/GlassesPoint"},
         {{"Round", kWhite, "Glasses/Round", 30, 1, false}, {"Star", kWhite, "Glasses/Star", 80, 2, false}}},
        {P::kDressRoom, Room::DressRoom, T::Skin, "Skin", "CameraDressRoom", {"PetPos/Player/BodyLook"},
         {{"Plain Coat", Color(0.85f, 0.8f, 0.7f), nullptr, 0, 1, true},
          {"Pink Coat", Color(1.0f, 0.7f, 0.8f), nullptr, 100, 2, false},
          {"Blue Coat", Color(0.6f, 0.75f, 1.0f), nullptr, 100, 3, false}}},
        {P::kDressRoom, Room::DressRoom, T::Eye, "Eyes", "CameraDressRoom", {"PetPos/Player/Eyes"},
         {{"Plain Eyes", Color(0.08f, 0.06f, 0.06f), nullptr, 0, 1, true},
          {"Blue Eyes", Color(0.3f, 0.5f, 0.95f), nullptr, 60, 2, false}}},
        {P::kYard, Room::OutDoor, T::DayNight, "Theme", "CameraOutDoor", {"Ground/Grass", "Fence"},
         {{"Summer", Color(0.45f, 0.75f, 0.35f), nullptr, 0, 1, true},
          {"Autumn", Color(0.8f, 0.55f, 0.2f), nullptr, 80, 2, false},
          {"Desert", Color(0.9f, 0.8f, 0.5f), nullptr, 120, 3, false},
          {"Night", Color(0.1f, 0.2f, 0.25f), nullptr, 150, 4, false},
          {"Christmas", Color(0.95f, 0.97f, 1.0f), nullptr, 200, 5, false},
          // the second parts (the fence) of the five themes
          {"Summer Fence", Color(0.85f, 0.75f, 0.6f), nullptr, 0, 1, false},
          {"Autumn Fence", Color(0.55f, 0.3f, 0.15f), nullptr, 0, 2, false},
          {"Desert Fence", Color(0.7f, 0.55f, 0.35f), nullptr, 0, 3, false},
          {"Night Fence", Color(0.3f, 0.3f, 0.4f), nullptr, 0, 4, false},
          {"Christmas Fence", Color(0.85f, 0.15f, 0.15f), nullptr, 0, 5, false}},
         true},
    };
}

// Makes the item for one good. A template path gives a model item; otherwise the item names a
// material built from the caption and the index, so Red Sofa, second in its row, becomes
// "Goods/Sofa/1". The fields common to both kinds are set afterwards through the base pointer.
FurnitureDataPtr MakeItem(const Category& c, const Good& g, int index) {
    FurnitureDataPtr item;
    if (g.model) {
        auto m = std::make_shared<FurnitureModelData>();
        m->furniture_gameobj = g.model;
        item = m;
    } else {
        auto m = std::make_shared<FurnitureMetialData>();
        m->furniture_material = std::string("Goods/") + c.caption + "/" + std::to_string(index);
        // The same name can be asked for more than once: with two pets in the dress room, the
        // coats and eyes go through here once for each pet. The check keeps the first
        // registration.
        if (!eng::Materials::Has(m->furniture_material)) {
            // The factory takes its own copy of the colour, since it can be called after the
            // catalogue that holds the good has been destroyed.
            const Color color = g.color;
            eng::Materials::Register(m->furniture_material, [color] { return eng::Material::Create(color); });
        }
        item = m;
    }
    item->furniture_name = g.name;
    item->furniture_price = g.price;
    item->furniture_unlocklevel = g.level;
    // Hats and glasses have no chosen good in the catalogue, so by this table the pet starts
    // without either.
    item->furniture_is_slelect = g.chosen;
    return item;
}

// --- the panels ----------------------------------------------------------------------------

GameObject* Overlay(const std::string& name, int depth) { return placeholder::Overlay(name, depth, kDim); }

// A panel whose first-frame checks must run while its root starts hidden
// gets its component on an always-active holder beside the root.
GameObject* Controller(GameObject* root) { return GameObject::Create(root->name + " Control"); }

// A message box inside the decoration panel, built hidden. The last argument is the name of the
// method on the panel's component that its OK button calls.
GameObject* Dialog(GameObject* parent, const char* name, const char* text, UIFurnitureInfo* info, const char* close) {
    GameObject* d = Sprite(parent, name, {360, 200}, {0, 40}, kDialog, 30)->gameObject();
    // The offset of -40 undoes the dialog's own 40, which centres the blocker on the panel. Depth
    // 29 lies just under the dialog at 30 but over the browser, whose parts go up to 6, so the
    // browser gets no touches while a dialog is open.
    Sprite(d, "Blocker", {480, 1000}, {0, -40}, kDim, 29)->raycastTarget = true;
    Label(d, "Text", text, {330, 80}, {0, 30}, 24, 31);
    RetainedButton(d, "ButtonClose", "OK", {140, 56}, {0, -55}, kClose, EventDelegate(info, close), 31);
    d->SetActive(false);
    return d;
}

// The component sits on the root, which stays on; what opens and closes is the Panel child given
// as _game_obj. That is why this panel needs no separate controller object, unlike the naming and
// reward panels.
UIFurnitureInfo* BuildDecorationPanel(UIHUD* hud) {
    GameObject* root = placeholder::RetainedRoot("UIFurnitureInfo", 15);
    auto* info = root->AddComponent<UIFurnitureInfo>();
    GameObject* panel = GameObject::Create("Panel", root->transform());
    info->_game_obj = panel;
    GameObject* top = BannerTopAnchor(panel, "TopAnchor");
    RetainedButton(top, "ButtonBack", "Back", {110, 56}, {-170, -37}, kClose, EventDelegate(info, "Buttonback"), 2);
    Label(top, "Title", "Pick a category", {300, 40}, {40, -37}, 22, 2);
    // The rows are pushed in index order because BuildCategories uses a category's panel value
    // directly as the index into this list.
    for (int i = 0; i < UIFurnitureInfo::kPanels; ++i) {
        GameObject* row = GameObject::Create("ScenePanel" + std::to_string(i), panel->transform());
        info->scenebuttonpanel.push_back(row);
    }
    // The browser for the goods of one category. It starts off, so at first the panel shows the
    // category buttons without it.
    GameObject* browser = Sprite(panel, "PanelFurniture", {460, 190}, {0, -190}, kDialog, 3)->gameObject();
    info->panelfurniture = browser;
    RetainedButton(browser, "ButtonLeft", "<", {60, 60}, {-195, 30}, kButton, EventDelegate(info, "ButtonLeft"), 4);
    RetainedButton(browser, "ButtonRight", ">", {60, 60}, {195, 30}, kButton, EventDelegate(info, "ButtonRight"), 4);
    info->label_name = Label(browser, "LabelName", "", {300, 40}, {0, 55}, 26, 4);
    // Kept as a game object rather than as a label: its text is fixed, and it is the whole object
    // that gets shown or hidden.
    info->label_current = Label(browser, "LabelCurrent", "(chosen)", {200, 30}, {0, 22}, 18, 4)->gameObject();
    GameObject* buy = RetainedButton(browser, "ButtonBuy", "", {150, 60}, {-80, -50}, kBuy,
                                     EventDelegate(info, "ButtonBuy"), 4)->gameObject();
    // The button is made with an empty caption, so the label child that RetainedButton creates is
    // looked up here to give it a font size that suits the narrow button.
    if (eng::Transform* caption = buy->transform()->Find("Label"))
        caption->gameObject()->GetComponent<eng::UILabel>()->fontSize = 22;
    // The red strip and its text are children of the Buy button, so they move and disappear with
    // it. Depth 6 draws them over the button's 4.
    GameObject* shortBg = Sprite(buy, "SpriteBg", {150, 8}, {0, -26}, Color(0.9f, 0.2f, 0.2f), 6)->gameObject();
    Label(shortBg, "Text", "too few coins", {150, 18}, {0, -16}, 14, 6);
    info->buttonbuy = buy;
    info->buttonselect = RetainedButton(browser, "ButtonSelect", "Choose", {150, 60}, {80, -50}, kOk,
                                        EventDelegate(info, "ButtonOk"), 4)->gameObject();
    // The lock has the same place as Choose, so one of the two should be on at a time. LabelNum
    // starts blank, to the right of "Locked, Lv", ready for the level number.
    GameObject* lock = Sprite(browser, "ButtonLock", {150, 40}, {80, -50}, Color(0.3f, 0.3f, 0.35f), 4)->gameObject();
    Label(lock, "Caption", "Locked, Lv", {100, 30}, {-20, 0}, 18, 5);
    Label(lock, "LabelNum", "", {40, 30}, {50, 0}, 20, 5);
    info->buttonlock = lock;
    browser->SetActive(false);
    info->panelgoldnotenough = Dialog(panel, "PanelGoldNotEnough", "Not enough coins.", info, "ButtonCloseNotEnoughGold");
    info->panelgoldnotunlock = Dialog(panel, "PanelGoldNotUnlock", "Reach the item's level first.", info,
                                      "ButtonCloseNotUnlock");
    // Just the child is switched off; the root and its component stay active.
    panel->SetActive(false);
    (void)hud;
    return info;
}

// The room objects that show a category's goods.
void FindTargets(const Category& c, GameObject* room, UIHUD* hud, ReplacFurnitureReaction& reaction) {
    // Collects the objects that change their look with the category. Sofa yields two, the seat and
    // the back. Bed yields one in each bedroom, because the same path is tried again under the
    // second one. Without a room nothing is collected at all, not even from the second bedroom.
    for (const char* target : c.targets) {
        if (!room) break;
        if (eng::Transform* t = room->transform()->Find(target)) reaction.replacefurnitureparent.push_back(t->gameObject());
        // the second bedroom shows the same goods
        if (c.room == Room::BedRoom && hud->bedroom_camera2)
            if (eng::Transform* t2 = hud->bedroom_camera2->transform()->Find(target))
                reaction.replacefurnitureparent.push_back(t2->gameObject());
    }
}

// Builds the reaction and its items but leaves the list of target objects empty. The caller fills
// that: FindTargets for the usual case, TwoPetDressBuilder::Add for the second pet.
std::shared_ptr<ReplacFurnitureReaction> MakeCategory(const Category& c, const std::string& addname) {
    auto reaction = std::make_shared<ReplacFurnitureReaction>();
    reaction->room = c.room;
    reaction->currentFurnitureType = c.type;
    reaction->is_outdoor = c.yardThemes;
    for (std::size_t i = 0; i < c.goods.size(); ++i) {
        FurnitureDataPtr item = MakeItem(c, c.goods[i], static_cast<int>(i));
        // Empty for the ordinary goods and the second pet's name for its copies. The two sets
        // share names, prices and materials, so this is the field that tells their items apart.
        item->furniture_addname = addname;
        reaction->furnituredatas.push_back(item);
    }
    return reaction;
}

// The dress categories of the second pet in the two-pet dress room, and the
// selector that hands the category buttons from one pet to the other.
class TwoPetDressBuilder {
public:
    // Without a second pet's anchor in the dress room, dress_ stays null and Add returns at once.
    // The caller can therefore pass in all categories without asking how many pets there are.
    TwoPetDressBuilder(GameObject* dressRoom, GameObject* goods) : room_(dressRoom), goods_(goods) {
        if (!room_ || !room_->transform()->Find(kSecondDressAnchor)) return;
        dress_ = room_->AddComponent<TwoPlayerDress>();
        // The two lists run in parallel: index 0 is the first pet and index 1 the second, in the
        // names as well as in the transforms.
        dress_->PlayerNames = {"Player", kSecondDressPet};
        dress_->PlayerTrans = {room_->transform()->Find("PetPos/Player"),
                               room_->transform()->Find(std::string(kSecondDressAnchor) + "/" + kSecondDressPet)};
    }

    // Gives the second pet its own reaction and collection for a dress category, while both pets
    // share the one category button. Other rooms' categories are ignored.
    void Add(const Category& c, ReactionCollection* first, UIFurnitureButton* button) {
        if (!dress_ || c.room != Room::DressRoom) return;
        auto reaction = MakeCategory(c, kSecondDressPet);
        for (const char* target : c.targets) {
            std::string path = target;
            const std::string own = "PetPos/Player/";
            // Searching backwards from position 0 can match at the start and nowhere else, so this
            // is a prefix test. "PetPos/Player/HatPoint" loses its first 14 characters, and
            // "HatPoint" is put after the second pet's anchor and name.
            if (path.rfind(own, 0) == 0)
                path = std::string(kSecondDressAnchor) + "/" + kSecondDressPet + "/" + path.substr(own.size());
            if (eng::Transform* t = room_->transform()->Find(path)) reaction->replacefurnitureparent.push_back(t->gameObject());
        }
        GameObject* holder = GameObject::Create(std::string("Goods ") + c.caption + " 2", goods_->transform());
        auto* second = holder->AddComponent<ReactionCollection>();
        second->reactions.push_back(reaction);
        // TwoPlayerDress has a separate button field and two collection fields for each dress
        // type. A new dress type needs its own case here, otherwise its second collection is
        // created but not linked to the selector.
        switch (c.type) {
            case T::Hat: Set(dress_->UIFurnitureHat, dress_->HatReaction, dress_->HatReaction2, button, first, second); break;
            case T::Glasses:
                Set(dress_->UIFurnitureGlass, dress_->GlassReaction, dress_->GlassReaction2, button, first, second);
                break;
            case T::Eye: Set(dress_->UIFurnitureEye, dress_->EyeReaction, dress_->EyeReaction2, button, first, second); break;
            case T::Skin: Set(dress_->UIFurnitureSkin, dress_->SkinReaction, dress_->SkinReaction2, button, first, second); break;
            default: break;
        }
    }

private:
    // Takes the three fields by reference and fills them together: the shared button, then the
    // first pet's collection, then the second pet's.
    static void Set(eng::Ptr<UIFurnitureButton>& b, eng::Ptr<ReactionCollection>& r1, eng::Ptr<ReactionCollection>& r2,
                    UIFurnitureButton* button, ReactionCollection* first, ReactionCollection* second) {
        b = button;
        r1 = first;
        r2 = second;
    }
    // Plain pointers are enough, as the builder is a local of BuildCategories and is gone when the
    // scene has been built.
    GameObject* room_;
    GameObject* goods_;
    // Null means that the dress room has one pet; Add tests this before anything else.
    TwoPlayerDress* dress_ = nullptr;
};

// Walks the catalogue once and makes the reaction, collection and button of each category, then
// passes the collection to the parts that need it. The swap may be null, in which case the links
// to the dress room's model swap are left out.
void BuildCategories(UIHUD* hud, UIFurnitureInfo* info, UIUpgrade* upgrade, PlayerChangeSet* swap) {
    GameObject* goods = GameObject::Create("Goods");
    // Rooms that the catalogue can name. The second bedroom is left out because FindTargets adds
    // its objects to those of the first.
    GameObject* rooms[] = {hud->outdoor_camera.get(), hud->livingroom_camera.get(), hud->kitchen_camera.get(),
                           hud->bedroom_camera1.get(), hud->dress_camera.get()};
    // Counts the buttons already placed in each panel's row; the count gives the next button its
    // column.
    std::vector<int> perPanel(UIFurnitureInfo::kPanels, 0);
    TwoPetDressBuilder twoPets(hud->dress_camera.get(), goods);
    for (const Category& c : Catalogue()) {
        auto reaction = MakeCategory(c, "");
        GameObject* room = nullptr;
        for (GameObject* r : rooms)
            if (r && r->name == c.roomObject) room = r;
        FindTargets(c, room, hud, *reaction);
        // The rooms have already been switched off when this runs, hence the argument true, which
        // lets the search include inactive objects.
        if (c.yardThemes && room) reaction->christmas = room->GetComponentInChildren<ChristmasSet>(true);
        // Fallback for a yard without a ChristmasSet component: two simple trees, 3.5 to either
        // side, grouped under one object that starts off and is handed over as the seasonal
        // decoration.
        if (c.yardThemes && room && !reaction->christmas) {
            GameObject* season = GameObject::Create("ChristmasSet", room->transform());
            for (float x : {-3.5f, 3.5f}) {
                placeholder::Shape(season->transform(), eng::PrimitiveType::Cylinder, "TreeTrunk", {x, 0.4f, 6},
                                   {0.3f, 0.4f, 0.3f}, Color(0.4f, 0.25f, 0.1f));
                placeholder::Shape(season->transform(), eng::PrimitiveType::Capsule, "XmasTree", {x, 1.6f, 6},
                                   {1.2f, 1.2f, 1.2f}, Color(0.1f, 0.5f, 0.2f));
            }
            season->SetActive(false);
            reaction->seasonalDecoration = season;
        }
        GameObject* holder = GameObject::Create(std::string("Goods ") + c.caption, goods->transform());
        auto* collection = holder->AddComponent<ReactionCollection>();
        collection->reactions.push_back(reaction);

        GameObject* row = info->scenebuttonpanel[static_cast<std::size_t>(c.panel)].get();
        // Takes the current count as the column and raises it for the next category. Columns are
        // 116 apart from x = -174, so the dress room's fourth button, n = 3, lands at 174. A fifth
        // would be at 290, outside the 480 wide layout.
        const int n = perPanel[static_cast<std::size_t>(c.panel)]++;
        std::string buttonName = std::string("FunitureButton(") + c.caption + ")";
        // The eye category is captioned "Eyes", but its button object gets the singular name; the
        // other buttons use their caption.
        if (c.type == T::Eye) buttonName = "FunitureButton(Eye)";
        // The click handler belongs to a component that lives on this very button, so the button
        // is made with an empty delegate and the real one is added once the component exists.
        eng::UIButton* button = RetainedButton(row, buttonName, c.caption, {104, 56}, {-174.0f + 116.0f * n, -322},
                                               kButton, EventDelegate{}, 5);
        auto* category = button->gameObject()->AddComponent<UIFurnitureButton>();
        category->replacefurniture = collection;
        button->onClick.push_back(EventDelegate(category, "ButtonClick"));
        twoPets.Add(c, collection, category);

        if (swap && c.room == Room::DressRoom) {
            // The model swap repoints these at the rebuilt dress-room pet.
            switch (c.type) {
                case T::Hat: swap->HatReaction = collection; break;
                case T::Glasses: swap->GlassesReaction = collection; break;
                case T::Skin: swap->SkinReaction = collection; break;
                case T::Eye: swap->EyeReaction = collection; break;
                default: break;
            }
        }
        // Sorts the collections by room for the level rewards. The yard's themes fall into the
        // default case and go into none of these lists.
        switch (c.room) {
            case Room::BedRoom: upgrade->_replaceFurniturereaction_bedroom.push_back(collection); break;
            case Room::LivingRoom: upgrade->_replaceFurniturereaction_livingroom.push_back(collection); break;
            case Room::Kitchenroom: upgrade->_replaceFurniturereaction_kitchenroom.push_back(collection); break;
            case Room::DressRoom: upgrade->_replaceFurniturereaction_dressroom.push_back(collection); break;
            default: break;
        }
    }
    // The puppy's bedroom row is the bedroom's.
    using P = UIFurnitureInfo::Panel;
    // Both indexes now refer to one row object, so code that walks the list meets that row twice.
    // No category names kPuppyBedRoom, so no button is lost with the row it replaces.
    info->scenebuttonpanel[P::kPuppyBedRoom] = info->scenebuttonpanel[P::kBedRoom];
}

// Builds the pet's level card and the row of level buttons. The naming and reward panels are made
// later and store their roots in the returned component, so this one has to come first.
UIPanelLevel* BuildLevelPanel(UIHUD* hud) {
    GameObject* root = Overlay("PanelLevel", 16);
    auto* level = root->AddComponent<UIPanelLevel>();
    level->_game_obj = root;
    GameObject* top = Sprite(root, "PanelTop", {440, 160}, {0, 340}, kDialog, 1)->gameObject();
    // Added switched off, so the card does not start moving as soon as the panel opens.
    top->AddComponent<eng::TweenPosition>()->SetEnabled(false);
    level->panel_top = top;
    // An empty object that marks a position: 280, which is 60 below the card's own height of 340.
    GameObject* moveTo = GameObject::Create("PanelTopMove", root->transform());
    moveTo->transform()->SetLocalPosition({0, 280, 0});
    level->panel_top_move = moveTo;
    level->input_text = Label(top, "LabelName", "", {300, 40}, {0, 45}, 28, 2);
    Label(top, "Lv", "Level", {80, 30}, {-120, 0}, 20, 2);
    level->current_level = Label(top, "CurrentLevel", "1", {60, 30}, {-60, 0}, 22, 2);
    level->current_size = Label(top, "CurrentSize", "Baby", {160, 30}, {80, 0}, 22, 2);
    // Handlers are bound by name, so the string must keep the exact spelling that the component
    // uses for its method.
    RetainedButton(top, "ButtonName", "Rename", {130, 44}, {0, -50}, kButton, EventDelegate(level, "ShowMiddlePanle"), 2);
    level->buttonhide = Label(root, "ButtonHide", "Tap Rename again to name your pet", {400, 30}, {0, 178}, 18, 2)->gameObject();
    level->buttonhide->SetActive(false);
    Label(root, "Hint", "Tap a level to see its rewards", {400, 30}, {0, 142}, 18, 2);
    Label(root, "SwipeHint", "Swipe the row for more levels", {400, 30}, {0, -10}, 18, 2);
    // One row of level buttons in a clipped view that the finger drags; the
    // first button starts at the view's left edge.
    constexpr float kCell = 84.0f, kViewWidth = 440.0f;
    Sprite(root, "LevelTrack", {kViewWidth + 8, 96}, {0, 70}, kDialog, 2);
    GameObject* view = GameObject::Create("ScrollView", root->transform());
    view->transform()->SetLocalPosition({0, 70, 0});
    auto* clip = view->AddComponent<eng::UIPanel>();
    // The clipped row needs a panel of its own, and its depth matters: 17 is over the level panel
    // at 16, yet under the naming panel at 18 and the rewards at 19, which open on top of it.
    clip->depth = 17;
    clip->clipping = true;
    clip->baseClipRegion = {0, 0, kViewWidth, 90};
    view->AddComponent<eng::UIScrollView>()->movement = eng::UIScrollView::Movement::Horizontal;
    GameObject* line = GameObject::Create("Grid", view->transform());
    line->AddComponent<eng::UICenterOnChild>();
    level->scrollview = view;
    for (int i = 0; i < 26; ++i) {
        // Centres of the 84 wide cells, counted from the view's left edge: the first is at -220 +
        // 42 = -178 and the last, i = 25, at 1922. About five fit in the 440 wide view; dragging
        // brings in the rest.
        const float x = -kViewWidth / 2 + kCell / 2 + kCell * static_cast<float>(i);
        // Names, captions and the ShowLevel argument count from 1, while buttonlevel counts from
        // 0, so level 5 is found at index 4.
        eng::UIButton* b = RetainedButton(line, "ButtonLevel" + std::to_string(i + 1), std::to_string(i + 1), {72, 72},
                                          {x, 0}, kButton, EventDelegate(level, "ShowLevel", i + 1), 3);
        Sprite(b->gameObject(), "Sprite", {14, 14}, {24, 24}, Color(0.2f, 0.2f, 0.2f), 4);
        level->buttonlevel.push_back(b->gameObject());
    }
    RetainedButton(root, "ButtonClose", "Close", {160, 56}, {0, -360}, kClose, EventDelegate(level, "ClosePanelLevel"), 3);
    root->SetActive(false);
    hud->panellevel = root;
    return level;
}

// Asks for the pet's name. The component lives on the controller object and the hidden root is its
// _game_obj. The HUD and the level panel both get the root, so the dialog can be opened from
// either.
void BuildNamingPanel(UIHUD* hud, UIPanelLevel* level) {
    GameObject* root = Overlay("PanelLoadName", 18);
    auto* naming = Controller(root)->AddComponent<UIPanelLoadName>();
    naming->_game_obj = root;
    Sprite(root, "Dialog", {420, 260}, {0, 40}, kDialog, 1);
    Label(root, "Title", "Name your pet", {360, 40}, {0, 130}, 28, 2);
    eng::UISprite* field = Sprite(root, "Input", {340, 56}, {0, 50}, Color(0.95f, 0.95f, 0.95f), 2);
    // The field is a sprite, so it must take raycasts for a tap to reach the input component on
    // the same object.
    field->raycastTarget = true;
    auto* input = field->gameObject()->AddComponent<eng::UIInput>();
    eng::UILabel* text = Label(field->gameObject(), "Label", "", {320, 44}, {0, 0}, 26, 3);
    // Dark text, because the field behind it is nearly white.
    text->color = Color(0.1f, 0.1f, 0.1f);
    input->label = text;
    input->defaultText = "Tap to type a name";
    // There are two ways to finish: submitting the text calls InputTextEnd, while the OK button
    // below calls SureName.
    input->onSubmit.push_back(EventDelegate(naming, "InputTextEnd"));
    naming->input_text = input;
    RetainedButton(root, "ButtonSure", "OK", {150, 56}, {0, -40}, kOk, EventDelegate(naming, "SureName"), 2);
    root->SetActive(false);
    hud->LoadName = root;
    level->LoadName = root;
}

// Pictures named after the goods' categories and rooms, for the reward rows.
eng::AtlasPtr RewardPictures() {
    eng::AtlasPtr atlas = eng::UIAtlas::Create("LevelRewards");
    struct Picture {
        const char* sprite;
        const char* word;
    };
    // The first string is the picture's name in the atlas and the second the word shown on it. The
    // words can be changed freely, but a changed name no longer matches whoever looks the picture
    // up. Some kinds, such as Window and Table, have no category in the catalogue above.
    static const Picture kinds[] = {
        {"Bed", "Bed"},         {"Bedding", "Bedding"},      {"Carpet", "Carpet"},   {"Decoration", "Decor"},
        {"Floor", "Floor"},     {"IceBox", "Fridge"},        {"Light", "Lamp"},      {"Painting", "Painting"},
        {"Sofa", "Sofa"},       {"Table", "Table"},          {"Television", "TV"},   {"Wallpaper", "Wallpaper"},
        {"Window", "Window"},   {"DayNight", "Day & night"}, {"Dress_Hat", "Hat"},   {"Dress_Eye", "Eyes"},
        {"Dress_Glass", "Glasses"}, {"Dress_Skin", "Coat"},
    };
    for (const Picture& k : kinds) atlas->AddPlaceholder(k.sprite, {0.95f, 0.70f, 0.20f, 1.0f}, k.word, 0.2f);
    // The rooms in the colours of the HUD's room buttons.
    static const Picture rooms[] = {{"OutDoorRoom", "Yard"}, {"LivingRoom", "Living"}, {"KitchenRoom", "Kitchen"},
                                    {"BedRoom", "Bedroom"},  {"DressRoom", "Dressing"}, {"BathRoom", "Bath"}};
    // Paired with the rooms by position, yard first and bath last. A further room needs an entry
    // in both arrays and a higher bound in the loop.
    const glm::vec4 roomColours[] = {{0.45f, 0.70f, 0.35f, 1}, {0.85f, 0.60f, 0.35f, 1}, {0.90f, 0.75f, 0.30f, 1},
                                     {0.45f, 0.45f, 0.80f, 1}, {0.80f, 0.45f, 0.75f, 1}, {0.35f, 0.70f, 0.85f, 1}};
    for (int i = 0; i < 6; ++i) atlas->AddPlaceholder(rooms[i].sprite, roomColours[i], rooms[i].word, 0.2f);
    return atlas;
}

// Builds the reward panel, hidden, with its component on a controller object that stays on. The
// level panel must exist already, as it receives the root just as the HUD does.
UIUpgrade* BuildUpgradePanel(UIHUD* hud, UIPanelLevel* level) {
    const eng::AtlasPtr pictures = RewardPictures();
    GameObject* root = Overlay("PanelUpgrade", 19);
    auto* up = Controller(root)->AddComponent<UIUpgrade>();
    up->_game_obj = root;
    // A dialog of its own over the whole of the level panel it may open from.
    Sprite(root, "Dialog", {460, 820}, {0, 0}, Color(kDialog.r, kDialog.g, kDialog.b, 1.0f), 0);
    Label(root, "Title", "Level rewards", {360, 40}, {0, 330}, 30, 2);
    Label(root, "LvCaption", "Level", {100, 30}, {-90, 280}, 22, 2);
    up->_currentLevel = Label(root, "CurrentLevel", "", {60, 30}, {-20, 280}, 24, 2);
    up->_currentlock = Label(root, "CurrentLock", "", {160, 30}, {90, 280}, 20, 2);
    Label(root, "CoinCaption", "Coins", {100, 30}, {-90, 240}, 22, 2);
    up->_currentLevelReward = Label(root, "CurrentReward", "", {120, 30}, {0, 240}, 24, 2);
    up->BGDown = Sprite(root, "BGDown", {440, 300}, {0, 87}, Color(0.2f, 0.25f, 0.35f), 1);
    Label(root, "Unlocks", "Unlocks:", {200, 30}, {0, 200}, 20, 3);
    // Four reward rows, 80 apart, at heights 150, 70, -10 and -90. Their children have the same
    // names in each row, and just the row object is stored, so code that fills a row reaches the
    // pictures and the text through those names.
    for (int i = 0; i < 4; ++i) {
        GameObject* row = GameObject::Create("Unlocked" + std::to_string(i), root->transform());
        row->transform()->SetLocalPosition({0, 150.0f - 80.0f * static_cast<float>(i), 0});
        Sprite(row, "SpriteIcon", {86, 56}, {-160, 0}, Color::white, 3)->atlas = pictures;
        Sprite(row, "ButtonScene", {86, 56}, {-66, 0}, Color::white, 3)->atlas = pictures;
        Label(row, "Label", "", {240, 40}, {100, 0}, 18, 4);
        up->unlocked.push_back(row);
    }
    RetainedButton(root, "ButtonClose", "Close", {160, 56}, {0, -360}, kClose, EventDelegate(up, "ButtonClose"), 3);
    // The audio source is on the controller and not on the root, so hiding the panel does not
    // switch it off.
    auto* source = up->gameObject()->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    up->_audiosource = source;
    up->_audioclip = eng::AudioClips::Load("home/level_up");
    root->SetActive(false);
    hud->UpGrade = root;
    level->UpGrade = root;
    return up;
}

}  // namespace

// Expects the HUD's room cameras to be set, because the categories search those rooms for their
// objects. The level panel comes before the naming and reward panels, which write to it. The
// categories come last, since they fill the browser's rows and the reward panel's lists.
void BuildHomeGoods(UIHUD* hud, PlayerChangeSet* swap) {
    GameObject* sounds = GameObject::Create("SoundsManager");
    auto* manager = sounds->AddComponent<SoundsManager>();
    auto* source = sounds->AddComponent<eng::AudioSource>();
    source->SetPlayOnAwake(false);
    manager->AudioSet = source;
    manager->ClickButton = eng::AudioClips::Load("home/click");
    manager->BuyFood = eng::AudioClips::Load("home/buy");

    UIFurnitureInfo* info = BuildDecorationPanel(hud);
    UIPanelLevel* level = BuildLevelPanel(hud);
    BuildNamingPanel(hud, level);
    UIUpgrade* upgrade = BuildUpgradePanel(hud, level);
    BuildCategories(hud, info, upgrade, swap);
}
