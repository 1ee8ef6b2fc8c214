/*
 * Shows a list of items with their prices and handles presses on them, keeping lock states and the
 * chosen index in the saved preferences. BuyItem serves for both buying and choosing: it opens a
 * saved set, makes its changes, commits them and redraws the buttons. Subclasses decide where
 * money is read and spent, and RCGShop uses the pet's coins.
 */
#include "game/minigames/action/road/character_shop.h"

#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/road/kit.h"

namespace RoadCrossing {

PG_METHODS(CharacterShop) {
    PG_METHOD(CharacterShop, BuyItem);
    PG_METHOD(CharacterShop, SelectItem);
    PG_METHOD(CharacterShop, UpdateItems);
}

std::string CharacterShop::MoneyText(int amount) const { return eng::IntText(amount); }

void CharacterShop::ShowMoney() { SetText(coinsText.get(), MoneyText(money_)); }

void CharacterShop::OnStart() {
    money_ = ReadMoney();
    ShowMoney();
    // Read before UpdateItems, which needs the index for the highlight. The configured item stays
    // chosen when nothing is saved.
    currentItem = eng::Prefs::GetInt(playerPrefsName, currentItem);
    UpdateItems();
}

void CharacterShop::UpdateItems() {
    for (std::size_t i = 0; i < shopItems.size(); ++i) {
        Types::ShopItem& item = shopItems[i];
        // The configured state is the default, so an item can start out unlocked. Values of 0 or
        // less mean locked.
        item.lockState = eng::Prefs::GetInt(item.playerPrefsName, item.lockState);
        eng::GameObject* button = item.itemButton.get();
        if (!button) continue;
        eng::Widget* image = ButtonFace(button);
        // Each face is dimmed first, and only the chosen item is brightened again below, provided
        // it is unlocked.
        if (image) image->color = unselectedColor;
        eng::Transform* price = button->transform()->Find("TextPrice");
        if (item.lockState <= 0) {
            if (price) {
                price->gameObject()->SetActive(true);
                SetText(price->gameObject(), MoneyText(item.costToUnlock));
            }
        } else {
            if (price) price->gameObject()->SetActive(false);
            if (image && static_cast<int>(i) == currentItem) image->color = selectedColor;
        }
    }
}

void CharacterShop::BuyItem(int index) {
    if (index < 0 || index >= static_cast<int>(shopItems.size())) {
        eng::Log::Warning("Shop: no item " + eng::IntText(index));
        return;
    }
    Types::ShopItem& item = shopItems[static_cast<std::size_t>(index)];
    item.lockState = eng::Prefs::GetInt(item.playerPrefsName, item.lockState);
    const int chosenBefore = currentItem;
    // Opened ahead of the first write below, so that the price, the unlock and the choice all fall
    // inside it.
    PlayerPrefsKey::SavedSet set;  // the unlock, the money and the choice, or none
    if (item.lockState <= 0) {
        // Money equal to the price is enough. When it falls short, the return comes before
        // anything has been written or the choice changed.
        if (money_ < item.costToUnlock) {
            UpdateItems();
            return;
        }
        item.lockState = 1;
        eng::Prefs::SetInt(item.playerPrefsName, 1);
        Spend(item.costToUnlock);
    }
    currentItem = index;
    eng::Prefs::SetInt(playerPrefsName, currentItem);
    if (!set.Commit()) {
        eng::Log::Warning("Shop: the purchase could not be saved");
        money_ = ReadMoney();
        currentItem = chosenBefore;
    }
    ShowMoney();
    UpdateItems();
}

void CharacterShop::SelectItem(int index) {
    currentItem = index;
    eng::Prefs::SetInt(playerPrefsName, currentItem);
}

int RCGShop::ReadMoney() const { return PlayerPrefsKey::GetGameCoins(); }

// Lowers the copy on display and the saved coins by the same amount, so ShowMoney needs no new
// read. A price of 50 takes both from 120 to 70.
void RCGShop::Spend(int price) {
    money_ -= price;
    PlayerPrefsKey::AddGameCoins(-price);
}

}  // namespace RoadCrossing
