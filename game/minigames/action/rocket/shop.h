// The rocket's upgrade shop: the inventory of bought items, the product
// table, buying and equipping (paid in FM), the fixed shop entries and the
// row of tabs that share the table, and the display ship that is rebuilt
// after each purchase with the parts of what is equipped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/minigames/action/rocket/game_serializer.h"
#include "game/minigames/action/rocket/state_machine.h"

namespace Rocket {

class Inventory : public eng::Component {
    PG_COMPONENT(Inventory, eng::Component)
public:
    static constexpr const char* kObjectName = "Inventory";
    static Inventory& Instance();
    static eng::Ptr<Inventory> instance;

    InventoryList data;

    void AddItem(const std::string& name, float amount);
    // Whole units of the first entry of that name; 0 without one.
    int GetItemCount(const std::string& itemID) const;

    void OnCreate() override;
    void OnDestroy() override;
};

struct ProductItem {
    int itemID = 0;
    std::string nameID;
    std::string name;         // "{0}" becomes `amount` in a fixed entry
    std::string description;  // the same
    int price = 0;
    std::string packName;
    float heightNeeded = 0.0f;
    int amount = 1;
    std::vector<std::string> unequips;
    bool isEquippable = true;
    eng::Color sprite{1, 1, 1, 1};  // the product's picture: a coloured square
};

class ProductDatabase : public eng::Component {
    PG_COMPONENT(ProductDatabase, eng::Component)
public:
    static constexpr const char* kObjectName = "Database";
    std::vector<ProductItem> items;
    // The first product with that id, or none.
    const ProductItem* GetItem(int itemID) const;
};

class ShipUpdater : public eng::Component {
    PG_COMPONENT(ShipUpdater, eng::Component)
public:
    static constexpr const char* kObjectName = "ShipUpdater";
    std::string shipTemplate;  // the display ship
    std::string changeParticles, finalParticles;
    StateMachine stateMachine;
    eng::Ptr<eng::GameObject> currentShip;
    float timer = 0.0f;

    void Change();
    void Equip();

    void OnStart() override;
    void OnUpdate() override;

private:
    void Effect(const std::string& path, float seconds);
};

// Buys the product, or equips it when it is owned and equippable; what the
// Part's two purchase paths share. The display ship is told either way.
// False when FM does not cover the price (the "NoCoins" screen shows).
bool BuyOrEquip(const ProductItem& product, ShipUpdater* display);

class PurchaseItem : public eng::Component {
    PG_COMPONENT(PurchaseItem, eng::Component)
public:
    void OnPurchase(int productID);
};

class PurchaseManager : public eng::Component {
    PG_COMPONENT(PurchaseManager, eng::Component)
public:
    void PurchaseItem(const ProductItem& product);
};

// One fixed shop entry; its object has the children "ItemName",
// "Description", "Price", "ItemImage", "BuyButton", "CoinIcon", "Lock",
// "LockText", and a PurchaseItem.
class ShopButton : public eng::Component {
    PG_COMPONENT(ShopButton, eng::Component)
public:
    int productID = 0;
    std::string productName;
    const ProductItem* item = nullptr;
    float best = 0.0f;

    void OnButtonClick();
    // Fills the entry from the product and the best height (set-up, and after a purchase).
    void Refresh();

    void OnStart() override;
    void OnUpdate() override;
};

// The row of tabs: one tab per product of the table, in order, under
// `container`, which is then sized to the tabs (half a tab's "Background"
// width each, plus a width to spare on either side). Tabs stand at steps of
// that half width.
class KVShopScrollFiller : public eng::Component {
    PG_COMPONENT(KVShopScrollFiller, eng::Component)
public:
    std::string tabTemplate;  // carries a KVShopTabFiller and a child "Background"
    eng::Ptr<eng::RectTransform> container;
    void OnStart() override;
};

// One tab: opens as soon as the best height reaches the product's height.
class KVShopTabFiller : public eng::Component {
    PG_COMPONENT(KVShopTabFiller, eng::Component)
public:
    ProductItem product;
    eng::Ptr<eng::Text> title, description, price, reachText;
    eng::Ptr<eng::Image> lockSprite, sprite;
    Score score;  // the best height when the tab was set up

    void OnItemPurchase();
    void OnStart() override;
    void OnUpdate() override;

private:
    bool owned() const;
    void ShowOwned();
    float lockFrom_ = 0.0f, lockTo_ = 0.0f, lockTime_ = 0.0f;  // the lock's 0.1 s fade, real time
};

// A part of the display ship that belongs to one item: shown only while
// that item is equipped when the part is made.
class ShowFromInventory : public eng::Component {
    PG_COMPONENT(ShowFromInventory, eng::Component)
public:
    std::string itemName;
    void OnStart() override;
};

// Fills "{0}" with the amount.
std::string FormatAmount(const std::string& format, int amount);

// The best height so far, 0 before any round saved one.
float BestHeight();

}  // namespace Rocket
