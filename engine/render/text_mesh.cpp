/*
 * Draws text at a pixel size that follows its distance from the camera. Collect projects the
 * transform's position, converts the world line height to pixels there, measures the block at that
 * size and places it by anchor and alignment. The transform's rotation affects the culling box but
 * is not passed on to the drawn text.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clone.h"
#include "engine/render/internal/draw_list.h"

namespace eng {

namespace {
// Copies of live objects (engine/core/clone.h) carry their texts.
const bool kTextCopier = RegisterCopier<TextMesh>([](const TextMesh& from, TextMesh& to, const CloneMap&) {
    // Brings the sorting and materials; a new TextMesh field must be added to this list or copies
    // will lack it.
    to.CopySettingsFrom(from);
    to.text = from.text;
    to.fontSize = from.fontSize;
    to.characterSize = from.characterSize;
    to.lineSpacing = from.lineSpacing;
    to.anchor = from.anchor;
    to.alignment = from.alignment;
    to.fontStyle = from.fontStyle;
    to.color = from.color;
});
}  // namespace

namespace {
constexpr int kMinPixels = 3, kMaxPixels = 400;

// Empty text counts as one line, and a trailing newline adds one.
int LineCount(const std::string& s) { return 1 + static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// Fractions of the block to the left of and above the anchor point.
glm::vec2 AnchorFraction(TextAnchor a) {
    // Relies on the anchors being numbered row by row, three to a row: 5 gives (1, 0.5), the right
    // edge at middle height.
    const int i = static_cast<int>(a);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}
}  // namespace

float TextMesh::lineHeight() const {
    // A fontSize of 20 with characterSize 1 and scale 1 gives 2 units; 0 or less counts as 10.
    const float size = fontSize > 0 ? float(fontSize) : 10.0f;
    return characterSize * size / 10.0f * std::abs(transform()->lossyScale().y);
}

Bounds TextMesh::bounds() const {
    const float h = lineHeight();
    std::size_t longest = 0, start = 0;
    // The <= admits the empty line after a final newline; start then passes the size and the loop
    // ends. "ab\ncdef" gives 4, counted in bytes.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    // Glyphs are about half as wide as a line is tall.
    const glm::vec2 size(float(longest) * h * 0.6f, float(LineCount(text)) * h);
    const glm::vec2 f = AnchorFraction(anchor);
    // An upper left anchor has f = (0, 0), so the centre lies half a width right and half a height
    // down.
    const glm::vec3 centre = transform()->position() + transform()->right() * ((0.5f - f.x) * size.x) +
                             transform()->up() * ((f.y - 0.5f) * size.y);
    return Bounds(centre, glm::vec3(size.x, size.y, h * 0.1f) + glm::vec3(h * 0.5f));
}

SizeI TextMesh::Measure(Canvas2D& canvas, int size, bool bold) {
    // Only the last result is kept, so cameras that need different sizes measure again in turn.
    if (measuredSize_ != size || measuredBold_ != bold || measuredText_ != text) {
        measured_ = canvas.MeasureText(text, size, bold);
        measuredText_ = text;
        measuredSize_ = size;
        measuredBold_ = bold;
    }
    return measured_;
}

void TextMesh::Collect(render_internal::DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    const auto& view = list.view;
    const glm::vec4 c = view.Clip(transform()->position());
    // The anchor point alone decides: if it is behind the camera or nearer than the near plane, no
    // text is drawn.
    if (c.w <= 1e-6f || c.z < -c.w) return;
    const float px = lineHeight() * view.PixelsPerUnit(c);
    // Written as a negation so that NaN is refused too.
    if (!(px >= kMinPixels)) return;
    TextStyle style;
    // The font's em is a little under its line height.
    style.size = static_cast<int>(std::lround(std::min<float>(px * 0.85f, kMaxPixels)));
    style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    Color tint = color;
    if (const auto& m = sharedMaterial()) tint = tint * m->color;
    style.color = render_internal::ToRgba(render_internal::Fog::Current(view).Apply(tint, transform()->position()));
    const SizeI size = Measure(*view.canvas, style.size, style.bold);
    const PointF p = view.ToCanvas(c);
    const glm::vec2 f = AnchorFraction(anchor);
    const float left = p.x - f.x * size.w, top = p.y - f.y * size.h;
    // The x passed on is the point the alignment refers to: for a block at 100, 60 wide, it is
    // 100, 130 or 160 for left, centre and right.
    float x = left;
    if (alignment == TextAlignment::Center) {
        style.align = TextAlign::Center;
        x = left + size.w * 0.5f;
    } else if (alignment == TextAlignment::Right) {
        style.align = TextAlign::Right;
        x = left + size.w;
    }
    list.Text(text, {x, top}, style, view.Depth(c));
}

}  // namespace eng
