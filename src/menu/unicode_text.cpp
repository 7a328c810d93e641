// Strict UTF-8 decoding (no overlong forms, no surrogates, nothing past U+10FFFF) and UTF-16 encoding.
// The decoder is the one place that walks sequences; counting and cutting reuse it.
#include "menu/unicode_text.h"

namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point starting at `text[at]` and the bytes it takes; a broken sequence takes one byte.
struct Decoded {
    char32_t point;
    std::size_t length;
};

// Precondition: `at` is below text.size().
Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // A lone continuation byte (0x80..0xBF) gets length 0 and is refused.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Leads above 0xF4 could only start points beyond U+10FFFF; a sequence cut short by the text's
    // end is also refused.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return {replacement, 1};
    // The mask keeps the lead's payload bits, 0x1F for two bytes: C3 A9 gives 3, then (3 << 6) |
    // 0x29 = 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {replacement, 1};
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // A refused sequence takes one byte, so the bytes after it are decoded again as leads, each
    // bad one giving its own U+FFFD.
    if (point < smallest[length] || point > 0x10FFFF || surrogate) return {replacement, 1};
    return {point, length};
}

void appendUtf8(std::string& out, char32_t point) {
    const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | (point >> 6));
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | (point >> 12));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        // U+1F600 gives F0 9F 98 80.
        put(0xF0 | (point >> 18));
        put(0x80 | ((point >> 12) & 0x3F));
        put(0x80 | ((point >> 6) & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

bool isHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const Decoded d = decodeAt(utf8, at);
        at += d.length;
        if (d.point < 0x10000) {
            out.push_back(static_cast<char16_t>(d.point));
        } else {
            // For U+1F600, 0xF600 splits into 0x3D and 0x200, giving D83D DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((d.point - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((d.point - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // Only a high surrogate directly followed by a low one is joined; any lone surrogate
        // becomes U+FFFD.
        if (isHigh(unit) && i + 1 < utf16.size() && isLow(utf16[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, isHigh(unit) || isLow(unit) ? replacement : unit);
        }
    }
    return out;
}

std::size_t codePointCount(std::string_view utf8) {
    std::size_t count = 0;
    // Each refused byte counts as one: "é" (two bytes) counts 1, and a lone 0xA9 also counts 1.
    for (std::size_t at = 0; at < utf8.size(); ++count) at += decodeAt(utf8, at).length;
    return count;
}

std::string_view firstCodePoints(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    // Stops on sequence boundaries, never inside a valid sequence; a count past the end gives the
    // whole text.
    for (; at < utf8.size() && count > 0; --count) at += decodeAt(utf8, at).length;
    return utf8.substr(0, at);
}
