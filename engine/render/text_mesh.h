// Text placed in the world, facing the camera. A line is
// characterSize x fontSize / 10 world units tall (fontSize 0 reads as 10).
#pragma once

#include <string>

#include "engine/render/canvas2d.h"
#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/text_style.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
    PG_COMPONENT(TextMesh, Renderer)
public:
    std::string text;
    int fontSize = 0;
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white;

    // World height of one line.
    float lineHeight() const;
    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;

private:
    // The text's measured size, kept until the text or its pixel size changes.
    SizeI Measure(Canvas2D& canvas, int size, bool bold);
    std::string measuredText_;
    int measuredSize_ = 0;
    bool measuredBold_ = false;
    SizeI measured_{};
};

}  // namespace eng
