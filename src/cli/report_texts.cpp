#include "report_texts.h"

#include <cstdio>

namespace dentelo {

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    // C1 controls decoded from the code page's undefined bytes are valid JSON as they are.
    return out + "\"";
}

// Pads to a width counted in characters, so the middle dots line up with plain text.
std::string PaddedToWidth(const std::string& utf8, std::size_t width) {
    std::size_t length = 0;
    for (unsigned char c : utf8) {
        length += (c & 0xC0) != 0x80;
    }
    return length >= width ? utf8 + " " : utf8 + std::string(width - length, ' ');
}

} // namespace dentelo
