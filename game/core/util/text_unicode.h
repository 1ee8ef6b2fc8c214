// A canvas text whose refreshes can be held back, and the decoding of
// "\uXXXX" escapes in texts.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

class TextUnicode : public eng::Text {
    PG_COMPONENT(TextUnicode, eng::Text)
public:
    // Every backslash, "u" and four hexadecimal digits becomes that character
    // (UTF-8); anything else is kept as it is.
    static std::string Decode(const std::string& text);
    // While set, the text's layout, vertex and material refreshes are skipped.
    void SetDirtyHeld(bool held) { disableDirty = held; }
    bool dirtyHeld() const { return disableDirty; }

private:
    bool disableDirty = false;
};
