// The village's parallax backdrops (noon sky, far fields with windmills, a row of hazed houses, near hedges and
// a fence), its foreground strip and the plastered wall behind the interiors. Every strip tiles horizontally.
#include <array>
#include <cmath>
#include <numbers>
#include "catalogue.h"

namespace art {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
// Strips are painted on a canvas margin pixels wider on each side and then cut back to their
// width, so shapes that cross the seam can be drawn whole on both sides.
constexpr int margin = 64;
// skyTop and skyLow are the sky's end colours; skyLow is also the colour every hazed ramp fades
// toward.
constexpr Color skyTop = rgb(64, 136, 228), skyLow = rgb(196, 228, 250);

// Moves every shade of the ramp toward skyLow by haze, but the outline only by 0.8 of it. At haze
// 0.35 the outline mixes by 0.28, so distant shapes keep a slightly darker edge.
Ramp hazed(const Ramp& r, float haze) {
    return {mix(r.outline, skyLow, haze * 0.8f), mix(r.dark, skyLow, haze), mix(r.base, skyLow, haze),
            mix(r.light, skyLow, haze), mix(r.highlight, skyLow, haze)};
}

// Keeps the w columns starting at margin, the span in which a shape and its copies one width away
// meet at the seam.
Canvas seamless(const Canvas& wide, int w) { return wide.crop(margin, 0, w, wide.height()); }

template <typename MakeMask>
void addWrapped(Mask& m, int w, MakeMask make) {
    // Adds the shape three times, at offsets margin − w, margin and margin + w, so whatever leaves
    // one side of the cropped strip comes back at the other.
    for (int k = -1; k <= 1; ++k) m.add(make(static_cast<float>(margin + k * w)));
}

Canvas noonSky() {
    const int w = 64, h = 480;
    Canvas c(w, h);
    std::vector<Color> bands;
    // Fourteen bands from i / 13 = 0 to 1, so the first band is exactly skyTop and the last
    // exactly skyLow. The colour varies only with y, which lets the 64-wide strip tile.
    for (int i = 0; i < 14; ++i) bands.push_back(mix(skyTop, skyLow, i / 13.0f));
    bandedGradient(c, rectMask(w, h, 0, 0, w, h), bands, 0, h);
    return c;
}

// A windmill: a tapering tower, a cap and four sails at an angle.
void windmill(Canvas& c, float x, float base, float angle) {
    const int w = c.width(), h = c.height();
    const Ramp tower = hazed(village::wall, 0.35f), cap = hazed(village::roof, 0.35f), sail = hazed(forest::wood, 0.4f);
    // The tower narrows from 18 pixels wide at the base to 12 at 46 up, and the cap's point is 56
    // up.
    paintPart(c, polygonMask(w, h, {{x - 9, base}, {x + 9, base}, {x + 6, base - 46}, {x - 6, base - 46}}), tower, {1, 2});
    paintPart(c, polygonMask(w, h, {{x - 8, base - 45}, {x + 8, base - 45}, {x, base - 56}}), cap, {1, 1});
    Mask sails(w, h);
    for (int k = 0; k < 4; ++k) {
        // Four sails of length 26 from a hub 44 above the base, each 90 further round in the angle
        // units fromAngle takes.
        const Vec hub{x, base - 44}, tip = hub + fromAngle(angle + k * 90.0f, 26);
        sails.add(capsuleMask(w, h, hub, tip, 2.2f));
    }
    paintPart(c, sails, sail, {0, 1});
}

Canvas farFields() {
    // fx counts from the crop's left edge, so fx = 0 is column 0 of the returned strip.
    const int w = 640, h = 200, wide = w + 2 * margin;
    Canvas c(wide, h);
    const Ramp fieldGreen = hazed(forest::leaf, 0.45f), fieldGold = hazed(makeRamp(rgb(222, 184, 80)), 0.45f);
    for (int x = 0; x < wide; ++x) {
        const float fx = static_cast<float>(x - margin);
        // The hill line has two and five whole waves across w, so top(fx + w) equals top(fx) and
        // the crest joins at the seam.
        const float top = 96 + 14 * std::sin(2 * pi * 2 * fx / w) + 6 * std::sin(2 * pi * 5 * fx / w + 1.1f);
        for (int y = static_cast<int>(std::ceil(top)); y < h; ++y) {
            // Strips of ploughed land, green and gold, following the hills.
            const bool gold = static_cast<int>((y - top) / 14 + (fx + w) / 80) % 2 == 0;  // 8 strips a width
            const Ramp& r = gold ? fieldGold : fieldGreen;
            // The first two rows under the crest are highlight, every 14th row below it is a dark
            // furrow, and the rest are base.
            c.set(x, y, y < top + 2 ? r.highlight : ((y - static_cast<int>(top)) % 14 == 0 ? r.dark : r.base));
        }
    }
    // Each windmill is also painted one width to the left and right, as addWrapped does for masks.
    for (int k = -1; k <= 1; ++k) {
        windmill(c, margin + k * w + 150.0f, 112, 20);
        windmill(c, margin + k * w + 470.0f, 104, 55);
    }
    return seamless(c, w);
}

// A house seen from afar: cream walls, a terracotta roof, two windows.
void house(Canvas& c, Mask& walls, Mask& roofs, float x, float base, float width, float height) {
    const int w = c.width(), h = c.height();
    walls.add(rectMask(w, h, x, base - height, width, height));
    // A triangular roof overhanging 5 pixels on each side and rising 0.45 × width above the wall.
    roofs.add(polygonMask(w, h, {{x - 5, base - height + 1}, {x + width / 2, base - height - width * 0.45f},
                                 {x + width + 5, base - height + 1}}));
}

Canvas houseRow() {
    const int w = 512, h = 256, wide = w + 2 * margin;
    Canvas c(wide, h);
    Rng rng(808);
    Mask walls(wide, h), roofs(wide, h);
    std::vector<std::array<float, 4>> windows;
    float x = 0;
    // Houses run left to right with random widths and heights and gaps of at least 8, until x
    // reaches w − 40.
    while (x < w - 40) {
        const float width = 44.0f + rng.range(0, 30), height = 50.0f + rng.range(0, 50), base = 230;
        // Every house and its two windows are recorded at three offsets, as in addWrapped.
        for (int k = -1; k <= 1; ++k) {
            house(c, walls, roofs, margin + k * w + x, base, width, height);
            windows.push_back({margin + k * w + x + width * 0.25f, base - height * 0.7f, 7, 9});
            windows.push_back({margin + k * w + x + width * 0.62f, base - height * 0.7f, 7, 9});
        }
        x += width + 8 + rng.range(0, 14);
    }
    const Ramp wall = hazed(village::wall, 0.3f), roof = hazed(village::roof, 0.3f);
    Canvas layer(wide, h);
    shadeMask(layer, walls, wall, {1, 2});
    for (const auto& win : windows) fillMask(layer, rectMask(wide, h, win[0], win[1], win[2], win[3]), hazed(makeRamp(rgb(70, 90, 130)), 0.3f).base);
    // Roofs are shaded after walls and windows, so a roof covers any wall or window it overlaps.
    shadeMask(layer, roofs, roof, {1, 2});
    outline(layer, wall.outline);
    // The street fill on c starts 2 rows above the house base at 230 and is painted before the
    // layer is drawn, so the houses sit over it.
    fillMask(c, rectMask(wide, h, 0, 228, wide, 28), hazed(village::cobble, 0.3f).base);
    c.draw(layer, 0, 0);
    return seamless(c, w);
}

Canvas nearHedges() {
    const int w = 512, h = 128, wide = w + 2 * margin;
    Canvas c(wide, h);
    const Ramp leaves = hazed(forest::leafDark, 0.12f), fence = hazed(forest::wood, 0.1f);
    Rng rng(99);
    Mask hedge(wide, h);
    std::vector<std::pair<Vec, float>> clumps;
    for (int k = 0; k < 26; ++k) {
        // Twenty-six clumps spaced evenly with a small random shift, each kept with its radius for
        // clumpLight.
        const Vec p{k * (w / 26.0f) + rng.range(-4, 4), 74.0f + rng.range(0, 16)};
        const float r = 11.0f + rng.range(0, 7);
        clumps.push_back({p, r});
        addWrapped(hedge, w, [&](float o) { return circleMask(wide, h, p + Vec{o, 0}, r); });
    }
    // A solid band from y = 86 down fills under the clumps so the hedge has no gaps at its foot.
    hedge.add(rectMask(wide, h, 0, 86, wide, h - 86));
    Canvas layer(wide, h);
    shadeMask(layer, hedge, leaves, {2, 3});
    for (const auto& [p, r] : clumps)
        for (int k = -1; k <= 1; ++k) clumpLight(layer, hedge, p + Vec{static_cast<float>(margin + k * w), 0}, r, leaves.light);
    outline(layer, leaves.outline);
    c.draw(layer, 0, 0);
    // A picket fence in front of the hedge.
    Mask pickets(wide, h);
    // One picket every 16 pixels, 32 across the width, each pointed at y = 90 and reaching down to
    // 112.
    for (int x = 0; x < w; x += 16)
        addWrapped(pickets, w, [&](float o) {
            return polygonMask(wide, h, {{o + x + 2, 112}, {o + x + 2, 94}, {o + x + 5, 90}, {o + x + 8, 94}, {o + x + 8, 112}});
        });
    // Two rails, at y = 98 and 106, across the full wide canvas.
    pickets.add(rectMask(wide, h, 0, 98, wide, 3));
    pickets.add(rectMask(wide, h, 0, 106, wide, 3));
    paintPart(c, pickets, fence, {1, 1});
    return seamless(c, w);
}

// The nearest layer: tall grass, poppies and fence posts rising from the bottom edge, dark against the street.
Canvas foregroundGrass() {
    const int w = 512, h = 64, wide = w + 2 * margin;
    const Ramp dark = {rgb(14, 26, 18), rgb(26, 50, 30), rgb(38, 70, 40), rgb(56, 92, 52), rgb(80, 118, 66)};
    Canvas c(wide, h);
    Rng rng(4242);
    Mask blades(wide, h);
    for (int k = 0; k < 60; ++k) {
        // Sixty blades, evenly spaced with jitter, each 14 plus a random 0 to 34 pixels tall.
        const float x = k * (w / 60.0f) + rng.range(-3, 3), tall = 14.0f + rng.range(0, 34);
        const float bend = static_cast<float>(rng.range(-12, 12));
        for (int s = 0; s < 5; ++s) {
            const float t0 = s / 5.0f, t1 = (s + 1) / 5.0f;
            // Each blade is five segments. The sideways shift bend × t² grows with the square of
            // the height fraction, so the blade leans most near its tip.
            const Vec a{x + bend * t0 * t0, h - tall * t0}, b{x + bend * t1 * t1, h - tall * t1};
            // Segment widths fall from 2.6 at the root (t = 0) to 0.4 at the tip (t = 1), so the
            // joined segments taper smoothly.
            addWrapped(blades, w, [&](float o) { return taperMask(wide, h, a + Vec{o, 0}, b + Vec{o, 0}, 2.2f * (1 - t0) + 0.4f, 2.2f * (1 - t1) + 0.4f); });
        }
    }
    for (int k = 0; k < 4; ++k) {
        // Four fence posts at x = 40, 168, 296 and 424, each 7 wide, from y = 18 to the bottom
        // edge.
        const float x = k * (w / 4.0f) + 40;
        addWrapped(blades, w, [&](float o) { return rectMask(wide, h, o + x, 18, 7, h - 18.0f); });
    }
    // A 6-row band along the bottom joins all blades and posts into one mass.
    blades.add(rectMask(wide, h, 0, h - 6, wide, 6));
    paintPart(c, blades, dark, {1, 2});
    for (int k = 0; k < 7; ++k) {
        // Seven poppies, one in each seventh of the width, painted after the grass so they show in
        // front of it.
        const Vec at{k * (w / 7.0f) + rng.range(5, 30), h - 24.0f - rng.range(0, 14)};
        Mask poppy(wide, h);
        addWrapped(poppy, w, [&](float o) { return circleMask(wide, h, at + Vec{o, 0}, 3.0f); });
        paintPart(c, poppy, makeRamp(rgb(150, 30, 40)), {0, 1});
    }
    return seamless(c, w);
}

// Plaster between dark timber beams, a skirting of boards: the wall behind every room, tiled both ways.
Canvas interiorWall() {
    // Neither widened nor cropped: this square is meant to repeat both ways as it is.
    const int w = 128, h = 128;
    Canvas c(w, h);
    const Ramp plaster = {rgb(120, 96, 70), rgb(196, 170, 130), rgb(218, 196, 156), rgb(232, 214, 178), rgb(244, 232, 204)};
    fillMask(c, rectMask(w, h, 0, 0, w, h), plaster.base);
    Rng rng(31);
    // Sixty speckles, two thirds in the dark shade (i % 3 non-zero) and one third in the light
    // shade.
    for (int i = 0; i < 60; ++i) c.set(rng.range(0, w - 1), rng.range(0, h - 1), i % 3 ? plaster.dark : plaster.light);
    const Ramp timber = {rgb(40, 24, 16), rgb(72, 46, 30), rgb(96, 62, 40), rgb(122, 82, 54), rgb(150, 110, 76)};
    // A vertical beam along the left edge, a horizontal beam across y = 60 to 69, and a diagonal
    // brace from (12–20, 60) up to (56–64, 8).
    paintPart(c, rectMask(w, h, 0, 0, 10, h), timber, {1, 2}, false);
    paintPart(c, rectMask(w, h, 0, 60, w, 9), timber, {1, 2}, false);
    paintPart(c, polygonMask(w, h, {{12, 60}, {20, 60}, {64, 8}, {56, 8}}), timber, {1, 1}, false);
    return c;
}

}  // namespace

// One picture per backdrop, from the sky at the back to the foreground strip, then the interior
// wall.
std::vector<Picture> paintVillageBackdrops() {
    return {stillPicture("village_ciel", noonSky()), stillPicture("village_champs", farFields()),
            stillPicture("village_maisons", houseRow()), stillPicture("village_haies", nearHedges()),
            stillPicture("village_avant", foregroundGrass()), stillPicture("interieur_mur", interiorWall())};
}

}  // namespace art
