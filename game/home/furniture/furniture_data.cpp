/*
 * Stores what the player owns and has chosen, and puts the chosen item on view. FurnitureData
 * keeps the saved flags of one item under keys built from its room and name;
 * ReplacFurnitureReaction holds a list of such items and paints materials or creates models on its
 * parent objects. SpecificInit has to run first, as it loads the flags that ShowSelecttagObj
 * reads. After that ShowCurrentTagObj changes the view, SelectCurrentTag saves a choice, and
 * BuyCurrentTag checks level and coins before it does the same.
 */
#include "game/home/furniture/furniture_data.h"
#include "game/home/yard/christmas_set.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/materials.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/build_settings.h"
#include "game/core/state/player_prefs_key.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "game/home/panels/breed_swap.h"

namespace {

bool SavedOn(const std::string& key) { return eng::Prefs::GetInt(key, 0) == 1; }

void SetSlot(eng::Renderer* r, std::size_t slot, const eng::MaterialPtr& m) {
    // Works on a copy of the list and hands the whole list back, so the other slots keep their
    // materials. A slot the renderer does not have falls back to 0, and an empty list gets one
    // slot first.
    auto materials = r->sharedMaterials();
    if (materials.empty()) materials.resize(1);
    if (slot >= materials.size()) slot = 0;
    materials[slot] = m;
    r->SetSharedMaterials(std::move(materials));
}

eng::Renderer* RendererOf(const eng::Ptr<eng::GameObject>& go) {
    return go ? go->GetComponent<eng::Renderer>() : nullptr;
}

}  // namespace

// --- FurnitureData -----------------------------------------------------------------------

std::string FurnitureData::SaveName() const {
    // These words are the start of every saved key, so changing one makes the flags stored under
    // it unreachable. Rooms not listed share an empty prefix.
    switch (room) {
        case Room::OutDoor: return "OutDoor";
        case Room::LivingRoom: return "LivingRoom";
        case Room::Kitchenroom: return "Kitchenroom";
        case Room::BedRoom: return "BedRoom";
        case Room::DressRoom: return "DressRoom";
        default: return "";
    }
}

std::string FurnitureData::KeyFirst() const { return SaveName() + furniture_name + furniture_addname + s_isfirst; }
std::string FurnitureData::KeySelect() const { return SaveName() + furniture_name + furniture_addname + s_isselect; }
// Leaves out furniture_addname, unlike the two keys above. Items that differ only in that suffix
// are bought together but chosen separately: a Cap with suffix _A and one with _B share the bought
// flag and have two selected flags.
std::string FurnitureData::KeyBuy() const { return SaveName() + furniture_name + s_isbuy; }

void FurnitureData::Init(Room _room, FurnitureType _type) {
    // The room must be set before SpecificInit, since every key begins with its name.
    room = _room;
    type = _type;
    SpecificInit();
}

void FurnitureData::SpecificInit() {
    PlayerPrefsKey::SavedSet set;  // the first run's three flags land together
    // On the first run the selected value from the build data is written out, and an item chosen
    // by default also counts as bought. On later runs the saved flag replaces the build value.
    if (eng::Prefs::GetInt(KeyFirst(), 0) != 0) {
        furniture_is_slelect = SavedOn(KeySelect());
    } else {
        eng::Prefs::SetInt(KeyFirst(), 1);
        eng::Prefs::SetInt(KeySelect(), furniture_is_slelect ? 1 : 0);
        if (furniture_is_slelect) SetFurntureIsBuy();
    }
    furniture_is_buy = SavedOn(KeyBuy());
    furniture_is_unlock = PlayerPrefsKey::GetGameCurrentLevelData() >= furniture_unlocklevel;
    // A free item becomes owned once its level is reached: with price 0 and unlock level 3 nothing
    // happens at level 2, and the first init at level 3 marks it bought.
    if (furniture_is_unlock && furniture_price <= 0 && !furniture_is_buy) SetFurntureIsBuy();
    set.Commit();
}

// Reads the saved flag again and refreshes the cached field, so a change made through another
// object with the same key is seen.
bool FurnitureData::GetFurnitreIsSelect() { return furniture_is_slelect = SavedOn(KeySelect()); }

void FurnitureData::SetFurnitreIsSelect(bool _is_select) {
    eng::Prefs::SetInt(KeySelect(), _is_select ? 1 : 0);
    furniture_is_slelect = _is_select;
}

bool FurnitureData::GetFurnitreIsBuy() { return furniture_is_buy = SavedOn(KeyBuy()); }

void FurnitureData::SetFurntureIsBuy() {
    eng::Prefs::SetInt(KeyBuy(), 1);
    furniture_is_buy = true;
}

void FurnitureData::SetFurnitreState(const std::string& fur_name) {
    // Only dress items save what the pet wears; for the other rooms the selected flag alone
    // carries the choice.
    if (room != Room::DressRoom) return;
    switch (type) {
        case FurnitureType::Hat: eng::Prefs::SetString("PlayerHat" + furniture_addname, fur_name); break;
        case FurnitureType::Eye: eng::Prefs::SetString("PlayerEye" + furniture_addname, fur_name); break;
        case FurnitureType::Glasses: eng::Prefs::SetString("PlayerGlasses" + furniture_addname, fur_name); break;
        case FurnitureType::Skin:
            eng::Prefs::SetString("PlayerSkin" + furniture_addname, fur_name);
            // A skin is saved twice, as a path under the suffixed key and as a bare name under a
            // key common to all skins.
            eng::Prefs::SetString("PlayerSkinName", furniture_name);
            if (BuildSettings::Current().SkinItemsAreBreeds) BreedSwap::ChangePlayerDogAll(furniture_name, fur_name);
            break;
        default: break;
    }
}

// --- ReplacFurnitureReaction -------------------------------------------------------------

int ReplacFurnitureReaction::OfferedCount() const {
    // The yard list holds the first parts of all themes and then the second parts in the same
    // order, so only the first kYardThemes entries are offered.
    const int n = static_cast<int>(furnituredatas.size());
    return is_outdoor ? std::min(n, kYardThemes) : n;
}

// Gives null both for an index outside the list and for an empty entry, so callers need one test.
FurnitureData* ReplacFurnitureReaction::Item(int index) const {
    if (index < 0 || index >= static_cast<int>(furnituredatas.size())) return nullptr;
    return furnituredatas[static_cast<std::size_t>(index)].get();
}

namespace {
// Only the first reaction of a collection is looked at; an empty collection or another kind of
// reaction gives null, and the setters below then do nothing.
ReplacFurnitureReaction* GoodsOf(const ReactionCollection& c) {
    return c.reactions.empty() ? nullptr : dynamic_cast<ReplacFurnitureReaction*>(c.reactions.front().get());
}
}  // namespace

void ReactionCollection::SetDressHolder(eng::GameObject* holder) {
    ReplacFurnitureReaction* goods = GoodsOf(*this);
    if (!goods || !holder) return;
    // Only the first parent is replaced, as that is where models are created; any others stay.
    if (goods->replacefurnitureparent.empty()) goods->replacefurnitureparent.emplace_back(holder);
    else goods->replacefurnitureparent.front() = holder;
}

void ReactionCollection::SetAddHat(const std::string& suffix) {
    if (ReplacFurnitureReaction* goods = GoodsOf(*this)) goods->AddHat = suffix;
}

void ReactionCollection::SetAddGlasses(const std::string& suffix) {
    if (ReplacFurnitureReaction* goods = GoodsOf(*this)) goods->AddGlasses = suffix;
}

void ReplacFurnitureReaction::SpecificInit() {
    // A short list is only logged. Setup goes on, and a theme whose second part is absent has just
    // its first part painted.
    if (is_outdoor && furnituredatas.size() < 2 * kYardThemes)
        eng::Log::Error("ReplacFurnitureReaction: the yard's theme list has " + std::to_string(furnituredatas.size()) +
                        " items, not " + std::to_string(2 * kYardThemes));
    // Every item loads its flags before anything is shown, because the choice is read from them.
    for (auto& item : furnituredatas)
        if (item) item->Init(room, currentFurnitureType);
    ShowSelecttagObj();
}

void ReplacFurnitureReaction::ImmediateReaction() {
    if (UIFurnitureInfo* panel = UIFurnitureInfo::instance.get()) panel->ShowFurnitureInfo(this);
}

void ReplacFurnitureReaction::ShowSelecttagObj() {
    // A yard theme's second part shows with its first; only the first parts are chosen.
    bool shown = false;
    for (int i = 0; i < OfferedCount(); ++i)
        if (furnituredatas[static_cast<std::size_t>(i)] && furnituredatas[static_cast<std::size_t>(i)]->furniture_is_slelect) {
            ShowCurrentTagObj(i);
            shown = true;
        }
    // Nothing chosen (no hat yet): a previewed model must not stay on.
    if (!shown && !is_outdoor && Item(0) && Item(0)->IsModel()) ClearModels();
}

void ReplacFurnitureReaction::ClearModels() {
    if (replacefurnitureparent.empty() || !replacefurnitureparent[0]) return;
    eng::Transform* parent = replacefurnitureparent[0]->transform();
    // The children are copied first, since the loop acts on the very objects the parent lists.
    // Inactive children are left where they are.
    for (eng::Transform* child : std::vector<eng::Transform*>(parent->children()))
        if (child->gameObject()->activeSelf()) {
            child->gameObject()->SetActive(false);  // gone from view this frame, destroyed at its end
            eng::Destroy(child->gameObject());
        }
}

// Changes only the view and writes no selected or bought flag, so it serves for previews as well
// as for the saved choice.
void ReplacFurnitureReaction::ShowCurrentTagObj(int t) {
    FurnitureData* item = Item(t);
    if (!item) {
        eng::Log::Warning("ReplacFurnitureReaction: no item " + std::to_string(t) + " to show");
        return;
    }
    if (is_outdoor) {
        auto paint = [&](FurnitureData* part, std::size_t slot) {
            if (!part || part->IsModel() || slot >= replacefurnitureparent.size()) return;
            eng::MaterialPtr m = eng::Materials::Load(part->ResourcePath());
            if (eng::Renderer* r = RendererOf(replacefurnitureparent[slot]); r && m) r->SetSharedMaterial(m);
        };
        // Theme t paints the first parent with item t and the second with item t + kYardThemes. A
        // material that fails to load leaves the old one on.
        paint(item, 0);
        paint(Item(t + kYardThemes), 1);
        if (seasonalDecoration) seasonalDecoration->SetActive(t == kSeasonalTheme);
        if (christmas) christmas->ChangeState(t == kSeasonalTheme);
        return;
    }
    const bool dress = room == Room::DressRoom;
    if (!item->IsModel()) {
        const std::string& path = item->ResourcePath();
        if (dress && currentFurnitureType == FurnitureType::Eye) {
            eng::MaterialPtr m = eng::Materials::Load(path);
            if (!replacefurnitureparent.empty())
                if (eng::Renderer* r = RendererOf(replacefurnitureparent[0]))
                    SetSlot(r, r->sharedMaterials().size() > 1 ? 1 : 0, m);
            if (replacefurnitureparent.size() > 1)
                if (eng::Renderer* r = RendererOf(replacefurnitureparent[1])) r->SetSharedMaterial(m);
            return;
        }
        if (dress && currentFurnitureType == FurnitureType::Skin) {
            if (BuildSettings::Current().SkinItemsAreBreeds) {
                // The last argument is true only for a marked item the player has not reached, for
                // example unlock level 5 at level 2.
                const bool below = PlayerPrefsKey::GetGameCurrentLevelData() < item->furniture_unlocklevel;
                BreedSwap::ChangePlayerDogDresss(item->furniture_name, path, below && item->furniture_is_mark);
                return;
            }
            eng::MaterialPtr m = eng::Materials::Load(path);
            for (auto& go : replacefurnitureparent)
                if (eng::Renderer* r = RendererOf(go)) SetSlot(r, 0, m);
            return;
        }
        if (dress) return;
        eng::MaterialPtr m = eng::Materials::Load(path);
        for (auto& go : replacefurnitureparent)
            if (eng::Renderer* r = RendererOf(go)) r->SetSharedMaterial(m);
        return;
    }
    if (replacefurnitureparent.empty() || !replacefurnitureparent[0]) return;
    eng::Transform* parent = replacefurnitureparent[0]->transform();
    // Has to come before the new model is created, or it would be cleared along with the old one.
    ClearModels();
    std::string path = item->ResourcePath();
    // The suffix is added to this local path only. SelectCurrentTag saves the plain path, so one
    // saved choice serves pets with different suffixes.
    if (currentFurnitureType == FurnitureType::Hat && !AddHat.empty()) path += AddHat;
    else if (currentFurnitureType == FurnitureType::Glasses && !AddGlasses.empty()) path += AddGlasses;
    eng::GameObject* model = eng::Instantiate(path, parent);
    if (!model) return;  // no template at that path (logged)
    model->SetActive(true);
    // Dress models are set to sit exactly on their holder; models in other rooms keep the pose
    // they were created with.
    if (dress) {
        model->transform()->SetLocalPosition(glm::vec3(0));
        model->transform()->SetLocalScale(glm::vec3(1));
        model->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

void ReplacFurnitureReaction::SelectCurrentTag(int t) {
    FurnitureData* chosen = Item(t);
    if (!chosen) {
        eng::Log::Warning("ReplacFurnitureReaction: no item " + std::to_string(t) + " to choose");
        return;
    }
    PlayerPrefsKey::SavedSet set;  // the dress key and every selected flag: one choice
    chosen->SetFurnitreState(chosen->ResourcePath());
    // Writes the flag of each offered item, true for the chosen one and false for the rest, which
    // leaves a single choice among them.
    for (int i = 0; i < OfferedCount(); ++i)
        if (FurnitureData* item = Item(i)) item->SetFurnitreIsSelect(item == chosen);
    set.Commit();
}

ReplacFurnitureReaction::BuyResult ReplacFurnitureReaction::BuyCurrentTag(int t) {
    FurnitureData* item = Item(t);
    if (!item) return BuyResult::NoItem;
    // Tests the value worked out in SpecificInit, so a level gained since then counts only after
    // another init.
    if (!item->furniture_is_unlock) return BuyResult::Locked;
    // Having exactly the price is enough: 80 coins buy an item for 80 and leave none.
    if (PlayerPrefsKey::GetGameCoins() < item->furniture_price) return BuyResult::TooFewCoins;
    PlayerPrefsKey::SavedSet set;  // coins, the bought flag and the choice
    item->SetFurntureIsBuy();
    PlayerPrefsKey::AddGameCoins(-item->furniture_price);
    SelectCurrentTag(t);
    set.Commit();
    return BuyResult::Bought;
}

std::string ReplacFurnitureReaction::GetFurntureTypeName(int type) {
    static const char* const names[] = {"Bed",       "Bedding",    "Carpet",    "Decoration", "Floor",
                                        "IceBox",    "Light",      "Painting",  "Sofa",       "Table",
                                        "Television", "Wallpaper", "Window",    "DayNight",   "Dress_Hat",
                                        "Dress_Eye", "Dress_Glass", "Dress_Skin"};
    // The position in the table is the type number: 0 gives Bed, 14 gives Dress_Hat, and 18 is
    // past the end and gives an empty text.
    if (type < 0 || type >= static_cast<int>(std::size(names))) return "";
    return names[type];
}

std::string ReplacFurnitureReaction::GetFurntureSceneName(int room) {
    // Not the same words as SaveName, which has OutDoor and Kitchenroom for the first and third;
    // the two must not be swapped when building keys.
    static const char* const names[] = {"OutDoorRoom", "LivingRoom", "KitchenRoom",
                                        "BedRoom",     "DressRoom",  "BathRoom"};
    if (room < 0 || room >= static_cast<int>(std::size(names))) return "";
    return names[room];
}
