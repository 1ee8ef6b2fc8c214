/*
 * Breaks text into lines, picks a size that fits its box, and draws the result. The drawing entry
 * point asks a cache for a layout, which is rebuilt only when the text or a setting that affects
 * it differs from the last request, and then places the lines by alignment. Measuring and drawing
 * share the same line breaking, so a block takes the height it was measured at. Colour and
 * alignment are applied at drawing time and never force a new layout.
 */
#include "engine/ui/internal/text_layout.h"

#include <algorithm>

namespace eng::ui_internal {

namespace {
// Counts layouts really computed; cache hits leave it alone.
long long g_layouts = 0;
}

// Both helpers rely on the enum running row by row with three columns: value 5 is column 2, row 1.
int HAlignOf(TextAnchor a) { return static_cast<int>(a) % 3; }
int VAlignOf(TextAnchor a) { return static_cast<int>(a) / 3; }

// Splits at newlines, then fills each line with as many words as fit when maxWidth is positive.
// The result always has at least one line: empty text gives one empty line, and a trailing newline
// adds another. A word wider than the limit is not broken but gets a line to itself.
std::vector<std::string> LayoutLines(Canvas2D& c, std::string_view text, int size, bool bold, float maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!(maxWidth > 0.0f)) {
            lines.emplace_back(para);
        } else {
            std::string line;
            std::size_t pos = 0;
            bool any = false;
            // The test includes the end position so that an empty paragraph still passes through
            // once and yields its blank line.
            while (pos <= para.size()) {
                std::size_t sp = para.find(' ', pos);
                if (sp == std::string_view::npos) sp = para.size();
                const std::string_view word = para.substr(pos, sp - pos);
                // `any` tells the first word from a line that is empty because the text began with
                // a space; that space is therefore kept.
                std::string candidate = line.empty() && !any ? std::string(word) : line + " " + std::string(word);
                if (any && c.MeasureText(candidate, size, bold).w > maxWidth) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                any = true;
                pos = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

int LineHeight(Canvas2D& c, int size, bool bold) {
    const int h = c.MeasureText("Ag", size, bold).h;
    return h > 0 ? h : size;
}

glm::vec2 MeasureBlock(Canvas2D& c, std::string_view text, int size, bool bold, float maxWidth) {
    auto lines = LayoutLines(c, text, size, bold, maxWidth);
    float w = 0;
    for (auto& l : lines) w = std::max(w, static_cast<float>(c.MeasureText(l, size, bold).w));
    return {w, static_cast<float>(LineHeight(c, size, bold) * static_cast<int>(lines.size()))};
}

// The returned reference points into this cache, so the next call that needs a different layout
// overwrites it.
const TextLayout& TextLayoutCache::Get(Canvas2D& c, std::string_view text, const TextBlock& s, const RectF& box) {
    // The box matters only to text that wraps or shrinks into it.
    const float width = s.wrap || s.shrinkToFit ? box.w : 0.0f;
    const float height = s.shrinkToFit ? box.h : 0.0f;
    const int minSize = s.shrinkToFit ? s.minSize : 0;
    if (valid_ && text_ == text && size_ == s.size && bold_ == s.bold && wrap_ == s.wrap && shrink_ == s.shrinkToFit &&
        minSize_ == minSize && width_ == width && height_ == height)
        return layout_;
    ++g_layouts;
    valid_ = true;
    text_.assign(text);
    size_ = s.size;
    bold_ = s.bold;
    wrap_ = s.wrap;
    shrink_ = s.shrinkToFit;
    minSize_ = minSize;
    width_ = width;
    height_ = height;

    int size = std::min(s.size, 512);
    const float wrapWidth = s.wrap ? box.w : 0.0f;
    if (s.shrinkToFit) {
        // Wrapping changes with size, so the ratio is only an estimate and the block is measured
        // again after each step. At size 40, a 300 wide block in a 200 wide box that fits in
        // height gives 0.67 and tries 26. Each step drops at least one pixel but never below
        // minSize, and a size already at or under minSize is left as it is.
        for (int guard = 0; guard < 64 && size > s.minSize; ++guard) {
            const glm::vec2 m = MeasureBlock(c, text, size, s.bold, wrapWidth);
            if (m.y <= box.h + 0.5f && m.x <= box.w + 0.5f) break;
            const float ratio = std::min(m.x > 0 ? box.w / m.x : 1.0f, m.y > 0 ? box.h / m.y : 1.0f);
            const int next = static_cast<int>(size * std::clamp(ratio, 0.5f, 0.95f));
            size = std::max(s.minSize, std::min(size - 1, next));
        }
    }
    layout_.size = size;
    layout_.lines = LayoutLines(c, text, size, s.bold, wrapWidth);
    layout_.lineHeight = LineHeight(c, size, s.bold);
    float w = 0;
    for (const auto& l : layout_.lines) w = std::max(w, static_cast<float>(c.MeasureText(l, size, s.bold).w));
    layout_.extent = {w, static_cast<float>(layout_.lineHeight * static_cast<int>(layout_.lines.size()))};
    return layout_;
}

long long TextLayoutsMade() { return g_layouts; }

void DrawTextLayout(Canvas2D& c, const RectF& box, const TextLayout& layout, const TextBlock& s) {
    if (s.color.a == 0 || layout.size <= 0) return;
    const int lh = layout.lineHeight;
    const float total = layout.extent.y;
    // Top alignment is the default. A 40 high block centred in a 60 high box at y 100 starts at
    // 110.
    float y = box.y;
    if (s.vAlign == 1) y = box.y + (box.h - total) / 2;
    else if (s.vAlign == 2) y = box.y + box.h - total;
    TextStyle ts;
    ts.size = layout.size;
    ts.color = s.color;
    ts.bold = s.bold;
    ts.align = s.hAlign == 0 ? TextAlign::Left : s.hAlign == 1 ? TextAlign::Center : TextAlign::Right;
    // x is the point the alignment refers to: the box's left edge, middle or right edge.
    const float x = s.hAlign == 0 ? box.x : s.hAlign == 1 ? box.x + box.w / 2 : box.x + box.w;
    for (const auto& line : layout.lines) {
        // The half pixel of slack keeps a line that overshoots only through fractional positions.
        if (s.dropOverflowLines && y + lh > box.y + box.h + 0.5f) break;
        // Blank lines draw nothing but still move y down.
        if (!line.empty()) c.DrawText(line, {x, y}, ts);
        y += static_cast<float>(lh);
    }
}

void DrawTextBlock(Canvas2D& c, const RectF& box, std::string_view text, const TextBlock& s, TextLayoutCache& cache) {
    // Checked before the cache is asked, so invisible text costs no layout and leaves the cached
    // one in place.
    if (text.empty() || s.color.a == 0 || s.size <= 0) return;
    DrawTextLayout(c, box, cache.Get(c, text, s, box), s);
}

// Lays the text out afresh on every call; text drawn each frame is cheaper through the overload
// that takes a cache.
void DrawTextBlock(Canvas2D& c, const RectF& box, std::string_view text, const TextBlock& s) {
    TextLayoutCache once;
    DrawTextBlock(c, box, text, s, once);
}

}  // namespace eng::ui_internal
