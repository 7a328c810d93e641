// How the composed plane pictures read: a gap of the front plane darkens downward like a drop, a back-plane
// ledge behind a front one is faint, and the earth darkens smoothly with depth, with no hard-edged block.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "forest_tileset.h"
#include "plane_picture.h"
#include "plane_shading.h"

namespace {

using Rows = std::vector<std::string>;
constexpr int T = 32;

int brightness(art::Color c) { return art::red(c) + art::green(c) + art::blue(c); }

TEST(PlaneLook, AGapOfTheFrontDarkensDownwardFromItsRim) {
    const Rows rows = {"..........", "..........", "####...###", "####...###", "####...###", "####...###",
                       "####...###"};
    const art::Canvas tileset = levelc::paintForestTileset();
    const art::Canvas front = levelc::composePlane(rows, {}, tileset, T, 1);
    const int x = 5 * T + 16;
    EXPECT_EQ(art::alpha(front.at(x, 2 * T - 4)), 0) << "the air above the rim stays clear";
    EXPECT_GT(art::alpha(front.at(x, 2 * T + 1)), 50) << "the gap is shaded from its rim";
    EXPECT_LT(art::alpha(front.at(x, 2 * T + 4)), 110) << "just below the rim, the back plane still shows";
    EXPECT_GT(art::alpha(front.at(x, 4 * T)), 220) << "two tiles down, the gap is dark";
    EXPECT_LT(brightness(front.at(x, 5 * T + 4)), 120);
    EXPECT_EQ(art::alpha(front.at(3 * T + 16, 2 * T + 4)), 255) << "the ground beside the gap is untouched";
    for (int y = 2 * T; y + 1 < 7 * T; ++y) EXPECT_LE(art::alpha(front.at(x, y)), art::alpha(front.at(x, y + 1))) << y;
    // Open ground wider than a gap, and the back plane, get no gradient.
    const Rows wide = {"..............", "##..........##", "##..........##", "##############"};
    EXPECT_EQ(art::alpha(levelc::composePlane(wide, {}, tileset, T, 1).at(7 * T, 2 * T + 20)), 0);
    const art::Canvas back = levelc::composePlane(rows, {}, levelc::backPlaneTileset(tileset), T, 2, &rows);
    EXPECT_EQ(art::alpha(back.at(x, 5 * T + 4)), 0);
}

TEST(PlaneLook, ABackLedgeBehindAFrontLedgeOrPlatformIsFaint) {
    const Rows front = {"..........", "..===.....", "..........", "##########"};
    const Rows back = {"..........", "..===..==.", "..........", "##########"};
    const art::Canvas backTiles = levelc::backPlaneTileset(levelc::paintForestTileset());
    const auto cover = levelc::frontCoverOf(front, {{1, 7}, {1, 8}});  // a platform element two tiles wide
    const art::Canvas noCopy = levelc::composePlane(back, {}, backTiles, T, 2, &front);
    const art::Canvas picture = levelc::composePlane(back, {}, backTiles, T, 2, &cover);
    const int y = T + 6;
    EXPECT_EQ(art::alpha(noCopy.at(8 * T + 16, y)), 255) << "a ledge of its own is drawn in full";
    for (const int x : {3 * T + 16, 7 * T + 16, 8 * T + 16}) {
        EXPECT_GT(art::alpha(picture.at(x, y)), 0) << x;
        EXPECT_LE(art::alpha(picture.at(x, y)), 110) << x;
    }
}

TEST(PlaneLook, EarthDarkensSmoothlyWithItsDepthBelowTheSurface) {
    const Rows rows = {"........", "........", "########", "########", "########", "########", "########", "########",
                       "########", "########"};
    const art::Color earth = art::rgb(150, 100, 60);
    art::Canvas picture(8 * T, 10 * T, earth);
    levelc::shadeEarthByDepth(picture, rows, {}, T);
    const int x = 4 * T;
    EXPECT_EQ(picture.at(x, 2 * T + 10), earth) << "the surface band keeps its colour";
    EXPECT_LT(brightness(picture.at(x, 10 * T - 1)), brightness(earth) - 40) << "deep earth is darker";
    for (int y = 2 * T; y + 1 < 10 * T; ++y) {
        const int step = brightness(picture.at(x, y)) - brightness(picture.at(x, y + 1));
        EXPECT_GE(step, 0) << y;
        EXPECT_LE(step, 3) << "no hard edge at row " << y;
    }
    // Beside a wall the shading follows the wall: the same depth from the open side, the same shade.
    const Rows cliff = {"....####", "....####", "....####", "....####"};
    art::Canvas side(8 * T, 4 * T, earth);
    levelc::shadeEarthByDepth(side, cliff, {}, T);
    EXPECT_EQ(side.at(4 * T + 90, T), side.at(4 * T + 90, 3 * T));
}

}  // namespace
