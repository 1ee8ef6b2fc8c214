// The home's fixed promotion panels, filled from compiled-in tables of the
// maker's other apps:
// - UIMoreApp: a grid of 40 app buttons named "0".."39"; a press opens the
//   detail panel for the app of that button.
// - UIMoreDownLoad / UIDownLoad: detail panels with the app's title, icon
//   (a sprite name), poster ("DownLoad/" + title, when packaged) and a
//   download button to its store page; UIDownLoad also shows a description.
// - UIMoreGames: a small panel with one download button and a close button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr.h"

namespace eng {
class UILabel;
class UISprite;
class UITexture;
}  // namespace eng

// What both detail panels share: the table lookup and the store button.
class PromoDetailPanel : public eng::Component {
    PG_COMPONENT(PromoDetailPanel, eng::Component)
public:
    // --- scene objects -----------------------------------------------------------
    eng::Ptr<eng::GameObject> DownLoadPanel;
    eng::Ptr<eng::UILabel> GameName;
    eng::Ptr<eng::UISprite> GameIcon;
    eng::Ptr<eng::UITexture> GamePoster;

    std::string GameLink;  // package id of the app shown
    // The table, one column per vector, same order.
    std::vector<std::string> GamesList, GameNames, GameIconLink;

    // Shows the panel for `link`; an id that is not in the table shows the
    // first entry, while the download button keeps `link`.
    virtual void OpenDownLoadPanel(const std::string& link);
    void CloseDownLoadPanel();
    // Opens the store page of GameLink, then hides the panel.
    void DownLoad();

    static constexpr const char* kPosterFolder = "DownLoad/";

protected:
    // The table row shown for `link`, or -1 for an empty table.
    int RowOf(const std::string& link) const;
};

class UIMoreDownLoad : public PromoDetailPanel {
    PG_COMPONENT(UIMoreDownLoad, PromoDetailPanel)
public:
    UIMoreDownLoad();  // fills the 40-app table
};

class UIDownLoad : public PromoDetailPanel {
    PG_COMPONENT(UIDownLoad, PromoDetailPanel)
public:
    eng::Ptr<eng::UILabel> GameDesLabel;
    std::vector<std::string> GameDes;  // descriptions, same order as GamesList

    UIDownLoad();  // fills the 9-app table
    void OpenDownLoadPanel(const std::string& link) override;
};

class UIMoreApp : public eng::Component {
    PG_COMPONENT(UIMoreApp, eng::Component)
public:
    eng::Ptr<UIMoreDownLoad> DownLoad;
    std::vector<std::string> moreApp;  // package id by button number

    UIMoreApp();  // fills the grid's 40 ids
    // `buttonName` is the decimal number of the pressed button; anything else
    // (not a number, outside the grid) is logged and ignored.
    void ClickMoreApp(const std::string& buttonName);
};

class UIMoreGames : public eng::Component {
    PG_COMPONENT(UIMoreGames, eng::Component)
public:
    std::vector<std::string> GameLink;  // the 3 apps this panel can offer
    int CurrentIndex2 = 0;              // the one it offers

    UIMoreGames();
    void ClickDownLoad();
    void CloseMore();
};
