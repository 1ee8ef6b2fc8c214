// The widget tree is kept between passes: every change of a widget must
// still reach the next hit test and the next drawing, and a frame without
// changes reads nothing again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// The screen's centre; y runs up for the pointer and down for pixels.
constexpr glm::vec2 kCentre{270.0f, 480.0f};

// Chooses which widget kit a test runs on: Retained builds UISprites under a UIRoot and hit-tests
// through UICamera, Canvas builds Images under a Canvas and hit-tests through EventSystem. The
// tests change both through the shared Widget type.
enum class Kit { Retained, Canvas };
// GoogleTest finds this by argument-dependent lookup, so it must stay in Kit's namespace; failures
// then print a name instead of raw bytes.
void PrintTo(Kit k, std::ostream* os) { *os << (k == Kit::Retained ? "Retained" : "Canvas"); }

// Plain pointers into the engine's objects. A change may destroy what one points to, so the checks
// after it compare names and colours and don't go through top or bottom.
struct Scene {
    GameObject* root = nullptr;
    GameObject* bottom = nullptr;  // red, under
    GameObject* top = nullptr;     // blue, over
    GameObject* outside = nullptr; // green, in no interface
};

class WidgetTreeTest : public EngineTest, public ::testing::WithParamInterface<Kit> {
protected:
    // A widget of the kit under `parent` (none: a root object) covering the centre.
    GameObject* Square(GameObject* parent, const std::string& name, Color color) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        if (GetParam() == Kit::Retained) {
            auto* s = go->AddComponent<UISprite>();
            s->SetDimensions(100, 100);
            s->color = color;
            s->raycastTarget = true;
        } else {
            RectTransform::Of(go)->sizeDelta = {100, 100};
            go->AddComponent<Image>()->color = color;
        }
        return go;
    }

    // Bottom is created before Top because the later sibling lies over the earlier. Outside has
    // the same size but no UIRoot or Canvas above it, so it shows only once it is moved under
    // root. The closing Step lets the tree take in the scene before a test changes it.
    Scene Build() {
        Scene s;
        s.root = GameObject::Create("Root");
        if (GetParam() == Kit::Retained) s.root->AddComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Flexible;
        else s.root->AddComponent<Canvas>();
        s.bottom = Square(s.root, "Bottom", Color(1, 0, 0, 1));
        s.top = Square(s.root, "Top", Color(0, 0, 1, 1));
        s.outside = Square(nullptr, "Outside", Color(0, 1, 0, 1));
        engine->Step();
        return s;
    }

    // Replaces the position rather than adding to it: a second call would not build on the first.
    void Move(GameObject* go, glm::vec2 by) {
        if (GetParam() == Kit::Retained) go->transform()->SetLocalPosition({by, 0});
        else RectTransform::Of(go)->anchoredPosition = by;
    }

    // The object the pointer finds at the centre, by name ("" for none).
    std::string HitName() const {
        GameObject* hit = nullptr;
        // lastHit is read only after Raycast succeeds, so a miss gives null whatever lastHit
        // holds.
        if (GetParam() == Kit::Retained) hit = UICamera::Raycast(kCentre) ? UICamera::lastHit() : nullptr;
        else hit = EventSystem::RaycastCanvas(kCentre);
        return hit ? hit->name : "";
    }

    // The colour drawn at the centre by the interface passes.
    static Rgba DrawnCentre() {
        // At 540 by 960 the centre is (270, 480), and 960 - 480 is 480 again, so the pointer
        // position serves as the pixel without flipping y.
        Canvas2D surface(540, 960);
        RunOverlayPasses(surface);
        return surface.GetPixel(static_cast<int>(kCentre.x), static_cast<int>(kCentre.y));
    }
};

// Square's colours as 8-bit pixels, 1 becoming 255; kNone is a surface nothing was drawn on.
const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

TEST_P(WidgetTreeTest, EveryChangeOfAWidgetReachesTheNextHitTestAndDrawing) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        const char* hit;
        Rgba drawn;
    };
    // The squares reach 50 units from their middle, so a move by 300 clears the centre. A child
    // draws over its parent, which is why Top still wins when placed under Bottom.
    const Case cases[] = {
        {"nothing changes", [](Scene&) {}, "Top", kBlue},
        {"a widget is added on top",
         [this](Scene& s) { Square(s.root, "Added", Color(0, 1, 0, 1)); }, "Added", kGreen},
        {"the top widget is destroyed", [](Scene& s) { Destroy(s.top); }, "Bottom", kRed},
        {"the top widget's component is destroyed",
         [](Scene& s) { Destroy(s.top->GetComponent<Widget>()); }, "Bottom", kRed},
        {"the top widget moves out of the interface", [](Scene& s) { s.top->transform()->SetParent(nullptr); },
         "Bottom", kRed},
        {"an outside widget moves in on top", [](Scene& s) { s.outside->transform()->SetParent(s.root->transform()); },
         "Outside", kGreen},
        {"the top widget moves under the bottom one",
         [](Scene& s) { s.top->transform()->SetParent(s.bottom->transform()); }, "Top", kBlue},
        {"the top widget is disabled", [](Scene& s) { s.top->GetComponent<Widget>()->SetEnabled(false); }, "Bottom",
         kRed},
        {"the top widget's object is deactivated", [](Scene& s) { s.top->SetActive(false); }, "Bottom", kRed},
        {"the root is deactivated", [](Scene& s) { s.root->SetActive(false); }, "", kNone},
        {"the top widget becomes the first sibling", [](Scene& s) { s.top->transform()->SetAsFirstSibling(); },
         "Bottom", kRed},
        {"the bottom widget becomes the last sibling", [](Scene& s) { s.bottom->transform()->SetAsLastSibling(); },
         "Bottom", kRed},
        {"the top widget moves away", [this](Scene& s) { Move(s.top, {300, 0}); }, "Bottom", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s = Build();
        // Besides checking the start, this makes the kept tree serve a hit test before the change,
        // so stale data would show afterwards.
        ASSERT_EQ(HitName(), "Top");
        c.change(s);
        engine->Step();
        EXPECT_EQ(HitName(), c.hit);
        EXPECT_EQ(DrawnCentre(), c.drawn);
        // Outside normally has no parent, so destroying root does not reach it.
        Destroy(s.root);
        Destroy(s.outside);
        engine->Step();
    }
}

TEST_P(WidgetTreeTest, AChangeUndoneInTheSameFrameShowsAsUndone) {
    // Off and on again, between the pointer dispatch and the drawing.
    Scene s = Build();
    s.top->SetActive(false);
    // Updates the tree without an engine step, so it has already dropped Top when the change is
    // undone.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitName(), "Bottom");
    s.top->SetActive(true);
    // The object is active again but its component is off; either switch alone must hide the
    // widget.
    s.top->GetComponent<Widget>()->SetEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitName(), "Bottom");
    s.top->GetComponent<Widget>()->SetEnabled(true);
    // No update is forced after re-enabling: the drawing itself must notice the change.
    EXPECT_EQ(DrawnCentre(), kBlue);
    EXPECT_EQ(HitName(), "Top");
}

TEST_P(WidgetTreeTest, AFrameWithoutChangesReadsNoObjectAgain) {
    Scene s = Build();
    // A further step lets the scene settle before the baseline is taken; only differences from
    // that count matter.
    engine->Step();
    const long long reads = ui_internal::TreePartReads();
    for (int i = 0; i < 3; ++i) engine->Step();
    DrawnCentre();
    EXPECT_EQ(ui_internal::TreePartReads(), reads);

    // A new component is read once; moving and recolouring read nothing.
    s.top->AddComponent<CanvasGroup>();
    engine->Step();
    engine->Step();
    // Two steps but one read in total: the second finds nothing new.
    EXPECT_EQ(ui_internal::TreePartReads(), reads + 1);
    Move(s.top, {5, 5});
    s.top->GetComponent<Widget>()->color = Color(1, 1, 1, 1);
    engine->Step();
    EXPECT_EQ(ui_internal::TreePartReads(), reads + 1);
}

// Runs every test above once for each kit.
INSTANTIATE_TEST_SUITE_P(Kits, WidgetTreeTest, ::testing::Values(Kit::Retained, Kit::Canvas),
                         [](const ::testing::TestParamInfo<Kit>& info) {
                             return info.param == Kit::Retained ? std::string("Retained") : std::string("Canvas");
                         });

}  // namespace
}  // namespace eng
