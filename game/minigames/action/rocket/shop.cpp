/*
 * Sells and equips the rocket's upgrades and keeps the shop's display in step with them. Both
 * kinds of entry, the fixed buttons and the tabs, end in BuyOrEquip, which reads the Inventory,
 * charges the Economy, updates PlayerEquip and then signals the ShipUpdater. Entries do not wait
 * for a reply: they look up ownership and equipment again while updating. The display ship is
 * replaced after a short delay, and its parts decide at their start whether to show. Equipment
 * must therefore be changed before the ship is rebuilt.
 */
#include "game/minigames/action/rocket/shop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/data/float_text.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "game/minigames/action/rocket/economy.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "game/minigames/action/rocket/kept_instance.h"

namespace Rocket {

PG_METHODS(ShipUpdater) {
    PG_METHOD(ShipUpdater, Change);
    PG_METHOD(ShipUpdater, Equip);
}
PG_METHODS(PurchaseItem) {
    PG_METHOD(PurchaseItem, OnPurchase);
}
PG_METHODS(ShopButton) {
    PG_METHOD(ShopButton, OnButtonClick);
}
PG_METHODS(KVShopTabFiller) {
    PG_METHOD(KVShopTabFiller, OnItemPurchase);
}

// --- Inventory -------------------------------------------------------------------

eng::Ptr<Inventory> Inventory::instance;
namespace {
// The constant is there for its initialiser, which registers the reset while statics are set up.
const bool g_resetInventory = eng::RegisterRunStaticReset([] { Inventory::instance.reset(); });
}

Inventory& Inventory::Instance() { return KeptInstance(instance, kObjectName, kInventoryKey); }

void Inventory::OnCreate() { ClaimInstance(instance, this); }

void Inventory::OnDestroy() {
    // A second Inventory that is destroyed must not clear the pointer to the one in use.
    if (instance.get() == this) instance.reset();
}

// Adds to an existing entry so that each name is stored once; GetItemCount stops at the first
// match and would miss a second. The whole list is saved after each change.
void Inventory::AddItem(const std::string& name, float amount) {
    auto it = std::find_if(data.begin(), data.end(), [&](const InventoryEntry& e) { return e.name == name; });
    if (it != data.end()) it->amount += amount;
    else data.push_back({name, amount});
    GameSerializer::Instance().SaveElement(data, kInventoryKey);
}

int Inventory::GetItemCount(const std::string& itemID) const {
    for (const InventoryEntry& e : data) {
        if (e.name != itemID) continue;
        // Infinity counts as one unit; negative infinity and NaN count as none, since NaN > 0 is
        // false.
        if (!std::isfinite(e.amount)) return e.amount > 0 ? 1 : 0;
        // Clamped first because converting a float outside the int range is undefined. 2.9 gives 2
        // and -0.5 gives 0.
        return static_cast<int>(std::clamp(e.amount, -1e9f, 1e9f));  // cut toward zero
    }
    return 0;
}

// --- products and purchases ------------------------------------------------------

const ProductItem* ProductDatabase::GetItem(int itemID) const {
    for (const ProductItem& p : items)
        if (p.itemID == itemID) return &p;
    return nullptr;
}

// An owned equippable product is only switched on, free of charge. An owned product that cannot be
// equipped goes on to the purchase and adds to its count. heightNeeded is not looked at here; the
// entries check it before they call.
bool BuyOrEquip(const ProductItem& product, ShipUpdater* display) {
    eng::Log::Info(" " + product.name + " " + product.packName);
    PlayerEquip& equip = PlayerEquip::Instance();
    const int owned = Inventory::Instance().GetItemCount(product.nameID);
    if (owned > 0 && product.isEquippable) {
        // Already in use: nothing is written and the display ship is not rebuilt.
        if (equip.IsEquipped(product.nameID)) return true;
        eng::StoreTransaction set;
        equip.Equip(product.nameID);
        // The rivals are taken off after the product is put on, so a product's `unequips` must not
        // contain its own nameID.
        for (const std::string& other : product.unequips) equip.UnEquip(other);
        set.Commit();
        if (display) display->Equip();
        return true;
    }
    Economy& money = Economy::Instance();
    // An exact balance is enough: 50 FM buys a product priced 50, while 49 opens the screen and
    // changes nothing.
    if (money.GetFM() < static_cast<float>(product.price)) {
        ShowScreen("NoCoins", true);
        return false;
    }
    money.AddFM(-static_cast<float>(product.price));
    {
        eng::StoreTransaction set;
        // The new item, its equipping and the removal of its rivals are committed as one set, so a
        // bought upgrade is in use at once.
        Inventory::Instance().AddItem(product.nameID, static_cast<float>(product.amount));
        equip.Equip(product.nameID);
        for (const std::string& other : product.unequips) equip.UnEquip(other);
        set.Commit();
    }
    // Told last, because the rebuilt ship reads PlayerEquip.
    if (display) display->Change();
    return true;
}

// Resolves the id through the "Database" object. An unknown id is logged and nothing is bought; a
// missing display ship does not stop the purchase.
void PurchaseItem::OnPurchase(int productID) {
    eng::Log::Info("Purchasing item: " + eng::IntText(productID));
    eng::GameObject* db = eng::GameObject::Find(ProductDatabase::kObjectName);
    const ProductDatabase* table = db ? db->GetComponent<ProductDatabase>() : nullptr;
    const ProductItem* product = table ? table->GetItem(productID) : nullptr;
    if (!product) {
        eng::Log::Warning("Purchasing item: no product " + eng::IntText(productID) + " in the table");
        return;
    }
    eng::GameObject* ship = eng::GameObject::Find(ShipUpdater::kObjectName);
    BuyOrEquip(*product, ship ? ship->GetComponent<ShipUpdater>() : nullptr);
}

void PurchaseManager::PurchaseItem(const ProductItem& product) {
    eng::Log::Info("Purchasing item: " + product.nameID);
    BuyOrEquip(product, eng::FindObjectOfType<ShipUpdater>());
}

// --- fixed entries -------------------------------------------------------------------

std::string FormatAmount(const std::string& format, int amount) {
    std::string out = format;
    const std::string n = eng::IntText(amount);
    // The search resumes behind the inserted number. "+{0} gas, {0} max" with 50 becomes "+50 gas,
    // 50 max".
    for (std::size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + n.size()))
        out.replace(at, 3, n);
    return out;
}

float BestHeight() {
    const auto best = GameSerializer::Instance().GetElement<Score>(kLastScoreKey);
    return best ? best->amount : 0.0f;
}

namespace {

// Null when the child or its part is missing, which lets an entry leave out pieces of the layout.
template <class T>
T* ChildPart(eng::Component& c, const char* name) {
    eng::Transform* t = c.transform()->Find(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(eng::Component& c, const char* child, const std::string& text) {
    if (auto* t = ChildPart<eng::Text>(c, child)) t->text = text;
}

void SetButton(eng::Component& c, bool enabled) {
    if (auto* b = ChildPart<eng::Button>(c, "BuyButton")) b->interactable = enabled;
}

}  // namespace

void ShopButton::OnStart() { Refresh(); }

// The steps build on each other: ownership sets the price and button first, then the height check
// has the last word on the button of an equippable product. `item` points into the product table
// and is looked up anew on each call.
void ShopButton::Refresh() {
    best = BestHeight();
    eng::GameObject* db = eng::GameObject::Find(ProductDatabase::kObjectName);
    const ProductDatabase* table = db ? db->GetComponent<ProductDatabase>() : nullptr;
    item = table ? table->GetItem(productID) : nullptr;
    if (!item) {
        eng::Log::Warning("ShopButton: no product " + eng::IntText(productID) + " in the table");
        SetButton(*this, false);
        return;
    }
    SetText(*this, "ItemName", FormatAmount(item->name, item->amount));
    SetText(*this, "Description", FormatAmount(item->description, item->amount));
    if (auto* picture = ChildPart<eng::Image>(*this, "ItemImage")) picture->color = item->sprite;
    const bool owned = Inventory::Instance().GetItemCount(item->nameID) > 0;
    if (!owned) {
        SetButton(*this, true);
        SetText(*this, "Price", eng::IntText(item->price));
    } else {
        SetText(*this, "Price", "Equip");
        // Final only for an owned product that cannot be equipped; for the others the height check
        // below sets the button again, so that it can serve for equipping.
        SetButton(*this, false);
        if (auto* coin = ChildPart<eng::CanvasGroup>(*this, "CoinIcon")) coin->alpha = 0.0f;
    }
    if (!item->isEquippable) return;
    eng::Transform* lock = transform()->Find("Lock");
    // The best height must be above the limit: with 100 needed, 100 stays locked and 100.5 opens.
    if (best <= item->heightNeeded) {
        if (lock) lock->gameObject()->SetActive(true);
        SetText(*this, "LockText", "Reach" + eng::FloatText(item->heightNeeded));
        SetButton(*this, false);
    } else {
        if (lock) lock->gameObject()->SetActive(false);
        SetText(*this, "LockText", "");
        SetButton(*this, true);
    }
}

// Checked every frame, so that equipping a rival in another entry changes this label without a
// Refresh. productName has to carry the product's nameID, the id that BuyOrEquip equips.
void ShopButton::OnUpdate() {
    if (!item || !item->isEquippable) return;
    if (PlayerEquip::Instance().IsEquipped(productName)) SetText(*this, "Price", "In Use");
    else if (Inventory::Instance().GetItemCount(item->nameID) > 0) SetText(*this, "Price", "Equip");
}

void ShopButton::OnButtonClick() {
    if (auto* purchase = GetComponent<PurchaseItem>()) purchase->OnPurchase(productID);
}

// --- tabs ---------------------------------------------------------------------------

namespace {
float BackgroundWidth(eng::GameObject* tab) {
    eng::Transform* bg = tab ? tab->transform()->Find("Background") : nullptr;
    auto* rt = bg ? bg->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
    // A tab without a "Background" counts as width 0 and takes no room in the row.
    return rt ? rt->sizeDelta.x : 0.0f;
}
}  // namespace

// With three tabs of width 200 the centres are at 250, 350 and 450, `sum` ends at 300, the
// container becomes 700 wide and is shifted to -200. The last tab's width serves for the margins,
// so the tabs should be equally wide.
void KVShopScrollFiller::OnStart() {
    const ProductDatabase* table = eng::FindObjectOfType<ProductDatabase>();
    if (!table || !container || tabTemplate.empty()) return;
    float sum = 0.0f, width = 0.0f;
    for (const ProductItem& p : table->items) {
        eng::GameObject* tab = eng::Instantiate(tabTemplate, container->transform());
        if (!tab) return;
        width = BackgroundWidth(tab);
        // The tab gets its own copy of the product, which its OnStart needs for texts and lock.
        if (auto* filler = tab->GetComponent<KVShopTabFiller>()) filler->product = p;
        tab->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* rt = eng::RectTransform::Of(tab);
        // Anchored to the container's left edge at mid-height, so x counts from the left and does
        // not depend on the final width.
        rt->anchorMin = rt->anchorMax = {0.0f, 0.5f};
        rt->anchoredPosition = {width + sum + width / 4.0f, 0.0f};
        sum += width / 2.0f;
    }
    container->sizeDelta = {sum + 2.0f * width, container->sizeDelta.y};
    // A width to spare on each side; the row starts at its first tab.
    container->anchoredPosition = {-width, container->anchoredPosition.y};
}

bool KVShopTabFiller::owned() const { return Inventory::Instance().GetItemCount(product.nameID) > 0; }

void KVShopTabFiller::ShowOwned() {
    if (price) price->text = PlayerEquip::Instance().IsEquipped(product.nameID) ? "In Use" : "Equip";
}

// The best height is read once here, so a later record does not open a tab that already exists. A
// score equal to heightNeeded is enough: 100 opens a product that needs 100.
void KVShopTabFiller::OnStart() {
    if (const auto best = GameSerializer::Instance().GetElement<Score>(kLastScoreKey)) score = *best;
    if (title) title->text = product.name;
    if (description) description->text = product.description;
    const bool locked = product.heightNeeded > score.amount;
    lockFrom_ = lockSprite ? lockSprite->color.a : 0.0f;
    lockTo_ = locked ? 1.0f : 0.0f;
    lockTime_ = 0.0f;
    if (price) price->text = locked ? "Blocked" : eng::IntText(product.price);
    if (reachText) reachText->text = locked ? "Reach: " + eng::FloatText(product.heightNeeded) + "m" : "";
    if (sprite) sprite->color = product.sprite;
    // Comes last so that "In Use" or "Equip" replaces the price, and "Blocked" as well.
    if (owned()) ShowOwned();
}

void KVShopTabFiller::OnUpdate() {
    if (lockSprite && lockTime_ < 0.1f) {
        // Capped at 0.1 so that the fade ends exactly on its target: from 0 to 1, 0.05 s gives
        // 0.5. Unscaled time lets it run while the game is paused.
        lockTime_ = std::min(0.1f, lockTime_ + eng::Time::unscaledDeltaTime());
        lockSprite->color.a = lockFrom_ + (lockTo_ - lockFrom_) * (lockTime_ / 0.1f);
    }
    if (owned()) ShowOwned();
}

void KVShopTabFiller::OnItemPurchase() {
    // A locked tab ignores the click; this is the height check for the tab path.
    if (product.heightNeeded > score.amount) return;
    if (PurchaseManager* manager = eng::FindObjectOfType<PurchaseManager>()) manager->PurchaseItem(product);
}

// --- display ship --------------------------------------------------------------------

void ShipUpdater::Effect(const std::string& path, float seconds) {
    if (path.empty()) return;
    if (eng::GameObject* fx = eng::Instantiate(path, nullptr)) eng::Destroy(fx, seconds);
}

// CHANGE and EQUIP lead out of WAITING only, so a request during a running change starts no second
// one. A purchase takes 2 seconds and an equip 0.5, in scaled time. The swap at TIME shows
// whatever is equipped by then.
void ShipUpdater::OnStart() {
    stateMachine.CreateState("WAITING");
    stateMachine.CreateState("CHANGING", [this] {
        timer -= eng::Time::deltaTime();
        if (timer <= 0.0f) stateMachine.ProcessTriggerEvent("TIME");
    });
    stateMachine.CreateTransition("WAITING", "CHANGING", "CHANGE", {}, [this] {
        timer = 2.0f;
        Effect(changeParticles, 2.0f);
    });
    stateMachine.CreateTransition("WAITING", "CHANGING", "EQUIP", {}, [this] {
        timer = 0.5f;
        Effect(changeParticles, 0.5f);
    });
    stateMachine.CreateTransition("CHANGING", "WAITING", "TIME", {}, [this] {
        // The old ship goes before the new one is made; with no template the display stays empty.
        if (currentShip) eng::Destroy(currentShip.get());
        currentShip = shipTemplate.empty() ? nullptr : eng::Instantiate(shipTemplate, nullptr);
        Effect(finalParticles, 3.0f);
    });
    stateMachine.SetCurrentState("WAITING");
    // Adopts the ship already placed in the scene, so that the first swap removes it instead of
    // leaving two.
    currentShip = eng::GameObject::Find("RocketShop");
}

void ShipUpdater::OnUpdate() { stateMachine.Update(); }
void ShipUpdater::Change() { stateMachine.ProcessTriggerEvent("CHANGE"); }
void ShipUpdater::Equip() { stateMachine.ProcessTriggerEvent("EQUIP"); }

// Decided once, when the part starts; a later change shows only through the rebuilt ship.
void ShowFromInventory::OnStart() { gameObject()->SetActive(PlayerEquip::Instance().IsEquipped(itemName)); }

}  // namespace Rocket
