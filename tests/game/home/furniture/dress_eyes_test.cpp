// The eye colour of the dress room and the walk lands on the pet's eyes and
// leaves its head as it was; the dog's dress room shows it on the breed
// model that the model swap rebuilt.
#include <gtest/gtest.h>

#include "engine/render/materials.h"
#include "engine/render/renderer.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "scenes/pet_model.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class DressEyesTest : public HomeTest {
protected:
    static eng::Color ColourOf(eng::GameObject* figure, const char* part) {
        eng::Transform* t = figure->transform()->Find(part);
        EXPECT_NE(t, nullptr) << part;
        if (!t) return {};
        auto* r = t->gameObject()->GetComponent<eng::Renderer>();
        EXPECT_TRUE(r && r->sharedMaterial()) << part;
        return r && r->sharedMaterial() ? r->sharedMaterial()->color : eng::Color{};
    }
    static bool Bluish(const eng::Color& c) { return c.b > 0.8f && c.r < 0.5f; }
    // The edition's home with its dress room open; its figure's holder.
    eng::Transform* OpenDressRoom(const char* edition) {
        TearDown();
        EXPECT_TRUE(BuildSettings::Select(edition));
        SetUp();
        OpenHome();
        UIHUD::instance->ButtonDress();
        engine->RunFrames(3);
        eng::Transform* pos = UIHUD::instance->dress_camera->transform()->Find("PetPos");
        return pos && !pos->children().empty() ? pos : nullptr;
    }
};

TEST_F(DressEyesTest, BlueEyesInTheDressRoomPaintTheEyesAndNotTheHead) {
    for (const char* edition : {"dog", "unicorn", "puppy"}) {
        SCOPED_TRACE(edition);
        eng::Transform* pos = OpenDressRoom(edition);
        ASSERT_NE(pos, nullptr);
        eng::GameObject* figure = pos->children().front()->gameObject();
        const eng::Color head = ColourOf(figure, "HeadLook");
        eng::GameObject* eyeButton = eng::GameObject::Find("FunitureButton(Eye)");
        ASSERT_NE(eyeButton, nullptr);
        eyeButton->GetComponent<UIFurnitureButton>()->ButtonClick();
        UIFurnitureInfo::instance->ButtonRight();  // "Blue Eyes"
        engine->Step();
        EXPECT_TRUE(Bluish(ColourOf(figure, "Eyes")));
        EXPECT_EQ(ColourOf(figure, "HeadLook"), head);
    }
}

TEST_F(DressEyesTest, TheWalkFigureWearsTheSavedEyesOnItsEyes) {
    BuildSettings::Select("dog");
    OpenHome();
    eng::Prefs::SetString("PlayerEye", "Eye/Blue_Test");
    eng::Materials::Register("Eye/Blue_Test", [] { return eng::Material::Create(eng::Color(0.2f, 0.4f, 1.0f)); });
    eng::GameObject* figure = BuildWalkFigure(PlayerType::Dog);
    figure->SetActive(false);
    figure->SetActive(true);  // as the walk's model is shown
    engine->Step();
    EXPECT_TRUE(Bluish(ColourOf(figure, "Eyes")));
    EXPECT_FALSE(Bluish(ColourOf(figure, "HeadLook")));
}

}  // namespace

namespace {

bool HasPartNamed(eng::Transform* t, const std::string& prefix) {
    if (t->gameObject()->name.rfind(prefix, 0) == 0) return true;
    for (eng::Transform* c : t->children())
        if (HasPartNamed(c, prefix)) return true;
    return false;
}

// The dog's breed models ask for their goods under a suffix of their own:
// a picked hat still shows on the figure.
TEST_F(DressEyesTest, APickedHatShowsOnEveryEditionsDressRoomFigure) {
    for (const char* edition : {"dog", "unicorn", "rabbit"}) {
        SCOPED_TRACE(edition);
        eng::Transform* pos = OpenDressRoom(edition);
        ASSERT_NE(pos, nullptr);
        eng::GameObject* hatButton = eng::GameObject::Find("FunitureButton(Hat)");
        ASSERT_NE(hatButton, nullptr);
        hatButton->GetComponent<UIFurnitureButton>()->ButtonClick();
        engine->Step();
        EXPECT_TRUE(HasPartNamed(pos->children().front(), "Cap"));
    }
}

}  // namespace
