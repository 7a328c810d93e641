// A foreground strip moves with the level vertically. Wherever the hero can stand in a shipped level, in the
// reference window and in full HD, the strip stays in the bottom band of the view and never covers him.
#include <gtest/gtest.h>
#include <algorithm>
#include "compile_level.h"
#include "foreground_strip.h"
#include "level_fixture.h"
#include "route_check.h"

namespace {

using namespace levelc_test;

// The game zone's height in level units: the window's height at zoom 2.5.
constexpr double viewHeights[] = {576 / 2.5, 1080 / 2.5};
constexpr int heroHeight = 50;  // the body's box, from the hit box "37:1:25:49"

class ShippedStrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedStrip, StaysInTheBottomBandOfTheViewAndNeverCoversTheHero) {
    const std::string name = GetParam();
    const levelc::LevelModel model = modelOf(shippedSource(name), name);
    levelc::compileLevel(shippedSource(name), scratch("strip_route"));  // the compiler accepts the level
    const auto strip = std::find_if(model.scrollings.begin(), model.scrollings.end(), levelc::isPlacedForeground);
    ASSERT_NE(strip, model.scrollings.end()) << name << " places no foreground strip";
    const int stripHeight = levelc::composePlacedForeground(*strip).height() - strip->posY;
    ASSERT_GT(stripHeight, 0);
    const int tile = model.header.tileSize, levelHeight = model.header.height * tile;
    const auto spots = levelc::reachableSpots(model);
    ASSERT_GT(spots.size(), 50u);
    for (const double view : viewHeights)
        for (const levelc::RouteSpot& spot : spots) {
            const double feet = spot.surfaceRow * tile - (spot.plane == 1 ? tile / 2 : 0), head = feet - heroHeight;
            // The camera keeps the hero in the middle of the view, held at the level's edges.
            const double cameraTop = std::clamp((feet + head) / 2 - view / 2, 0.0, levelHeight - view);
            const double stripTopInView = strip->posY - cameraTop;
            EXPECT_GE(stripTopInView + 1e-9, view - stripHeight) << name << ": the strip stands " << view - stripTopInView
                << " units above the view's bottom with the hero on row " << spot.surfaceRow << ", column " << spot.column;
            EXPECT_TRUE(feet <= strip->posY || head >= strip->posY + stripHeight)
                << name << ": the strip covers the hero on row " << spot.surfaceRow << ", column " << spot.column;
        }
}

INSTANTIATE_TEST_SUITE_P(Forest, ShippedStrip, ::testing::Values("foretOuest", "foretEst"));

}  // namespace
