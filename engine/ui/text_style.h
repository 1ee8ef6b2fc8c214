// Text placement shared by the canvas interface's Text and the GUI styles.
#pragma once

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

}  // namespace eng
