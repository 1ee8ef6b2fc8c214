/*
 * Builds one button per level of Mission::wantedMission each time the table is enabled, then sets
 * the title and tints the tagged images. The number of levels comes from the mission's
 * LevelsManager, while lock and stars come from the DataManager record with the same mission ID
 * and level ID. CreateLevels fills the static tableLevels and OnScroll walks it to switch buttons
 * by height. wantedMission has to be set before the table is enabled, otherwise no buttons are
 * made.
 */
#include "game/minigames/puzzle/drawline/levels_table.h"

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/data/number_text.h"
#include "engine/log/log.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/minigames/puzzle/drawline/data_manager.h"
#include "game/minigames/puzzle/drawline/mission.h"

namespace GameDrawLine {

PG_METHODS(LevelsTable) { PG_METHOD(LevelsTable, OnScroll); }

namespace {

// The list and the ID are static and outlive the table object, so the registered reset brings both
// back to their initial values.
const bool kResetRegistered = eng::RegisterRunStaticReset([] {
    LevelsTable::tableLevels.clear();
    LevelsTable::currentLevelID = 0;
});

// A null parent or an absent child gives null, so lookups can be chained without checks in
// between, as for the star images under "Stars".
eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::Transform* t = parent ? parent->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetActive(eng::GameObject* parent, const std::string& name, bool active) {
    if (eng::GameObject* go = Child(parent, name)) go->SetActive(active);
}

// A button's own image and button and every text and image below it.
void SwitchButton(eng::GameObject* go, bool on) {
    for (eng::Image* image : go->GetComponentsInChildren<eng::Image>(true)) image->SetEnabled(on);
    for (eng::Text* text : go->GetComponentsInChildren<eng::Text>(true)) text->SetEnabled(on);
    if (auto* button = go->GetComponent<eng::Button>()) button->SetEnabled(on);
}

}  // namespace

// Only forgets the entries of an earlier table; the destroying of old buttons is left to
// CreateLevels.
void LevelsTable::OnCreate() { tableLevels.clear(); }

void LevelsTable::OnEnable() {
    // Has to come before the tag search below, so that new buttons carrying the tag get the
    // mission colour too.
    CreateLevels();
    Mission* mission = Mission::wantedMission.get();
    if (eng::GameObject* title = eng::GameObject::Find("TopTitle"))
        if (auto* text = title->GetComponent<eng::Text>())
            text->text = mission && !mission->missionTitle.empty() ? mission->missionTitle : "Mission Title";
    if (!mission) return;
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(TableLevel::kTag))
        if (auto* image = go->GetComponent<eng::Image>()) image->color = mission->missionColor;
}

void LevelsTable::CreateLevels() {
    // The buttons of an earlier showing go, so a table shown twice has each level once.
    for (const eng::Ptr<TableLevel>& old : tableLevels)
        if (old) eng::Destroy(old->gameObject());
    tableLevels.clear();
    Mission* mission = Mission::wantedMission.get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
    // LevelCount reads the mission file if that has not happened yet; with no mission or no
    // LevelsManager the count is 0 and the loop is skipped.
    const int count = levels ? levels->LevelCount() : 0;
    for (int id = 1; id <= count; ++id) {
        eng::GameObject* go = eng::Instantiate(levelTemplate, levelsParent.get());
        if (!go) break;
        go->transform()->SetLocalScale(glm::vec3(1.0f));
        go->name = "Level-" + eng::IntText(id);
        auto* level = go->GetComponent<TableLevel>();
        if (!level) level = go->AddComponent<TableLevel>();
        // Must precede SettingUpLevel, which looks the record up by this ID. IDs start at 1, like
        // LevelsManager::LevelAt.
        level->ID = id;
        SettingUpLevel(*level);
        tableLevels.push_back(level);
    }
    eng::Log::Info(tableLevels.empty() ? "There are no Levels in this Mission" : "New levels have been created");
}

// Changes the button only for an unlocked level. On a missing record (logged) or a locked one it
// returns early, and the button keeps the look its template gave it.
void LevelsTable::SettingUpLevel(TableLevel& level) const {
    DataManager* data = DataManager::instance.get();
    Mission* mission = Mission::wantedMission.get();
    DataManager::MissionData* missionData =
        data && mission ? DataManager::FindMissionDataById(mission->ID, data->filterdMissionsData) : nullptr;
    if (!missionData) {
        eng::Log::Warning("Null MissionData");
        return;
    }
    const DataManager::LevelData* levelData = missionData->FindLevelDataById(level.ID);
    if (!levelData) {
        eng::Log::Warning("Null LevelData");
        return;
    }
    if (levelData->isLocked) return;
    eng::GameObject* go = level.gameObject();
    if (auto* button = go->GetComponent<eng::Button>()) button->interactable = true;
    SetActive(go, "Stars", true);
    SetActive(go, "Lock", false);
    if (eng::GameObject* title = Child(go, "LevelTitle"))
        if (auto* text = title->GetComponent<eng::Text>()) text->text = eng::IntText(level.ID);
    level.starsNumber = levelData->starsNumber;
    // The enum's value is the star count: TWO gives 2, so stars 0 and 1 get starOn and star 2 gets
    // starOff.
    const int stars = static_cast<int>(levelData->starsNumber);
    eng::GameObject* starsGo = Child(go, "Stars");
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* star = Child(starsGo, names[i]))
            if (auto* image = star->GetComponent<eng::Image>()) image->sprite = i < stars ? starOn : starOff;
}

void LevelsTable::OnScroll() {
    float bottom = visibleBottom, top = visibleTop;
    if (visibleArea) {
        const eng::Rect r = visibleArea->rect();
        const glm::vec3 at = visibleArea->position();
        const glm::vec3 scale = visibleArea->gameObject()->transform()->lossyScale();
        // The rectangle is local, so it is scaled before the world position is added: position y
        // 1, r.y -4, height 8 and scale 0.5 give a band from -1 to 3.
        bottom = at.y + r.y * scale.y;
        top = bottom + r.height * scale.y;
    }
    for (const eng::Ptr<TableLevel>& level : tableLevels) {
        if (!level) continue;
        const float y = level->transform()->position().y;
        // Only the button's position counts, not its height. The band includes its bottom and
        // excludes its top: with the defaults, y = -8 is on and y = 8 is off.
        SwitchButton(level->gameObject(), y >= bottom && y < top);
    }
}

}  // namespace GameDrawLine
