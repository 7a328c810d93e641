// Window pictures: the head-up display's icons (heart, diamond, coin, bolt), the pause sign and the four icons
// of its strip (music, sound, gamepad, frame rate; the game greys them when off), the game-over title, the high-score
// medals and the ball of the menu's turning decoration.
// They are painted at half size and doubled, so their pixels match the zoomed game.
#include <cmath>
#include "catalogue.h"
#include "pixel_font.h"

namespace art {

namespace {

const Ramp& iconInk = common::iconInk;

Canvas hudHeart() {
    Canvas c(16, 16);
    Mask heart = circleMask(16, 16, {5, 6}, 3.9f);
    heart.add(circleMask(16, 16, {11, 6}, 3.9f));
    heart.add(polygonMask(16, 16, {{1.3f, 7.5f}, {14.7f, 7.5f}, {8, 14.5f}}));
    paintPart(c, heart, common::heartRed, {1, 2, true});
    return c.scaled(2);
}

// A cut gem in the colours of `ramp`: the diamonds' blue, or the bonus stage's gold.
Canvas hudGem(const Ramp& ramp) {
    Canvas c(16, 16);
    const Mask gem = polygonMask(16, 16, {{4, 2}, {12, 2}, {15.5f, 6}, {8, 15}, {0.5f, 6}});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (gem.at(x, y))
                c.set(x, y, y < 6 ? (x < 8 ? ramp.highlight : ramp.light) : (x < 6 ? ramp.light : (x < 10 ? ramp.base : ramp.dark)));
    outline(c, ramp.outline);
    return c.scaled(2);
}

// The points' coin: a gold disc with a star stamped in it.
Canvas hudCoin() {
    Canvas c(16, 16);
    paintPart(c, circleMask(16, 16, {8, 8}, 7.2f), makeRamp(rgb(240, 190, 40)), {1, 2, true});
    std::vector<Vec> star;
    for (int n = 0; n < 10; ++n) {
        const float angle = -1.5708f + n * 0.6283f, radius = n % 2 == 0 ? 4.6f : 2.0f;
        star.push_back({8 + radius * std::cos(angle), 8.3f + radius * std::sin(angle)});
    }
    fillMask(c, polygonMask(16, 16, star), rgb(255, 244, 190));
    return c.scaled(2);
}

// The energy gauge's bolt: a yellow zig-zag with a dark outline, readable on sky and plate alike.
Canvas hudBolt() {
    Canvas c(16, 16);
    const Mask bolt = polygonMask(16, 16, {{9.5f, 0.5f}, {3, 9}, {7.5f, 9}, {5.5f, 15.5f}, {13, 6.5f}, {8.5f, 6.5f}});
    paintPart(c, bolt, makeRamp(rgb(250, 214, 40)), {1, 2, true});
    return c.scaled(2);
}

Canvas pauseSign() {
    Canvas c(32, 32);
    paintPart(c, roundRectMask(32, 32, 1, 1, 30, 30, 6), common::teal, {1, 2});
    paintPart(c, roundRectMask(32, 32, 9, 8, 5, 16, 1.5f), iconInk, {1, 1});
    paintPart(c, roundRectMask(32, 32, 18, 8, 5, 16, 1.5f), iconInk, {1, 1});
    return c.scaled(2);
}

// Icons are white symbols with a dark outline, 30 × 27 before doubling, for the teal strip.
constexpr int iw = 30, ih = 27;

Canvas musicIcon() {
    Canvas c(iw, ih);
    Mask note = ellipseMask(iw, ih, {10, 20}, 3.6f, 2.7f, -20);
    note.add(ellipseMask(iw, ih, {21, 18}, 3.6f, 2.7f, -20));
    note.add(rectMask(iw, ih, 12.5f, 5, 2, 15));
    note.add(rectMask(iw, ih, 23.5f, 3, 2, 15));
    note.add(polygonMask(iw, ih, {{12.5f, 5}, {25.5f, 3}, {25.5f, 7}, {12.5f, 9}}));
    paintPart(c, note, iconInk, {1, 1});
    return c.scaled(2);
}

Canvas soundIcon() {
    Canvas c(iw, ih);
    Mask speaker = rectMask(iw, ih, 4, 10, 5, 7);
    speaker.add(polygonMask(iw, ih, {{8, 10}, {15, 4}, {15, 23}, {8, 17}}));
    speaker.add(ringMask(iw, ih, {15, 13.5f}, 4.5f, 6.5f, -50, 50));
    speaker.add(ringMask(iw, ih, {15, 13.5f}, 8.5f, 10.5f, -50, 50));
    paintPart(c, speaker, iconInk, {1, 1});
    return c.scaled(2);
}

Canvas gamepadIcon() {
    Canvas c(iw, ih);
    Mask pad = roundRectMask(iw, ih, 2, 7, 26, 13, 6);
    pad.add(circleMask(iw, ih, {7, 18}, 5));
    pad.add(circleMask(iw, ih, {23, 18}, 5));
    Canvas layer(iw, ih);
    shadeMask(layer, pad, iconInk, {1, 1});
    fillMask(layer, rectMask(iw, ih, 5, 12, 6, 2), common::teal.dark);  // the cross
    fillMask(layer, rectMask(iw, ih, 7, 10, 2, 6), common::teal.dark);
    fillMask(layer, circleMask(iw, ih, {21, 11.5f}, 1.5f), common::button.base);
    fillMask(layer, circleMask(iw, ih, {24.5f, 14.5f}, 1.5f), common::button.base);
    outline(layer, iconInk.outline);
    c.draw(layer, 0, 0);
    return c.scaled(2);
}

Canvas fpsIcon() {
    Canvas c(iw, ih);
    Canvas letters(iw, ih);
    fillMask(letters, textMask(iw, ih, (iw - textWidth("FPS", 1)) / 2, 4, "FPS", 1), rgb(255, 255, 255));
    // A small rising graph under the letters.
    for (int x = 6; x < 24; ++x) letters.set(x, 22, rgb(255, 255, 255));
    line(letters, 6, 20, 11, 16, rgb(255, 255, 255)), line(letters, 11, 16, 15, 18, rgb(255, 255, 255));
    line(letters, 15, 18, 23, 13, rgb(255, 255, 255));
    outline(letters, iconInk.outline);
    c.draw(letters, 0, 0);
    return c.scaled(2);
}

Canvas gameOver() {
    const int hw = 257, hh = 99;
    Canvas half(hw, hh);
    const Ramp red = {rgb(50, 6, 20), rgb(150, 16, 36), rgb(214, 36, 48), rgb(255, 96, 90), rgb(255, 200, 180)};
    const int scale = 6, lineHeight = glyphHeight * scale;
    for (int row = 0; row < 2; ++row) {
        const std::string word = row == 0 ? "GAME" : "OVER";
        const int x = (hw - textWidth(word, scale)) / 2 + (row == 0 ? -12 : 12), y = 4 + row * (lineHeight + 8);
        Canvas shadow(hw, hh);
        fillMask(shadow, textMask(hw, hh, x + 3, y + 3, word, scale), rgb(0, 0, 0, 130));
        half.draw(shadow, 0, 0);
        Canvas face(hw, hh);
        bandedGradient(face, textMask(hw, hh, x, y, word, scale), {red.highlight, red.light, red.base, red.base, red.dark},
                       y, y + lineHeight);
        outline(face, red.outline);
        outline(face, rgb(255, 236, 200));
        half.draw(face, 0, 0);
    }
    Canvas full = half.scaled(2);
    return full.crop(0, 0, 514, 198);
}

// A medal of the high-score table: a two-coloured ribbon over a shaded disc of the given metal.
Canvas medal(const Ramp& metal) {
    Canvas c(16, 16);
    paintPart(c, polygonMask(16, 16, {{3, 0}, {7, 0}, {9, 7}, {6, 8}}), makeRamp(rgb(200, 40, 52)));
    paintPart(c, polygonMask(16, 16, {{9, 0}, {13, 0}, {10, 8}, {7, 7}}), makeRamp(rgb(40, 90, 200)));
    paintPart(c, circleMask(16, 16, {8, 10.5f}, 5.2f), metal, {1, 2, true});
    return c.scaled(2);
}

// One ball of the menu's turning decoration: a shaded globe with a gold band, so its turn reads.
Canvas decorationBall() {
    Canvas c(32, 32);
    const Ramp blue = {rgb(10, 30, 70), rgb(30, 80, 150), rgb(50, 120, 200), rgb(110, 180, 240), rgb(220, 240, 255)};
    paintPart(c, circleMask(32, 32, {16, 16}, 15.2f), blue, {3, 6, true});
    Mask band = rectMask(32, 32, 0, 13, 32, 6);
    band.intersect(circleMask(32, 32, {16, 16}, 14.2f));
    paintPart(c, band, makeRamp(rgb(236, 180, 40)), {1, 3, false}, false);
    return c;
}

}  // namespace

std::vector<Picture> paintInterface() {
    return {stillPicture("hud_coeur", hudHeart()),         stillPicture("hud_diamant", hudGem(common::diamond)),
            stillPicture("hud_points", hudCoin()),         stillPicture("hud_energie", hudBolt()),
            stillPicture("pause", pauseSign()),            stillPicture("pause_musique", musicIcon()),
            stillPicture("pause_son", soundIcon()),        stillPicture("pause_manette", gamepadIcon()),
            stillPicture("pause_fps", fpsIcon()),          stillPicture("gameover", gameOver()),
            stillPicture("medaille_or", medal(makeRamp(rgb(240, 190, 40)))),
            stillPicture("medaille_argent", medal(makeRamp(rgb(196, 200, 212)))),
            stillPicture("medaille_bronze", medal(makeRamp(rgb(196, 120, 60)))),
            stillPicture("sphere_menu", decorationBall()),  stillPicture("hud_or", hudGem(common::gold))};
}

}  // namespace art
