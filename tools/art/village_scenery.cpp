// The village's buildings and people: house fronts, the tavern, the three market stalls and their keepers
// (blacksmith, potion seller, butcher), the house door, the fountain and the furniture of the rooms.
#include "catalogue.h"

namespace art {

// Declared here so paintVillage can begin its list with the creatures, which therefore come before
// all the scenery.
std::vector<Picture> paintVillageCreatures();

namespace {

constexpr Color glass = rgb(70, 100, 150), white = rgb(255, 255, 255);
const Ramp timber = {rgb(40, 24, 16), rgb(72, 46, 30), rgb(96, 62, 40), rgb(122, 82, 54), rgb(150, 110, 76)};
const Ramp shutter = makeRamp(rgb(60, 130, 110));
const Ramp skin = {rgb(92, 44, 36), rgb(214, 140, 104), rgb(246, 190, 146), rgb(255, 216, 178), rgb(255, 236, 214)};

// Shutters 5 wide flank a 14x16 pane at x - 6 and x + 15; the pane's ramp runs from the timber
// outline through glass mixed 0, 0.2 and 0.5 toward white up to white, and a timber cross splits
// it at x + 7 and y + 8.
void window(Canvas& c, float x, float y) {
    const int w = c.width(), h = c.height();
    paintPart(c, rectMask(w, h, x - 6, y, 5, 16), shutter, {0, 1});
    paintPart(c, rectMask(w, h, x + 15, y, 5, 16), shutter, {0, 1});
    paintPart(c, rectMask(w, h, x, y, 14, 16), {timber.outline, glass, mix(glass, white, 0.2f), mix(glass, white, 0.5f), white}, {1, 2});
    line(c, static_cast<int>(x + 7), static_cast<int>(y), static_cast<int>(x + 7), static_cast<int>(y + 15), timber.base);
    line(c, static_cast<int>(x), static_cast<int>(y + 8), static_cast<int>(x + 13), static_cast<int>(y + 8), timber.base);
}

// A house front: cream walls on a stone footing, a terracotta roof, windows; the door is a special of its own
// placed at `doorX` on the ground, so the wall leaves that stretch plain.
Canvas houseFront(int w, int h, int storeys, Ramp roofRamp, std::uint64_t seed) {
    Canvas c(w, h);
    const float roofTop = 4, eaves = h * 0.34f;
    // Eaves sit at 34% of the height; the wall starts 2 rows above them, the stone footing covers
    // the last 10 rows, and the corner posts end exactly at the footing's top.
    paintPart(c, rectMask(w, h, 6, eaves - 2, w - 12.0f, h - eaves + 2), village::wall, {1, 3});
    paintPart(c, rectMask(w, h, 6, h - 10.0f, w - 12.0f, 10), village::cobble, {1, 1});
    paintPart(c, rectMask(w, h, 6, eaves - 2, 5, h - eaves - 8), timber, {0, 1});
    paintPart(c, rectMask(w, h, w - 11.0f, eaves - 2, 5, h - eaves - 8), timber, {0, 1});
    // The roof is shaded on its own canvas so the tile rows can test opaqueAt and stay inside the
    // triangle; it is then outlined and drawn over the wall's top.
    Canvas roof(w, h);
    shadeMask(roof, polygonMask(w, h, {{0, eaves + 2}, {w / 2.0f, roofTop}, {w - 1.0f, eaves + 2}}), roofRamp, {2, 3});
    // Tile rows start 6 above the eaves and repeat every 7 while above roofTop + 8: for h = 160,
    // eaves is 54.4 and the rows fall on y 48, 41, 34, 27, 20 and 13.
    for (int y = static_cast<int>(eaves) - 6; y > roofTop + 8; y -= 7)  // rows of tiles, inside the roof only
        for (int x = 0; x < w; ++x)
            if (roof.opaqueAt(x, y)) roof.set(x, y, roofRamp.dark);
    outline(roof, roofRamp.outline);
    c.draw(roof, 0, 0);
    Rng rng(seed);
    // Storey height is (h - eaves - 14) / storeys: for the 192-high two-storey front, eaves at
    // 65.28 gives storeys 56.36 high and windows at y 71.28 and 127.64.
    const float storey = (h - eaves - 14) / storeys;
    for (int s = 0; s < storeys; ++s) {
        const float y = eaves + 6 + s * storey;
        window(c, 22, y);
        // The right window appears on every storey but the top; there it depends on the seeded
        // generator, so a given seed always gives the same front.
        if (s + 1 < storeys || rng.range(0, 3) > 0) window(c, w - 42.0f, y);
    }
    // The chimney comes after the roof so it stands in front of it.
    paintPart(c, rectMask(w, h, w * 0.62f, roofTop + 6, 10, eaves * 0.5f), village::cobble, {1, 1});  // chimney
    return c;
}

Canvas tavernFront() {
    const int w = 224, h = 192;
    // A two-storey house front with seed 5 and its own roof colour, with the sign drawn over it.
    Canvas c = houseFront(w, h, 2, makeRamp(rgb(176, 70, 50)), 5);
    // The hanging sign: a foaming mug on a board.
    line(c, 112, 70, 140, 70, common::metal.outline);
    paintPart(c, roundRectMask(w, h, 116, 72, 30, 24, 3), forest::wood, {1, 2});
    paintPart(c, roundRectMask(w, h, 124, 78, 12, 14, 2), common::gold, {1, 1});
    paintPart(c, ellipseMask(w, h, {130, 78}, 7, 3), forest::cream, {0, 1});
    return c;
}

// A market stall: a counter under a striped awning on two posts.
Canvas stall(const Ramp& stripe, void (*wares)(Canvas&)) {
    const int w = 96, h = 80;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 6, 16, 5, 64), forest::wood, {0, 1});
    paintPart(c, rectMask(w, h, 85, 16, 5, 64), forest::wood, {0, 1});
    // The awning is built on its own canvas: cream cloth, six slanted stripe bands clipped to the
    // cloth by intersect so none leaks past its edges, and twelve scallops along y 20 alternating
    // cream and stripe, then outlined and drawn.
    Canvas awning(w, h);
    const Mask cloth = polygonMask(w, h, {{2, 4}, {94, 4}, {96, 20}, {0, 20}});
    shadeMask(awning, cloth, forest::cream, {1, 2});
    for (int k = 0; k < 6; ++k) {
        Mask band = polygonMask(w, h, {{2 + k * 16.0f, 4}, {10 + k * 16.0f, 4}, {10 + k * 16.0f, 20}, {k * 16.0f, 20}});
        band.intersect(cloth);
        fillMask(awning, band, stripe.base);
    }
    for (int k = 0; k < 12; ++k) fillMask(awning, circleMask(w, h, {4 + k * 8.0f, 20}, 3.5f), k % 2 ? stripe.base : forest::cream.base);
    outline(awning, stripe.outline);
    c.draw(awning, 0, 0);
    // Wares go after the awning and posts but before the counter front, which covers everything
    // from y 52 down, so the goods stand behind it.
    wares(c);
    paintPart(c, rectMask(w, h, 2, 52, 92, 28), forest::wood, {1, 2});
    for (int x = 10; x < 94; x += 14) line(c, x, 54, x, 78, forest::wood.dark);
    return c;
}

void forgeWares(Canvas& c) {
    const int w = c.width(), h = c.height();
    // Blades at x 22, 38 and 54, the third gold, each crossed by a bark guard at y 44.
    for (int k = 0; k < 3; ++k) {  // swords on the rack
        const float x = 22 + k * 16.0f;
        paintPart(c, rectMask(w, h, x, 26, 3, 22), k == 2 ? common::gold : common::metal, {0, 1});
        paintPart(c, rectMask(w, h, x - 3, 44, 9, 2), forest::bark, {0, 0});
    }
    paintPart(c, roundRectMask(w, h, 70, 36, 12, 16, 2), forest::bark, {1, 1});  // boots
    paintPart(c, roundRectMask(w, h, 70, 46, 17, 6, 2), forest::bark, {1, 1});
}

void potionWares(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Ramp colours[] = {makeRamp(rgb(220, 40, 80)), makeRamp(rgb(60, 120, 230)), makeRamp(rgb(90, 200, 90)), makeRamp(rgb(190, 90, 230))};
    for (int k = 0; k < 4; ++k) {
        const float x = 18 + k * 18.0f;
        // Flasks sit at x 18, 36, 54 and 72; a 6.5 radius at y 45 ends at 51.5, just above the
        // counter top at 52.
        paintPart(c, circleMask(w, h, {x, 45}, 6.5f), colours[k], {1, 2, true});
        paintPart(c, rectMask(w, h, x - 2, 34, 4, 6), forest::cream, {0, 1});
    }
}

void butcherWares(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Ramp ham = makeRamp(rgb(190, 80, 70));
    for (int k = 0; k < 3; ++k) {  // hams on hooks
        // Hooks at x 24, 48 and 72; each ham hangs from y 25 to 45, and its cream bone stub is
        // painted after it so it lies on the ham's top.
        const float x = 24 + k * 24.0f;
        line(c, static_cast<int>(x), 21, static_cast<int>(x), 26, common::metal.outline);
        paintPart(c, ellipseMask(w, h, {x, 35}, 7, 10), ham, {1, 2, true});
        paintPart(c, rectMask(w, h, x - 1.5f, 24, 3, 4), forest::cream, {0, 0});
    }
}

// A shopkeeper: head, body in the trade's clothes, and a tool in the raised or lowered hand (two frames).
Canvas keeper(int frame, const Ramp& clothes, const Ramp& apron, const Ramp& hat, const Ramp& tool, int kind) {
    // Parts are layered legs, body, apron, head, face, beard or hat, then arm, hand and tool, so
    // the arm lies in front of the body. kind 0 gets the beard, hammer and round cap, kind 1 the
    // pointed hat and flask, any other value the round cap and cleaver.
    const int w = 40, h = 64;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 13, 50, 6, 14), timber, {0, 1});
    paintPart(c, rectMask(w, h, 21, 50, 6, 14), timber, {0, 1});
    paintPart(c, roundRectMask(w, h, 9, 26, 22, 28, 6), clothes, {1, 2});
    paintPart(c, roundRectMask(w, h, 12, 32, 16, 22, 3), apron, {1, 1});
    paintPart(c, circleMask(w, h, {20, 17}, 8.5f), skin, {1, 2, true});
    c.set(23, 16, common::ink), c.set(23, 15, common::ink), c.set(18, 16, common::ink), c.set(18, 15, common::ink);
    line(c, 18, 21, 23, 21, skin.outline);
    if (kind == 0) paintPart(c, ellipseMask(w, h, {20, 24}, 7, 4), makeRamp(rgb(70, 50, 40)), {0, 1});  // the smith's beard
    if (kind == 1) paintPart(c, polygonMask(w, h, {{9, 12}, {31, 12}, {22, 0}}), hat, {1, 1});                // pointed hat
    else paintPart(c, ellipseMask(w, h, {20, 9}, 9, 4), hat, {1, 1});
    // The arm and its tool: up on frame 1, down on frame 0.
    const Vec shoulder{29, 30}, hand = frame ? Vec{35, 18} : Vec{34, 40};
    // Any nonzero frame raises the hand to (35, 18) and frame 0 lowers it to (34, 40); the tool is
    // placed relative to the hand.
    paintPart(c, capsuleMask(w, h, shoulder, hand, 2.6f), clothes, {0, 1});
    paintPart(c, circleMask(w, h, hand, 2.6f), skin, {0, 1});
    if (kind == 0) paintPart(c, rectMask(w, h, hand.x - 5, hand.y - 8, 9, 5), tool, {1, 1});       // hammer
    else if (kind == 1) paintPart(c, circleMask(w, h, hand + Vec{0, -5}, 4), tool, {1, 1, true});  // a flask
    else paintPart(c, rectMask(w, h, hand.x - 1, hand.y - 11, 5, 9), tool, {1, 1});                // cleaver
    return c;
}

Canvas houseDoor() {
    const int w = 36, h = 64;
    Canvas c(w, h);
    // Stone frame and wooden leaf are each a rectangle with an ellipse added on top, giving an
    // arched doorway.
    Mask frame = rectMask(w, h, 0, 8, 36, 56);
    frame.add(ellipseMask(w, h, {18, 10}, 18, 10));
    paintPart(c, frame, village::cobble, {1, 2});
    Mask leaf = rectMask(w, h, 5, 12, 26, 52);
    leaf.add(ellipseMask(w, h, {18, 13}, 13, 8));
    // The leaf is shaded, grained every 6 pixels from x 11 and outlined on its own canvas before
    // being drawn onto the frame.
    Canvas wood(w, h);
    shadeMask(wood, leaf, makeRamp(rgb(140, 60, 40)), {1, 2});
    for (int x = 11; x < 31; x += 6) line(wood, x, 6, x, 63, makeRamp(rgb(140, 60, 40)).dark);
    outline(wood, timber.outline);
    c.draw(wood, 0, 0);
    paintPart(c, circleMask(w, h, {26, 40}, 1.8f), common::gold, {1, 1});
    return c;
}

Canvas fountain() {
    const int w = 96, h = 64;
    Canvas c(w, h);
    paintPart(c, roundRectMask(w, h, 4, 40, 88, 24, 4), village::cobble, {1, 2});
    fillMask(c, rectMask(w, h, 10, 42, 76, 4), rgb(90, 160, 220));
    paintPart(c, rectMask(w, h, 42, 14, 12, 28), village::cobble, {1, 2});
    paintPart(c, ellipseMask(w, h, {48, 14}, 16, 4), village::cobble, {1, 1});
    Canvas water(w, h);
    // Two jets start 3.6 pixels either side of the spout top and land 12 pixels out, in the basin
    // at y 40.
    for (const float dx : {-12.0f, 12.0f}) fillMask(water, capsuleMask(w, h, {48 + dx * 0.3f, 8}, {48 + dx, 40}, 1.5f), rgb(150, 210, 250));
    fillMask(water, capsuleMask(w, h, {48, 2}, {48, 10}, 2), rgb(180, 226, 255));
    c.draw(water.withOpacity(0.85f), 0, 0);
    return c;
}

Canvas table() {
    const int w = 64, h = 32;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 2, 6, 60, 6), forest::wood, {1, 2});
    paintPart(c, rectMask(w, h, 6, 12, 5, 20), forest::wood, {0, 1});
    paintPart(c, rectMask(w, h, 53, 12, 5, 20), forest::wood, {0, 1});
    // The mug goes last, so where it reaches into the board's first row it is in front.
    paintPart(c, roundRectMask(w, h, 24, 0, 8, 7, 1), common::gold, {0, 1});  // a mug
    return c;
}

Canvas fireplace() {
    const int w = 64, h = 80;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 4, 0, 56, 80), village::cobble, {1, 2});
    for (int y = 6; y < 80; y += 8) line(c, 5, y, 58, y, village::cobble.dark);
    fillMask(c, roundRectMask(w, h, 14, 40, 36, 40, 8), rgb(30, 20, 20));
    paintPart(c, ellipseMask(w, h, {32, 72}, 10, 7), common::fire, {1, 1, true});
    paintPart(c, rectMask(w, h, 0, 32, 64, 6), timber, {1, 1});
    return c;
}

Canvas shelf() {
    const int w = 64, h = 48;
    Canvas c(w, h);
    for (const float y : {14.0f, 38.0f}) paintPart(c, rectMask(w, h, 0, y, 64, 4), timber, {0, 1});
    // Odd items start 3 lower and are 3 shorter, so every top-row item ends at y 14, on the upper
    // board.
    for (int k = 0; k < 5; ++k) paintPart(c, roundRectMask(w, h, 4 + k * 12.0f, 2 + (k % 2) * 3.0f, 8, 12 - (k % 2) * 3.0f, 2), k % 2 ? village::roof : makeRamp(rgb(90, 150, 200)), {0, 1});
    // Red grows 120, 150, 180, 210 across the four lower items, which end at y 38 on the lower
    // board.
    for (int k = 0; k < 4; ++k) paintPart(c, roundRectMask(w, h, 6 + k * 14.0f, 24, 10, 14, 1), makeRamp(rgb(120 + k * 30, 80, 60)), {0, 1});
    return c;
}

Canvas bed() {
    const int w = 64, h = 32;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 0, 4, 6, 28), timber, {0, 1});
    paintPart(c, rectMask(w, h, 4, 14, 58, 12), makeRamp(rgb(80, 110, 180)), {1, 2});
    paintPart(c, roundRectMask(w, h, 6, 9, 14, 7, 3), forest::cream, {1, 1});
    paintPart(c, rectMask(w, h, 4, 24, 58, 4), timber, {0, 1});
    return c;
}

Canvas counter() {
    const int w = 128, h = 48;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 0, 10, 128, 38), forest::wood, {1, 2});
    paintPart(c, rectMask(w, h, 0, 6, 128, 6), timber, {1, 1});
    for (int x = 12; x < 128; x += 20) line(c, x, 14, x, 46, forest::wood.dark);
    for (int k = 0; k < 3; ++k) paintPart(c, roundRectMask(w, h, 20 + k * 36.0f, -2, 8, 8, 1), common::gold, {0, 1});
    return c;
}

// Frame 0 with the tool lowered, then frame 1 with it raised, in one sheet.
Picture twoFrames(const std::string& name, const Ramp& clothes, const Ramp& apron, const Ramp& hat, const Ramp& tool, int kind) {
    return sheetPicture(name, {keeper(0, clothes, apron, hat, tool, kind), keeper(1, clothes, apron, hat, tool, kind)});
}

}  // namespace

std::vector<Picture> paintVillage() {
    std::vector<Picture> out = paintVillageCreatures();
    const std::vector<Picture> scenery = {
        stillPicture("maison_facade1", houseFront(160, 160, 1, village::roof, 1)),
        stillPicture("maison_facade2", houseFront(128, 192, 2, makeRamp(rgb(190, 84, 56)), 2)),
        stillPicture("taverne_facade", tavernFront()),
        stillPicture("etal_forge", stall(makeRamp(rgb(70, 70, 80)), forgeWares)),
        stillPicture("etal_potions", stall(makeRamp(rgb(130, 70, 190)), potionWares)),
        stillPicture("etal_boucher", stall(makeRamp(rgb(200, 40, 50)), butcherWares)),
        twoFrames("forgeron", makeRamp(rgb(90, 80, 70)), makeRamp(rgb(110, 70, 40)), makeRamp(rgb(60, 50, 40)), common::metal, 0),
        twoFrames("marchande", makeRamp(rgb(120, 60, 170)), makeRamp(rgb(230, 210, 240)), makeRamp(rgb(90, 40, 140)), makeRamp(rgb(220, 40, 80)), 1),
        twoFrames("boucher", makeRamp(rgb(180, 60, 60)), forest::cream, forest::cream, common::metal, 2),
        stillPicture("porte_maison", houseDoor()),
        stillPicture("fontaine", fountain()),
        stillPicture("table", table()),
        stillPicture("cheminee", fireplace()),
        stillPicture("etagere", shelf()),
        stillPicture("lit", bed()),
        stillPicture("comptoir", counter()),
    };
    out.insert(out.end(), scenery.begin(), scenery.end());
    return out;
}

}  // namespace art
