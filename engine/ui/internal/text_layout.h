// Boxes of wrapped, aligned text for both toolkits and the GUI pass. Laying
// text out measures it word by word through the font, so every label keeps
// its layout in a TextLayoutCache and lays out again only when its text,
// font, size or (for wrapping and shrinking text) its box size changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/canvas2d.h"
#include "engine/ui/text_style.h"

namespace eng::ui_internal {

struct TextBlock {
    int size = 16;  // pixels
    Rgba color{255, 255, 255, 255};
    bool bold = false;
    int hAlign = 0;  // 0 left, 1 centre, 2 right
    int vAlign = 0;  // 0 top, 1 middle, 2 bottom
    bool wrap = false;
    bool shrinkToFit = false;  // make the size smaller until the text fits the box
    int minSize = 4;
    bool dropOverflowLines = false;  // lines below the box are not drawn
};

int HAlignOf(TextAnchor a);
int VAlignOf(TextAnchor a);

// Lines of `text` at `size`, wrapped at `maxWidth` when it is above 0.
std::vector<std::string> LayoutLines(Canvas2D& c, std::string_view text, int size, bool bold, float maxWidth);
int LineHeight(Canvas2D& c, int size, bool bold);
// Width and height of the laid-out text.
glm::vec2 MeasureBlock(Canvas2D& c, std::string_view text, int size, bool bold, float maxWidth);

struct TextLayout {
    int size = 0;  // pixels, after shrinking to fit
    int lineHeight = 0;
    std::vector<std::string> lines;
    glm::vec2 extent{0.0f};  // widest line, all lines
};

// One label's layout, kept while what it depends on stays the same.
class TextLayoutCache {
public:
    const TextLayout& Get(Canvas2D& c, std::string_view text, const TextBlock& style, const RectF& box);

private:
    bool valid_ = false;
    std::string text_;
    int size_ = 0, minSize_ = 0;
    bool bold_ = false, wrap_ = false, shrink_ = false;
    float width_ = 0.0f, height_ = 0.0f;
    TextLayout layout_;
};

// Layouts made since the start of the run (tests and benchmarks).
long long TextLayoutsMade();

// Draws laid-out text in a screen box (pixels, y down).
void DrawTextLayout(Canvas2D& c, const RectF& box, const TextLayout& layout, const TextBlock& style);
// Lays out (through the cache) and draws text in a screen box.
void DrawTextBlock(Canvas2D& c, const RectF& box, std::string_view text, const TextBlock& style,
                   TextLayoutCache& cache);
// The same without a kept layout.
void DrawTextBlock(Canvas2D& c, const RectF& box, std::string_view text, const TextBlock& style);

}  // namespace eng::ui_internal
