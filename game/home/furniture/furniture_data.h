// The home's goods: furniture, wall and floor looks, the yard's themes and
// the pet's dress. A FurnitureData is one item; a ReplacFurnitureReaction is
// one category of a room with the scene objects that show it, and swaps their
// material or model to an item.
//
// Each item keeps three saved flags (1/0), R being the room word:
//   R + name + addname + "IsFirst"   its flags were initialised
//   R + name + addname + "IsSelect"  it is the chosen one of its category
//   R + name + "IsBuy"               bought (two pets' items of one name share it)
// Choosing a dress item also writes "PlayerHat", "PlayerEye",
// "PlayerGlasses" or "PlayerSkin" + addname (its resource path) and, for a
// skin, "PlayerSkinName".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ptr.h"
#include "game/core/state/player_state_manager.h"
#include "game/home/furniture/reaction.h"

namespace eng {
class GameObject;
}

enum class FurnitureType : int {
    Bed = 0, Bedding, Carpet, Decoration, Floor, IceBox, Light, Painting, Sofa, Table, Television,
    Wallpaper, Window, DayNight, Hat, Eye, Glasses, Skin,
};

class FurnitureData {
public:
    using Room = PlayerStateManager::Room;
    virtual ~FurnitureData() = default;

    std::string furniture_name;
    std::string furniture_addname;
    bool furniture_is_unlock = false;
    bool furniture_is_buy = false;
    bool furniture_is_mark = false;
    bool furniture_is_slelect = false;  // the asset's value: the first-run default
    int furniture_price = 100;
    int furniture_unlocklevel = 0;
    Room room = Room::OutDoor;
    FurnitureType type = FurnitureType::Bed;
    static constexpr const char* s_isfirst = "IsFirst";
    static constexpr const char* s_isselect = "IsSelect";
    static constexpr const char* s_isbuy = "IsBuy";

    // A model (created from furniture_gameobj) or a material.
    virtual bool IsModel() const = 0;
    // The resource path the item shows and the dress keys hold.
    virtual const std::string& ResourcePath() const = 0;

    void Init(Room _room, FurnitureType _type);
    // Reloads the saved flags; the first time, saves the asset's defaults.
    void SpecificInit();
    std::string SaveName() const;
    const std::string& GetFurnitureName() const { return furniture_name; }
    bool GetFurnitreIsUnlock() const { return furniture_is_unlock; }
    bool GetFurnitreIsSelect();
    void SetFurnitreIsSelect(bool _is_select);
    bool GetFurnitreIsBuy();
    void SetFurntureIsBuy();
    int GetFurnitrePrice() const { return furniture_price; }
    // Dress items: writes the dress keys for the chosen path.
    void SetFurnitreState(const std::string& fur_name);

    std::string KeyFirst() const;
    std::string KeySelect() const;
    std::string KeyBuy() const;
};

class FurnitureModelData : public FurnitureData {
public:
    std::string furniture_gameobj;
    bool IsModel() const override { return true; }
    const std::string& ResourcePath() const override { return furniture_gameobj; }
};

class FurnitureMetialData : public FurnitureData {
public:
    std::string furniture_material;
    bool IsModel() const override { return false; }
    const std::string& ResourcePath() const override { return furniture_material; }
};

using FurnitureDataPtr = std::shared_ptr<FurnitureData>;

class ChristmasSet;

class ReplacFurnitureReaction : public Reaction {
public:
    using Room = PlayerStateManager::Room;

    Room room = Room::OutDoor;
    std::vector<eng::Ptr<eng::GameObject>> replacefurnitureparent;
    FurnitureType currentFurnitureType = FurnitureType::Bed;
    std::string AddHat;
    std::string AddGlasses;
    std::vector<FurnitureDataPtr> furnituredatas;
    // The yard's themes: item i and item i + 5 are the two parts of theme i.
    bool is_outdoor = false;
    // The yard's seasonal decoration, switched on by theme 4 (may be empty).
    eng::Ptr<eng::GameObject> seasonalDecoration;
    // The yard's Christmas dressing, on with theme 4 and off with any other (may be empty).
    eng::Ptr<ChristmasSet> christmas;

    static constexpr int kYardThemes = 5;
    static constexpr int kSeasonalTheme = 4;

    void SpecificInit() override;
    // A category button was pressed: the decoration panel browses this category.
    void ImmediateReaction() override;

    // Items the panel offers: all, but only the first half of the yard's themes.
    int OfferedCount() const;
    FurnitureData* Item(int index) const;
    void ShowSelecttagObj();
    // Shows item t in the room (a preview, or the chosen item).
    void ShowCurrentTagObj(int _current_tag);
    // Chooses item t: the dress keys and every item's selected flag.
    void SelectCurrentTag(int _current_tag);

    enum class BuyResult { Bought, Locked, TooFewCoins, NoItem };
    // Pays for item t, saves it bought and chosen: all in one saved set.
    BuyResult BuyCurrentTag(int _current_tag);

    static std::string GetFurntureTypeName(int type);
    // Takes the shown model off its holder.
    void ClearModels();
    static std::string GetFurntureSceneName(int room);
};

using ReplacFurnitureReactionPtr = std::shared_ptr<ReplacFurnitureReaction>;
