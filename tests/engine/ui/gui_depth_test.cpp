// The immediate-mode GUI's depth: higher depths draw on top of lower ones.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"
#include "engine/ui/gui.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

struct Patch : Component {
    Rgba color{};
    int depth = 0;
    void OnGUI() override {
        // The depth is set before the draw call, on every pass, so a change to the field shows in
        // the next frame.
        GUI::depth = depth;
        GUI::DrawTexture(Rect{0, 0, 100, 100}, Texture2D::Solid(color));
    }
};

class GuiDepthTest : public EngineTest {
protected:
    Patch* Add(Rgba color, int depth) {
        auto* p = GameObject::Create("Patch")->AddComponent<Patch>();
        p->color = color;
        p->depth = depth;
        return p;
    }
    // Steps the engine, renders a frame and only then reads the pixel; (50, 50) lies inside every
    // 100x100 patch, so it shows whichever is on top.
    Rgba Shown() {
        engine->Step();
        RenderSystem::Get()->RenderFrame();
        return RenderSystem::Get()->frame().GetPixel(50, 50);
    }
};

TEST_F(GuiDepthTest, EqualDepthsKeepTheirOrderAHigherDepthGoesOnTop) {
    const Rgba blue{0, 0, 255, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255};
    Patch* first = Add(blue, 0);
    Add(red, 0);
    EXPECT_EQ(Shown(), red);  // drawn later
    first->depth = 100;
    EXPECT_EQ(Shown(), blue);
    // Green ties with blue at 100 and was added later, so it covers blue, just as red did at depth
    // 0.
    Add(green, 100);
    EXPECT_EQ(Shown(), green);
}

}  // namespace
}  // namespace eng
