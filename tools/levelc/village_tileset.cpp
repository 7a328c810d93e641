// Paints the village tiles: grey cobbles over packed earth outside, floorboards over a stone footing inside,
// roof-tiled beams for ledges, and small things of the streets and rooms for the ground's top. Deterministic.
#include <array>
#include "forest_tileset.h"
#include "tile_catalog.h"

namespace levelc {
namespace {

using art::Canvas;
using art::Color;
using art::rgb;
constexpr int T = 32;

constexpr art::Ramp packedEarth = {rgb(52, 40, 34), rgb(112, 92, 76), rgb(146, 124, 102), rgb(178, 158, 134), rgb(208, 192, 170)};
constexpr art::Ramp footing = {rgb(46, 40, 44), rgb(104, 94, 92), rgb(136, 126, 120), rgb(168, 160, 152), rgb(200, 194, 186)};
constexpr art::Ramp beam = {rgb(54, 32, 22), rgb(110, 70, 42), rgb(146, 98, 60), rgb(180, 132, 84), rgb(214, 176, 124)};

bool capTone(const art::Ramp& cap, Color c) { return c == cap.base || c == cap.light || c == cap.highlight || c == cap.dark; }

// Joints across the cap of every tile whose top is open: offset rows of cobbles, or the seams of floorboards.
void jointTheCap(Canvas& sheet, const art::Ramp& cap, bool boards) {
    for (int open = 0; open < 16; ++open) {
        if (!(open & tiles::openTop)) continue;
        const int tile = tiles::ground(open), x0 = ((tile - 1) % tiles::perRow) * T, y0 = ((tile - 1) / tiles::perRow) * T;
        for (int y = 1; y < 12; ++y)
            for (int x = 1; x < T - 1; ++x) {
                const Color c = sheet.at(x0 + x, y0 + y);
                if (!capTone(cap, c)) continue;
                const bool seam = boards ? (x % 16 == 11 && y > 1) : (y < 4 ? x % 8 == 3 : x % 8 == 7) || y == 4;
                if (seam) sheet.set(x0 + x, y0 + y, cap.outline);
                else if (!boards && (y == 1 || y == 5) && x % 8 != 4) sheet.set(x0 + x, y0 + y, cap.light);
            }
    }
}

// Small things standing on the bottom edge of their tile: nothing here has eyes or a creature's shape.
Canvas streetThing(int which) {
    using namespace art;
    Canvas t(T, T);
    const Shading soft{1, 1, false};
    switch (which) {
    case 0:  // a flowerpot of red geraniums
        paintPart(t, polygonMask(T, T, {{10, 21}, {22, 21}, {20, 31}, {12, 31}}), village::roof, {1, 2});
        for (const Vec at : {Vec{12, 18}, Vec{16, 15}, Vec{20, 18}})
            paintPart(t, circleMask(T, T, at, 3.2f), makeRamp(rgb(220, 40, 60)), soft);
        paintPart(t, ellipseMask(T, T, {16, 21}, 7, 2), forest::leaf, soft);
        break;
    case 1:  // a tuft of straw
        for (const auto [x, lean, h] : {std::array{11, -4, 8}, {14, -1, 11}, {17, 2, 12}, {20, 5, 8}})
            paintPart(t, taperMask(T, T, {float(x), 31}, {float(x + lean), float(31 - h)}, 1.4f, 0.4f),
                      makeRamp(rgb(226, 190, 90)), soft);
        break;
    case 2:  // a wooden bucket
        paintPart(t, polygonMask(T, T, {{10, 19}, {22, 19}, {21, 31}, {11, 31}}), forest::wood, {1, 2});
        line(t, 11, 23, 21, 23, common::metal.dark), line(t, 11, 28, 21, 28, common::metal.dark);
        break;
    case 3:  // loose cobbles
        paintPart(t, ellipseMask(T, T, {11, 29}, 4, 2.5f), village::cobble, soft);
        paintPart(t, ellipseMask(T, T, {20, 29.5f}, 3, 2), village::cobble, soft);
        break;
    case 4:  // weeds between the stones
        for (const auto [dx, h] : {std::array{-5, 6}, {-2, 9}, {2, 8}, {5, 5}})
            paintPart(t, taperMask(T, T, {16, 31}, {float(16 + dx), float(31 - h)}, 1.4f, 0.5f), forest::leaf, soft);
        break;
    default:  // a horseshoe lying flat
        fillMask(t, ringMask(T, T, {16, 30}, 2.5f, 4.5f, 180, 360), common::metal.base);
        break;
    }
    return t;
}

Canvas roomThing(int which) {
    using namespace art;
    Canvas t(T, T);
    switch (which) {
    case 0:  // a green bottle
        paintPart(t, roundRectMask(T, T, 13, 19, 7, 12, 2), makeRamp(rgb(60, 140, 80)), {1, 2, true});
        paintPart(t, rectMask(T, T, 15, 14, 3, 6), makeRamp(rgb(60, 140, 80)), {0, 1});
        break;
    case 1:  // a sack of flour
        paintPart(t, ellipseMask(T, T, {16, 25}, 8, 6.5f), village::wall, {1, 2});
        line(t, 13, 19, 19, 19, village::wall.outline);
        break;
    case 2:  // a clay jug
        paintPart(t, ellipseMask(T, T, {16, 25}, 6, 6), village::roof, {1, 2, true});
        paintPart(t, rectMask(T, T, 14, 15, 5, 5), village::roof, {0, 1});
        break;
    case 3:  // a stool
        paintPart(t, rectMask(T, T, 9, 20, 14, 3), forest::wood, {1, 1});
        paintPart(t, rectMask(T, T, 10, 23, 2, 8), forest::wood, {0, 1});
        paintPart(t, rectMask(T, T, 20, 23, 2, 8), forest::wood, {0, 1});
        break;
    case 4:  // a folded rug
        paintPart(t, roundRectMask(T, T, 7, 27, 18, 4, 1), makeRamp(rgb(170, 50, 60)), {1, 1});
        break;
    default:  // a basket of apples
        paintPart(t, roundRectMask(T, T, 9, 23, 14, 8, 2), makeRamp(rgb(196, 150, 80)), {1, 1});
        for (const float x : {12.f, 16.f, 20.f}) paintPart(t, circleMask(T, T, {x, 22}, 2.3f), makeRamp(rgb(220, 50, 40)), {0, 1});
        break;
    }
    return t;
}

}  // namespace

Canvas paintVillageTileset(bool indoors) {
    Canvas sheet(tiles::perRow * T, tiles::rows * T);
    const art::Ramp& cap = indoors ? art::forest::wood : art::village::cobble;
    paintGroundTiles(sheet, GroundLook(indoors ? footing : packedEarth, cap));
    jointTheCap(sheet, cap, indoors);
    paintLedgeStrips(sheet, indoors ? art::forest::wood : art::village::roof, beam);
    paintCrackedPlanks(sheet);
    for (int i = 0; i < tiles::decorationCount; ++i)
        place(sheet, tiles::firstDecoration + i, indoors ? roomThing(i) : streetThing(i));
    place(sheet, tiles::buriedStone, buriedStoneTile(art::village::cobble));
    return sheet;
}

}  // namespace levelc
