// The glyphs of the 5 × 7 pixel font, the text mask built from them and the shaded titles drawn with it.
// Unknown characters draw as a blank the width of a letter.
#include "pixel_font.h"
#include <map>
#include <vector>

namespace art {

namespace {

// Looks up glyphs by upper-case character. Each entry is glyphHeight rows of glyphWidth
// characters, top row first, with 'X' marking a lit font pixel and '.' a blank one.
const std::map<char, std::vector<std::string>>& glyphs() {
    // A function-local static, so the table is built once on the first call and then shared by
    // every later lookup. Lower-case letters and the space have no entry of their own.
    static const std::map<char, std::vector<std::string>> table = {
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'B', {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}},
        {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
        {'D', {"XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."}},
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'F', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."}},
        {'G', {".XXX.", "X...X", "X....", "X.XXX", "X...X", "X...X", ".XXXX"}},
        {'H', {"X...X", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'I', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "XXXXX"}},
        {'J', {"..XXX", "...X.", "...X.", "...X.", "...X.", "X..X.", ".XX.."}},
        {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
        {'L', {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}},
        {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
        {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
        {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
        {'Q', {".XXX.", "X...X", "X...X", "X...X", "X.X.X", "X..X.", ".XX.X"}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
        {'S', {".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {'U', {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
        {'W', {"X...X", "X...X", "X...X", "X.X.X", "X.X.X", "XX.XX", "X...X"}},
        {'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
        {'Y', {"X...X", "X...X", ".X.X.", "..X..", "..X..", "..X..", "..X.."}},
        {'Z', {"XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"}},
        {'0', {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
        {'1', {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
        {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
        {'3', {"XXXX.", "....X", "....X", ".XXX.", "....X", "....X", "XXXX."}},
        {'4', {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
        {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
        {'6', {".XXX.", "X....", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
        {'7', {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
        {'8', {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
        {'9', {".XXX.", "X...X", "X...X", ".XXXX", "....X", "....X", ".XXX."}},
        {'!', {"..X..", "..X..", "..X..", "..X..", "..X..", ".....", "..X.."}},
        {'?', {".XXX.", "X...X", "....X", "...X.", "..X..", ".....", "..X.."}},
        {'.', {".....", ".....", ".....", ".....", ".....", ".....", "..X.."}},
        {':', {".....", "..X..", ".....", ".....", ".....", "..X..", "....."}},
        {'-', {".....", ".....", ".....", "XXXXX", ".....", ".....", "....."}},
        {'_', {".....", ".....", ".....", ".....", ".....", ".....", "XXXXX"}},
    };
    return table;
}

}  // namespace

// Each character counts, known to the table or not, and there is one gap fewer than there are
// letters. For "GO!" at scale 2 with spacing 1 that gives (3 × 5 + 2 × 1) × 2 = 34 pixels, which
// is exactly where textMask's last glyph ends.
int textWidth(const std::string& text, int scale, int spacing) {
    // An empty string has no gaps, so it returns 0 rather than the single negative spacing that n
    // - 1 would give.
    if (text.empty()) return 0;
    const int n = static_cast<int>(text.size());
    return (n * glyphWidth + (n - 1) * spacing) * scale;
}

// Builds a w × h mask by moving a cursor from x and adding each glyph's pixel mask at the cursor.
Mask textMask(int w, int h, int x, int y, const std::string& text, int scale, int spacing) {
    Mask m(w, h);
    int cursor = x;
    for (char ch : text) {
        // Only a to z are folded to capitals, so any other character must match a table key as it
        // is.
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        const auto found = glyphs().find(upper);
        // A character not in the table adds nothing, yet the cursor below still moves. That leaves
        // a letter-wide blank, which is how spaces appear.
        if (found != glyphs().end()) m.add(pixelMask(w, h, cursor, y, found->second, scale));
        // Each step is one glyph plus the gap, in canvas pixels: at scale 7 with spacing 1 the
        // cursor moves 42 pixels.
        cursor += (glyphWidth + spacing) * scale;
    }
    return m;
}

// Paints in layers, each on a canvas the size of c and composited at the origin. The shadow goes
// first, then the shaded face with its two outlines, so later layers cover earlier ones.
void titleText(Canvas& c, const std::string& text, int x, int y, int scale, const Ramp& ramp) {
    const int w = c.width(), h = c.height();
    Canvas shadow(w, h);
    // The shadow is the same text moved 3 canvas pixels right and down, whatever the scale, filled
    // in black at alpha 120.
    fillMask(shadow, textMask(w, h, x + 3, y + 3, text, scale), rgb(0, 0, 0, 120));
    c.draw(shadow, 0, 0);
    // The face gets its own canvas so that the outline passes ring only the letters and not
    // whatever c already holds.
    Canvas face(w, h);
    // Five bands spread over the glyph height, from y to y + glyphHeight × scale. Base is listed
    // twice, so the middle two fifths are the plain colour.
    bandedGradient(face, textMask(w, h, x, y, text, scale), {ramp.highlight, ramp.light, ramp.base, ramp.base, ramp.dark}, y,
                   y + glyphHeight * scale);
    // The white pass comes after the ramp's outline, so it rims that outline ring itself.
    outline(face, ramp.outline);
    outline(face, rgb(255, 255, 255));
    c.draw(face, 0, 0);
}

}  // namespace art
