// The village's creatures and hazards: crow, rat, goose and farm dog (right-facing, mirrored for the left),
// the crate that blocks the way, glowing embers, the stack of barrels that drops them, and the village console.
#include <cmath>
#include <numbers>
#include "catalogue.h"

namespace art {

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Color white = rgb(255, 255, 255);

// Draws a 2x2 eye, white column on the left and ink column on the right, so the pupil faces right
// like every creature here; angry adds a two-pixel ink brow above and to the left.
void eye(Canvas& c, int x, int y, bool angry) {
    c.set(x, y, white), c.set(x + 1, y, common::ink), c.set(x, y + 1, white), c.set(x + 1, y + 1, common::ink);
    if (angry) c.set(x - 1, y - 1, common::ink), c.set(x, y - 1, common::ink);
}

// Painted back to front: the far wing first, under the body, and the near wing last, over body,
// head and legs.
Canvas crowFrame(int i) {
    const int w = 32, h = 28;
    Canvas c(w, h);
    const Ramp feathers = {rgb(8, 8, 16), rgb(30, 30, 46), rgb(50, 50, 72), rgb(80, 84, 112), rgb(130, 140, 170)};
    // For i = 0..3 flap is 0, 1, 0, -1, so the far wing's centre goes to y 10, 6, 10, 14 and the
    // near wing's to 12, 17, 12, 7: the two wings beat in opposite directions.
    const float flap = std::sin(2 * pi * i / 4);
    // Far wing, body, head with a yellow beak, near wing.
    paintPart(c, ellipseMask(w, h, {13, 10 - flap * 4}, 9, 3.5f, -20 - flap * 25), feathers, {1, 1});
    paintPart(c, polygonMask(w, h, {{2, 13}, {9, 15}, {9, 19}, {2, 20}}), feathers, {0, 1});  // tail
    paintPart(c, ellipseMask(w, h, {15, 17}, 9, 5.5f), feathers, {1, 2, true});
    paintPart(c, circleMask(w, h, {23, 12}, 4.8f), feathers, {1, 1});
    paintPart(c, polygonMask(w, h, {{26, 11}, {31, 13}, {26, 15}}), common::gold, {0, 1});
    eye(c, 24, 10, true);
    line(c, 14, 22, 13, 26, common::gold.dark), line(c, 18, 22, 19, 26, common::gold.dark);
    paintPart(c, ellipseMask(w, h, {15, 12 + flap * 5}, 9, 3.5f, 15 + flap * 30), feathers, {1, 1});
    return c;
}

Canvas ratFrame(int i) {
    const int w = 36, h = 20;
    Canvas c(w, h);
    const Ramp fur = {rgb(34, 28, 30), rgb(96, 84, 82), rgb(130, 116, 110), rgb(166, 152, 144), rgb(200, 190, 182)};
    // Six tail circles step left from x 7 by 1.2; their heights follow sin(k * 0.9 + i), so the
    // curl shifts by one radian each frame.
    const Ramp pink = makeRamp(rgb(232, 150, 160));
    // step runs 0, 2, 0, -2; the back foot takes +step and the front foot -step, so the feet close
    // and spread.
    const float step = std::sin(2 * pi * i / 4) * 2;
    // The tail curls behind, the feet scurry.
    for (int k = 0; k < 6; ++k)
        paintPart(c, circleMask(w, h, {7.0f - k * 1.2f, 14.0f - std::sin(k * 0.9f + i) * 3}, 1.1f), pink, {0, 0}, k == 0);
    paintPart(c, ellipseMask(w, h, {8 + step, 18}, 2.5f, 1.5f), pink, {0, 1});
    paintPart(c, ellipseMask(w, h, {22 - step, 18}, 2.5f, 1.5f), pink, {0, 1});
    paintPart(c, ellipseMask(w, h, {16, 13}, 9.5f, 5.5f), fur, {1, 2, true});
    paintPart(c, polygonMask(w, h, {{22, 8}, {34, 13}, {24, 17}}), fur, {1, 1});
    paintPart(c, circleMask(w, h, {23, 7}, 3), pink, {1, 1});
    c.set(34, 13, common::ink);
    eye(c, 27, 10, true);
    return c;
}

Canvas gooseFrame(int i) {
    const int w = 36, h = 36;
    Canvas c(w, h);
    const Ramp plumage = {rgb(90, 90, 110), rgb(200, 204, 214), rgb(240, 242, 246), rgb(255, 255, 255), rgb(255, 255, 255)};
    const Ramp orange = makeRamp(rgb(250, 150, 40));
    // hiss is 1.5 on odd frames and 0 on even ones, pushing the neck top, head, beak and eye
    // forward; the two feet swing by plus and minus step.
    const float step = std::sin(2 * pi * i / 4) * 2.5f, hiss = (i % 2) ? 1.5f : 0;
    paintPart(c, polygonMask(w, h, {{12 - step, 30}, {16 - step, 30}, {15 - step, 35}, {9 - step, 35}}), orange, {0, 1});
    paintPart(c, polygonMask(w, h, {{18 + step, 30}, {22 + step, 30}, {23 + step, 35}, {17 + step, 35}}), orange, {0, 1});
    // Body, tail, neck and head are merged into one mask and painted in a single call instead of
    // as overlapping parts.
    Mask body = ellipseMask(w, h, {15, 24}, 12, 7.5f);
    body.add(polygonMask(w, h, {{3, 18}, {9, 20}, {6, 26}}));
    body.add(capsuleMask(w, h, {22, 21}, {25 + hiss, 9}, 3.2f));
    body.add(circleMask(w, h, {26 + hiss, 7}, 4.5f));
    paintPart(c, body, plumage, {1, 2, true});
    paintPart(c, polygonMask(w, h, {{29 + hiss, 5}, {35, 8 + hiss}, {29 + hiss, 10}}), orange, {0, 1});
    paintPart(c, ellipseMask(w, h, {14, 22}, 7, 3.5f, -10), plumage, {0, 2});  // folded wing
    // The cast truncates hiss, so the eye moves by one whole pixel, to x 28, on odd frames.
    eye(c, 27 + static_cast<int>(hiss), 5, true);
    return c;
}

Canvas dogFrame(int i) {
    const int w = 44, h = 32;
    Canvas c(w, h);
    const Ramp coat = {rgb(50, 28, 16), rgb(140, 86, 44), rgb(186, 124, 68), rgb(216, 164, 104), rgb(240, 204, 150)};
    // step runs 0, 3, 0, -3; each foot moves by the full offset and its top by 0.3 of it, so the
    // legs swing from the hip, one of each pair forward and one back.
    const float step = std::sin(2 * pi * i / 4) * 3;
    for (const float x : {10.0f, 28.0f})
        for (const float s : {step, -step}) paintPart(c, capsuleMask(w, h, {x + s * 0.3f, 20}, {x + s, 30}, 2.2f), coat, {0, 1});
    paintPart(c, capsuleMask(w, h, {6, 16}, {1, 9 - (i % 2) * 2.0f}, 1.8f), coat, {0, 1});  // wagging tail
    paintPart(c, ellipseMask(w, h, {19, 18}, 14, 7), coat, {1, 2, true});
    Mask head = circleMask(w, h, {33, 11}, 7);
    head.add(roundRectMask(w, h, 34, 11, 9, 6, 2));
    paintPart(c, head, coat, {1, 2});
    paintPart(c, polygonMask(w, h, {{28, 6}, {31, 0}, {33, 6}}), coat, {0, 1});
    paintPart(c, rectMask(w, h, 22, 12, 3, 10), makeRamp(rgb(200, 40, 40)), {0, 1}, false);  // red collar
    c.set(42, 11, common::ink), c.set(42, 12, common::ink);
    for (int x = 36; x < 43; x += 2) c.set(x, 16, white);  // bared teeth
    eye(c, 34, 8, true);
    return c;
}

Canvas crate() {
    const int w = 32, h = 32;
    Canvas c(w, h);
    paintPart(c, rectMask(w, h, 1, 1, 30, 31), forest::wood, {1, 2});
    // Panel and diagonal brace are filled on their own canvas, the brace second so it crosses the
    // panel, then drawn over the shaded box.
    Canvas planks(w, h);
    fillMask(planks, rectMask(w, h, 3, 3, 26, 27), forest::wood.dark);
    fillMask(planks, polygonMask(w, h, {{3, 27}, {7, 30}, {29, 6}, {25, 3}}), forest::wood.light);
    c.draw(planks, 0, 0);
    for (const int x : {3, 27})
        for (const int y : {3, 27}) c.set(x, y, common::metal.light), c.set(x + 1, y + 1, common::metal.outline);
    return c;
}

// Glowing coals spilt from the forge: they pulse from dark red to yellow, nothing to stand on.
Canvas embersFrame(int i) {
    const int w = 64, h = 20;
    Canvas c(w, h);
    // Reseeded identically on every call, so all frames place the coals at the same spots; only
    // their colours and the sparks change.
    Rng rng(17);
    const float glow = 0.5f + 0.5f * std::sin(2 * pi * i / 4);
    paintPart(c, roundRectMask(w, h, 1, 12, 62, 8, 3), {rgb(20, 10, 10), rgb(50, 24, 20), rgb(70, 34, 26), rgb(90, 44, 30), rgb(110, 60, 40)}, {1, 1});
    for (int k = 0; k < 14; ++k) {
        const Vec at{4.0f + k * 4.2f + rng.range(-1, 1), 12.0f + rng.range(-2, 2)};
        // Coals whose index matches the frame modulo 3 get the full glow, the rest 40% of it: glow
        // runs 0.5, 1, 0.5, 0, so on frame 1 coals 1, 4, 7, 10 and 13 turn yellow, and on frame 3
        // every coal is the base red.
        const Ramp hot = makeRamp(mix(rgb(200, 40, 20), rgb(255, 210, 60), (k % 3 == i % 3) ? glow : glow * 0.4f));
        paintPart(c, circleMask(w, h, at, 2.8f + (k % 2)), hot, {1, 1, true});
    }
    for (int k = 0; k < 3; ++k) {  // sparks rising
        // Each spark rises 2 pixels a frame from y 8 to y 2 and then starts over, while drifting 3
        // pixels right.
        const int x = 10 + k * 20 + i * 3, y = 8 - ((i + k) % 4) * 2;
        c.set(x % w, y, rgb(255, 230, 120)), c.set(x % w, y - 1, rgb(255, 160, 60));
    }
    return c;
}

Canvas barrelStack() {
    const int w = 64, h = 48;
    Canvas c(w, h);
    const Ramp staves = makeRamp(rgb(150, 90, 46));
    // The top barrel is painted last, so where its rows 1 to 27 meet the lower barrels' rows 21 to
    // 47 it lies in front.
    for (const Vec at : {Vec{16, 34}, Vec{48, 34}, Vec{32, 14}}) {
        paintPart(c, roundRectMask(w, h, at.x - 13, at.y - 13, 26, 26, 6), staves, {1, 2, true});
        for (const float dy : {-7.0f, 7.0f}) fillMask(c, rectMask(w, h, at.x - 12, at.y + dy, 24, 2), common::metal.dark);
    }
    return c;
}

// The village console: a black wedge with a blue light strip and a slot on its sloped face.
Canvas wedgeConsole(int w, int h, int blink) {
    Canvas c(w, h);
    // Coordinates are on a 40-unit grid scaled by u: 1 for the 40x32 frames, 2.4 for the 96x72
    // still, where the shading casts give 2 and 4.
    const float u = w / 40.0f;
    const Ramp body = {rgb(10, 10, 16), rgb(34, 34, 44), rgb(54, 54, 64), rgb(84, 84, 98), rgb(130, 130, 150)};
    paintPart(c, polygonMask(w, h, {{2 * u, 29 * u}, {2 * u, 18 * u}, {26 * u, 6 * u}, {38 * u, 6 * u}, {38 * u, 29 * u}}), body,
              {static_cast<int>(u), static_cast<int>(2 * u), true});
    fillMask(c, polygonMask(w, h, {{6 * u, 20 * u}, {24 * u, 11 * u}, {25 * u, 13 * u}, {7 * u, 22 * u}}), rgb(20, 20, 28));  // slot
    const Color light = blink % 2 ? rgb(120, 220, 255) : rgb(40, 160, 220);
    fillMask(c, rectMask(w, h, 5 * u, 25 * u, 30 * u, 1.6f * u), light);
    // The lamp is yellow only when blink is 2, that is frame 2 of the sheet; the still, drawn with
    // blink 0, gets the blue lamp and the darker strip.
    paintPart(c, circleMask(w, h, {33 * u, 14 * u}, 2.4f * u), makeRamp(blink == 2 ? rgb(255, 240, 120) : rgb(60, 190, 240)), {1, 1, true});
    return c;
}

// Calls frame with 0 to frames - 1 in order, so each frame function reads its index as the
// animation phase.
Picture sheetOf(const std::string& name, int frames, Canvas (*frame)(int)) {
    std::vector<Canvas> out;
    for (int i = 0; i < frames; ++i) out.push_back(frame(i));
    return sheetPicture(name, out);
}

}  // namespace

// Each animal is followed directly by its mirrored copy, named with "gauche" appended and given
// the sheet's frame width.
std::vector<Picture> paintVillageCreatures() {
    std::vector<Picture> out;
    for (const Picture& right : {sheetOf("corbeau", 4, crowFrame), sheetOf("rat", 4, ratFrame), sheetOf("oie", 4, gooseFrame),
                                 sheetOf("chien", 4, dogFrame)}) {
        out.push_back(right);
        out.push_back(mirroredPicture(right, right.name + "gauche", right.frameWidth));
    }
    out.push_back(stillPicture("caisse", crate()));
    out.push_back(sheetOf("braises", 4, embersFrame));
    out.push_back(stillPicture("tonneaux", barrelStack()));
    out.push_back(sheetOf("console_village", 4, [](int i) { return wedgeConsole(40, 32, i); }));
    out.push_back(stillPicture("msbonus", wedgeConsole(96, 72, 0)));
    return out;
}

}  // namespace art
