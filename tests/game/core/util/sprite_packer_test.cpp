// The sprite packer: placements, trimming, padding and image transforms.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <tuple>

#include "game/core/util/sprite_packer.h"

namespace {

using eng::Rgba;
using Free = SpMaxRects::Free;

// Only name and size are set. The position is left for the packer to fill in.
SpRect Cell(int w, int h, std::string name = "cell") {
    SpRect r;
    r.Name = std::move(name);
    r.W = w;
    r.H = h;
    return r;
}

// R and T are exclusive edges, so cells that merely touch do not overlap: one ending at x = 4 and
// one starting at x = 4 give 4 < 4, which is false.
bool Overlap(const SpRect& a, const SpRect& b) { return a.X < b.R() && b.X < a.R() && a.Y < b.T() && b.Y < a.T(); }

// An opaque grey whose value serves as a label, so a test can tell which source pixel ended up
// where.
Rgba Px(int v) { return Rgba{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v), 255}; }

TEST(SpMaxRects, FirstCellTakesTheCornerAndLeavesTheRest) {
    SpMaxRects packer(10, 20);
    SpRect a = Cell(10, 10);
    ASSERT_TRUE(packer.TryPack(a));
    EXPECT_EQ(std::tie(a.X, a.Y), std::make_tuple(0, 0));
    // The cell is as wide as the atlas, so no strip remains beside it and the only free rectangle
    // is the 10 x 10 area from y = 10.
    EXPECT_EQ(packer.children, (std::vector<Free>{{0, 10, 10, 10}}));
}

TEST(SpMaxRects, AFullSizeCellLeavesNoRoomAndAMissChangesNothing) {
    SpMaxRects packer(16, 8);
    SpRect full = Cell(16, 8);
    ASSERT_TRUE(packer.TryPack(full));
    EXPECT_TRUE(packer.children.empty());
    SpRect more = Cell(1, 1);
    EXPECT_FALSE(packer.TryPack(more));

    SpMaxRects other(16, 8);
    SpRect small = Cell(4, 4);
    ASSERT_TRUE(other.TryPack(small));
    const std::vector<Free> before = other.children;
    // One is a pixel too wide. The other has a negative width, which a bare "not larger than the
    // space" test would let through.
    SpRect wide = Cell(17, 1), negative = Cell(-2, 3);
    EXPECT_FALSE(other.TryPack(wide));
    EXPECT_FALSE(other.TryPack(negative));
    EXPECT_EQ(other.children, before);
}

TEST(SpMaxRects, ListStopsAtTheFirstMissKeepingThoseBefore) {
    SpMaxRects packer(8, 8);
    // The first two cells fill the 8 x 8 atlas exactly, so the third is the miss. The list call
    // does not roll back: the second cell keeps its place at x = 4.
    std::vector<SpRect> cells{Cell(4, 8, "a"), Cell(4, 8, "b"), Cell(1, 1, "c"), Cell(1, 1, "d")};
    EXPECT_FALSE(packer.TryPack(cells));
    EXPECT_EQ(std::tie(cells[1].X, cells[1].Y), std::make_tuple(4, 0));
    EXPECT_EQ(std::tie(cells[2].X, cells[2].Y), std::make_tuple(0, 0));  // untouched
}

// Random cells of many shapes into atlases of several sizes: nothing placed
// overlaps, everything stays inside, free rectangles hold no placed pixel.
TEST(SpMaxRects, PlacementsNeverOverlapAndStayInsideTheAtlas) {
    struct Case {
        int atlasW, atlasH, maxSide, count;
    };
    const Case cases[] = {{64, 64, 16, 40}, {256, 128, 40, 80}, {100, 37, 13, 60}, {512, 512, 64, 200}, {7, 300, 7, 50}};
    // A fixed seed repeats the same cells on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.atlasW) + "x" + std::to_string(c.atlasH));
        SpMaxRects packer(c.atlasW, c.atlasH);
        std::uniform_int_distribution<int> side(1, c.maxSide);
        std::vector<SpRect> placed;
        for (int i = 0; i < c.count; ++i) {
            SpRect r = Cell(side(rng), side(rng));
            // Misses are expected once an atlas fills up; only cells that were placed are checked.
            if (packer.TryPack(r)) placed.push_back(r);
        }
        // Without this, a packer that refused everything would pass the loops below.
        ASSERT_GT(placed.size(), 3u);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const SpRect& a = placed[i];
            EXPECT_TRUE(a.X >= 0 && a.Y >= 0 && a.R() <= c.atlasW && a.T() <= c.atlasH) << i;
            for (std::size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(Overlap(a, placed[j])) << i << " " << j;
            // Free rectangles are tested against placed cells but not against each other, since
            // this packing method lets them overlap.
            for (const Free& f : packer.children) {
                SpRect fr = Cell(f.w, f.h);
                fr.X = f.x;
                fr.Y = f.y;
                EXPECT_FALSE(Overlap(a, fr)) << "free rect over cell " << i;
            }
        }
    }
}

TEST(SpPixels, ConstructorsRefuseWhatTheyCannotHold) {
    EXPECT_THROW(SpPixels(-1, 2), std::out_of_range);
    // The cast selects the raw-pointer constructor, as a texture can also be passed by its shared
    // pointer.
    EXPECT_THROW(SpPixels(static_cast<const eng::Texture2D*>(nullptr)), std::invalid_argument);
    SpPixels blank(3, 2);
    EXPECT_EQ(blank.pixels.size(), 6u);
    // New pixels start fully transparent. (2, 1) is the last pixel of a 3 x 2 image.
    EXPECT_EQ(blank.GetPixel(2, 1), (Rgba{0, 0, 0, 0}));
}

TEST(SpPixels, SamplersAndOutOfRangeAccess) {
    SpPixels img(2, 2);
    img.SetPixel(0, 0, Px(1));
    img.SetPixel(1, 0, Px(2));
    img.SetPixel(0, 1, Px(3));
    img.SetPixel(1, 1, Px(4));
    EXPECT_EQ(img.GetPixelTransparent(-1, 0), (Rgba{0, 0, 0, 0}));
    // Clamping moves (-5, 9) to the nearest pixel, (0, 1).
    EXPECT_EQ(img.GetPixelClamp(-5, 9), Px(3));
    // Column -1 wraps to column 1. The C++ remainder of -1 by 2 is -1, so a bare % would not give
    // a valid column.
    EXPECT_EQ(img.GetPixelRepeat(-1, 0), Px(2));
    EXPECT_EQ(img.GetPixelRepeat(2, 3), Px(3));
    img.SetPixel(5, 5, Px(9));  // ignored
    EXPECT_EQ(img.GetPixel(5, 5), (Rgba{0, 0, 0, 0}));
    img.SetPixelClamp(7, -3, Px(8));
    EXPECT_EQ(img.GetPixel(1, 0), Px(8));
    img.FillRGB(Rgba{10, 20, 30, 0});
    // The colour is replaced, but the alpha of 0 passed in is not taken over.
    EXPECT_EQ(img.GetPixel(0, 1), (Rgba{10, 20, 30, 255}));

    // An empty image has no nearest pixel to clamp to and no size to wrap by, so both samplers
    // must answer with transparent before doing that arithmetic.
    SpPixels empty;
    EXPECT_EQ(empty.GetPixelClamp(0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(empty.GetPixelRepeat(3, -2), (Rgba{0, 0, 0, 0}));
    empty.SetPixelClamp(0, 0, Px(1));  // nothing to write into
}

TEST(SpPixels, TransformsAndSubsets) {
    SpPixels row(2, 1);
    row.SetPixel(0, 0, Px(1));
    row.SetPixel(1, 0, Px(2));
    // Rows count from the bottom, so the left pixel ending at y = 1 means it moved to the top: a
    // clockwise turn. The 270 degree turn puts it at the bottom instead.
    const SpPixels r90 = row.GetRotated90();
    ASSERT_EQ(std::tie(r90.width, r90.height), std::make_tuple(1, 2));
    EXPECT_EQ(r90.GetPixel(0, 1), Px(1));
    EXPECT_EQ(r90.GetPixel(0, 0), Px(2));
    const SpPixels r270 = row.GetRotated270();
    EXPECT_EQ(r270.GetPixel(0, 0), Px(1));
    EXPECT_EQ(row.GetFlippedHorizontally().GetPixel(0, 0), Px(2));
    EXPECT_EQ(r90.GetFlippedVertically().GetPixel(0, 0), Px(1));

    SpPixels grid(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) grid.SetPixel(x, y, Px(10 * y + x));
    // Negative sizes are normalized to the 2 x 2 area from (0, 0) to (1, 1). Pixel values are 10 *
    // y + x, so its corners read 0 and 11.
    const SpPixels back = grid.GetSubset(2, 2, -2, -2);  // extends left and down from (2, 2)
    ASSERT_EQ(back.width, 2);
    EXPECT_EQ(back.GetPixel(0, 0), Px(0));
    EXPECT_EQ(back.GetPixel(1, 1), Px(11));
    // Fractions in the origin are cut off, not rounded: (1.9, 1.2) becomes (1, 1), so pixel (1, 0)
    // of the subset is grid pixel (2, 1), value 12.
    EXPECT_EQ(grid.GetSubset(glm::vec4(1.9f, 1.2f, 2.7f, 1.0f)).GetPixel(1, 0), Px(12));

    SpPixels atlas(4, 4);
    atlas.SetPixels(3, 3, grid);  // only the corner pixel lands
    EXPECT_EQ(atlas.GetPixel(3, 3), Px(0));
    // Both pixels of the row land on (0, 0), the first by clamping x from -1. The second is
    // written later and wins.
    atlas.SetPixelsClamp(-1, 0, row);
    EXPECT_EQ(atlas.GetPixel(0, 0), Px(2));
}

TEST(SpPixels, TextureRoundTripKeepsRowsFromTheBottom) {
    SpPixels img(2, 2);
    img.SetPixel(0, 0, Px(5));  // bottom-left
    const eng::TexturePtr tex = img.Apply();
    // The vertical flip happens on the way out and again on the way back, so image row 0 is the
    // last texture row in between.
    EXPECT_EQ(tex->GetPixel(0, 1), Px(5));  // textures count rows from the top
    EXPECT_EQ(SpPixels(tex).GetPixel(0, 0), Px(5));
}

TEST(SpRect, TrimKeepsThePivotOnItsPixelAndLowersTheBorder) {
    auto src = std::make_shared<SpSource>();
    src->Trim = true;
    src->PadSize = 1;
    SpRect r;
    r.Source = src;
    r.Pixels = std::make_shared<SpPixels>(4, 4);
    r.Pixels->SetPixel(2, 1, Px(1));  // one visible pixel
    // On a 4 x 4 image this is (2.5, 1.5) in pixels. After trimming to that single pixel, the same
    // point is (0.5, 0.5).
    r.Pivot = {0.625f, 0.375f};        // the middle of that pixel
    r.Border = {0, 2, 3, 1};           // left 0 stays 0 across two cut columns
    r.Trim();
    EXPECT_EQ(std::tie(r.Pixels->width, r.Pixels->height), std::make_tuple(1, 1));
    EXPECT_FLOAT_EQ(r.Pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(r.Pivot.y, 0.5f);
    // Trimming cuts two columns on the left, one row at the bottom, one column on the right and
    // two rows at the top. Each border loses its cut and stops at 0, so the top goes from 1 to 0,
    // not to -1.
    EXPECT_EQ(r.Border, glm::vec4(0, 1, 2, 0));
    // The cell size adds the padding on both sides: 1 + 2 * 1 = 3.
    EXPECT_EQ(std::tie(r.W, r.H), std::make_tuple(3, 3));

    SpRect clear;
    clear.Source = src;
    clear.Pixels = std::make_shared<SpPixels>(3, 2);
    clear.Trim();
    // A fully transparent image trims to nothing, yet its cell still has the two padding columns.
    EXPECT_EQ(std::tie(clear.Pixels->width, clear.W), std::make_tuple(0, 2));
    EXPECT_EQ(clear.Pivot, glm::vec2(0, 0));  // nothing left to stand on

    src->PadStyle = SpPadStyle::Clamp;  // only transparent padding trims
    SpRect kept;
    kept.Source = src;
    kept.Pixels = std::make_shared<SpPixels>(3, 2);
    kept.Trim();
    // The full width of 3 is kept, plus one pixel of padding on each side.
    EXPECT_EQ(kept.W, 5);
}

TEST(SpRect, PaddingStyles) {
    SpPixels img(2, 1);
    img.SetPixel(0, 0, Px(1));
    img.SetPixel(1, 0, Px(2));
    struct Case {
        SpPadStyle style;
        Rgba left2, left1, right1;  // cell pixels (0, 2), (1, 2), (4, 2)
    };
    // The image starts at cell column 2, so columns 0, 1 and 4 are image columns -2, -1 and 2.
    // Repeat wraps these to 0, 1 and 0, which gives 1, 2, 1.
    const Case cases[] = {
        {SpPadStyle::Transparent, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {SpPadStyle::Clamp, Px(1), Px(1), Px(2)},
        {SpPadStyle::Repeat, Px(1), Px(2), Px(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        auto src = std::make_shared<SpSource>();
        src->PadSize = 2;
        src->PadStyle = c.style;
        SpRect r;
        r.Source = src;
        r.Pixels = std::make_shared<SpPixels>(img);
        // Trim also sets the cell size from the image and its padding, here 2 + 4 by 1 + 4, so it
        // is needed even when there is nothing to cut.
        r.Trim();
        ASSERT_EQ(std::tie(r.W, r.H), std::make_tuple(6, 5));
        const SpPixels cell = r.ExpandedPixels();
        EXPECT_EQ(cell.GetPixel(0, 2), c.left2);
        EXPECT_EQ(cell.GetPixel(1, 2), c.left1);
        EXPECT_EQ(cell.GetPixel(4, 2), c.right1);
        EXPECT_EQ(cell.GetPixel(2, 2), Px(1));
        r.X = 1;
        r.Y = 1;
        // The rectangle covers the image without its padding: the cell is at 1 and the padding is
        // 2, so the image begins at 3.
        EXPECT_EQ(r.Rect(), glm::vec4(3, 3, 2, 1));
        SpPixels atlas(8, 8);
        r.PasteInto(atlas);
        EXPECT_EQ(atlas.GetPixel(3, 3), Px(1));
    }
}

}  // namespace
