// The promotion panels' compiled-in tables: the maker's other apps.
#include "game/services/promo/promo_panel_tables.h"

namespace promo_tables {

// Package id, title and icon sprite of the 40 apps of the detail panel.
const std::vector<AppRow>& MoreApps() {
    // Row order matters in one place: PromoDetailPanel::RowOf falls back to row 0, so "My Pet
    // Monkey" is what the panel shows for an id that is not listed. The title is also part of the
    // poster's texture name, "DownLoad/" + title, so changing a title changes which poster is
    // looked up. The number in an icon name is not the row number (row 1 uses "More_8"), so it
    // can't be worked out from the position. These rows leave out the description, which then
    // stays empty.
    static const std::vector<AppRow> rows = {
        {"com.petgame.mymonkey", "My Pet Monkey", "More_1"},
        {"com.petgame.mypuppy", "My Pet Puppy", "More_8"},
        {"com.petgame.mychick", "My Pet Chick", "More_15"},
        {"com.petgame.mymouse", "My Pet Mouse", "More_22"},
        {"com.petgame.mydragon", "My Pet Dragon", "More_29"},
        {"com.petgame.mysnake", "My Pet Snake", "More_36"},
        {"com.petgame.myrabbit", "My Pet Rabbit", "More_3"},
        {"com.petgame.mysheep", "My Pet Sheep", "More_10"},
        {"com.petgame.mypig", "My Pet Pig", "More_17"},
        {"com.petgame.mypony", "My Pet Pony", "More_24"},
        {"com.petgame.mycalf", "My Pet Calf", "More_31"},
        {"com.petgame.mytiger", "My Pet Tiger", "More_38"},
        {"com.petgame.mycat", "My Pet Cat", "More_5"},
        {"com.petgame.mypuppychick", "My Pet Puppy and Chick", "More_12"},
        {"com.petgame.myhusky", "My Pet Husky", "More_19"},
        {"com.petgame.mydinosaur", "My Pet Dinosaur", "More_26"},
        {"com.petgame.mybird", "My Pet Bird", "More_33"},
        {"com.petgame.myparrot", "My Pet Parrot", "More_40"},
        {"com.petgame.mydog", "My Pet Dog", "More_7"},
        {"com.petgame.mybasset", "My Pet Basset", "More_14"},
        {"com.petgame.myunicorn", "My Pet Unicorn", "More_21"},
        {"com.petgame.bubblepop", "Bubble Pop", "More_28"},
        {"com.petgame.kidspiano", "Kids Piano", "More_35"},
        {"com.petgame.littlecars", "Little Cars", "More_2"},
        {"com.petgame.petfarm", "Pet Farm", "More_9"},
        {"com.petgame.firetruck", "Fire Truck Rescue", "More_16"},
        {"com.petgame.digger", "Digger Builder", "More_23"},
        {"com.petgame.helicopter", "Helicopter Ride", "More_30"},
        {"com.petgame.rockettrip", "Rocket Trip", "More_37"},
        {"com.petgame.roadhopper", "Road Hopper", "More_4"},
        {"com.petgame.zigzag", "Zigzag Run", "More_11"},
        {"com.petgame.skyjumper", "Sky Jumper", "More_18"},
        {"com.petgame.brickbreaker", "Brick Breaker", "More_25"},
        {"com.petgame.numberquiz", "Number Quiz", "More_32"},
        {"com.petgame.memorycards", "Memory Cards", "More_39"},
        {"com.petgame.whackamole", "Whack a Mole", "More_6"},
        {"com.petgame.lineconnect", "Line Connect", "More_13"},
        {"com.petgame.numbermerge", "Number Merge", "More_20"},
        {"com.petgame.rhythmguitar", "Rhythm Guitar", "More_27"},
        {"com.petgame.petsalon", "Pet Salon", "More_34"},
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid. UIMoreDownLoad copies the fields into its own columns.
    return rows;
}

// The grid's buttons 0..39: the same apps in the grid's order.
const std::vector<std::string>& GridApps() {
    // The position is the button number, so inserting or moving an id changes what the later
    // buttons open. Button "1" gives "com.petgame.mytiger", which the detail panel then finds by
    // id at row 11 of MoreApps. Each id here also has a row there; one without a row would open
    // the panel with the first row's title and icon, while the download button kept the id that
    // was pressed.
    static const std::vector<std::string> ids = {
        "com.petgame.mymonkey", "com.petgame.mytiger", "com.petgame.kidspiano", "com.petgame.numberquiz",
        "com.petgame.mydragon", "com.petgame.mydinosaur", "com.petgame.digger", "com.petgame.numbermerge",
        "com.petgame.mypig", "com.petgame.mybasset", "com.petgame.zigzag", "com.petgame.mypuppy",
        "com.petgame.mycat", "com.petgame.littlecars", "com.petgame.memorycards", "com.petgame.mysnake",
        "com.petgame.mybird", "com.petgame.helicopter", "com.petgame.rhythmguitar", "com.petgame.mypony",
        "com.petgame.myunicorn", "com.petgame.skyjumper", "com.petgame.mychick", "com.petgame.mypuppychick",
        "com.petgame.petfarm", "com.petgame.whackamole", "com.petgame.myrabbit", "com.petgame.myparrot",
        "com.petgame.rockettrip", "com.petgame.petsalon", "com.petgame.mycalf", "com.petgame.bubblepop",
        "com.petgame.brickbreaker", "com.petgame.mymouse", "com.petgame.myhusky", "com.petgame.firetruck",
        "com.petgame.lineconnect", "com.petgame.mysheep", "com.petgame.mydog", "com.petgame.roadhopper",
    };
    // UIMoreApp copies this list when it is constructed, so its grid works on its own copy.
    return ids;
}

// The second detail panel's 9 apps with their descriptions.
const std::vector<AppRow>& DownLoadApps() {
    // These nine apps also appear in MoreApps under the same ids and titles, so both detail panels
    // look for the same posters, but the icons here come from a separate set of sprite names. Row
    // 0, "Bubble Pop", supplies the title, icon and description when an id is not found.
    static const std::vector<AppRow> rows = {
        {"com.petgame.bubblepop", "Bubble Pop", "Games_Icon_1", "Aim, match three and pop every bubble."},
        {"com.petgame.kidspiano", "Kids Piano", "Games_Icon_2", "Play songs on a big piano of 88 keys."},
        {"com.petgame.littlecars", "Little Cars", "Games_Icon_3", "Drive, wash and race small cars."},
        {"com.petgame.petfarm", "Pet Farm", "Games_Icon_4", "Grow a farm with your animal friends."},
        {"com.petgame.firetruck", "Fire Truck Rescue", "Games_Icon_5", "Race to the fire and put it out."},
        {"com.petgame.digger", "Digger Builder", "Games_Icon_6", "Dig, lift and build with big machines."},
        {"com.petgame.rockettrip", "Rocket Trip", "Games_Icon_7", "Fly to the stars and dodge the rocks."},
        {"com.petgame.mydragon", "My Pet Dragon", "Games_Icon_8", "Raise a baby dragon that talks back."},
        {"com.petgame.myunicorn", "My Pet Unicorn", "Games_Icon_9", "Feed, dress and play with a unicorn."},
    };
    return rows;
}

// The small panel's three apps.
const std::vector<std::string>& MoreGamesApps() {
    // UIMoreGames picks from this list with CurrentIndex2, which starts at 0 and so offers
    // "com.petgame.bubblepop"; 2 would offer "com.petgame.petfarm", and 3 is past the end and only
    // logs a warning.
    static const std::vector<std::string> ids = {"com.petgame.bubblepop", "com.petgame.kidspiano", "com.petgame.petfarm"};
    return ids;
}

}  // namespace promo_tables
