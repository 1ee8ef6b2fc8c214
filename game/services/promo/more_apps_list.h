// The more-apps page's list parts: the built-in app list set in the scene
// (ItemLoader), the row (ItemView) and the scrolling list that rows are
// added to (MoreAppsScrollController).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/sprite.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

class ItemLoader : public eng::Component {
    PG_COMPONENT(ItemLoader, eng::Component)
public:
    struct ItemElement {
        eng::SpritePtr AppIcon;
        std::string AppName;
        std::string AppId;  // store package id
    };
    std::vector<ItemElement> AndroidApps;
    std::vector<ItemElement> IosApps;  // kept for the scene data; not used
};

class ItemView : public eng::Component {
    PG_COMPONENT(ItemView, eng::Component)
public:
    eng::Ptr<eng::Image> icon;
    eng::Ptr<eng::Text> appName;
    eng::Ptr<eng::Button> btn;
};

class MoreAppsScrollController : public eng::Component {
    PG_COMPONENT(MoreAppsScrollController, eng::Component)
public:
    struct ItemContainer {
        eng::SpritePtr sprite;
        std::string appName;
        std::function<void()> btnAction;
    };

    std::string _itemTemplate;           // template path of a row carrying an ItemView
    eng::Ptr<eng::RectTransform> _fitter;  // the list's content, sized to its rows

    void AddItem(const ItemContainer& item);
    void ClearList();
    int ItemCount() const { return _itemCount; }
    // The rows' names, top to bottom (tests, diagnostics).
    std::vector<std::string> RowNames() const;

private:
    int _itemCount = 0;
};
