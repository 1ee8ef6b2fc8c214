/*
 * Replaces each escape with its UTF-8 bytes in one pass over the text, copying every other byte
 * unchanged.
 */
#include "game/core/util/text_unicode.h"

#include <cctype>

namespace {
// Four digits give at most 0xFFFF, so three bytes suffice; 0xE9 takes the two-byte branch and
// becomes C3 A9.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
}  // namespace

std::string TextUnicode::Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The last digit sits at i + 5, so this bound keeps every digit read below inside the
        // text.
        if (text[i] == '\\' && i + 5 < text.size() + 0 && text[i + 1] == 'u') {
            bool hex = true;
            for (size_t k = 2; k < 6; ++k) hex = hex && std::isxdigit(static_cast<unsigned char>(text[i + k]));
            if (hex) {
                AppendUtf8(out, static_cast<unsigned>(std::stoul(text.substr(i + 2, 4), nullptr, 16)));
                // Together with the loop's own increment this passes all six characters.
                i += 5;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
