// A controller's direction and triggers from raw values: the d-pad's combinations, the stick's dead zone and
// its hysteresis at the edges of a sector and of the dead zone, and the triggers' half travel.
#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include "engine/pad_reading.h"

namespace {

using eng::PadArrow;
using eng::PAD_RELEASED;

TEST(PadReading, DpadArrowsCombineIntoEightAnglesAndOppositesCancel) {
    struct Cas { std::vector<PadArrow> tenues; int angle; };
    const Cas cas[] = {
        {{PadArrow::Up}, 0},          {{PadArrow::Up, PadArrow::Right}, 45},   {{PadArrow::Right}, 90},
        {{PadArrow::Down, PadArrow::Right}, 135}, {{PadArrow::Down}, 180}, {{PadArrow::Down, PadArrow::Left}, 225},
        {{PadArrow::Left}, 270},      {{PadArrow::Up, PadArrow::Left}, 315},
        {{PadArrow::Left, PadArrow::Right}, PAD_RELEASED}, {{PadArrow::Up, PadArrow::Down, PadArrow::Right}, 90},
    };
    for (const Cas& c : cas) {
        eng::PadDirectionReader lecteur;
        for (PadArrow fleche : c.tenues) lecteur.dpadButton(fleche, true);
        EXPECT_EQ(lecteur.angle(), c.angle);
    }
}

TEST(PadReading, OnlyChangesAreReportedAndTheDpadWinsOverTheStick) {
    eng::PadDirectionReader lecteur;
    EXPECT_EQ(lecteur.stickMoved(true, 30000), std::optional<int>(90));
    EXPECT_EQ(lecteur.stickMoved(true, 31000), std::nullopt);                      // still right
    EXPECT_EQ(lecteur.dpadButton(PadArrow::Up, true), std::optional<int>(0));       // the d-pad takes over
    EXPECT_EQ(lecteur.stickMoved(true, -30000), std::nullopt);                      // the stick waits under it
    EXPECT_EQ(lecteur.dpadButton(PadArrow::Up, false), std::optional<int>(270));    // and shows again
    EXPECT_EQ(lecteur.stickMoved(true, 0), std::optional<int>(PAD_RELEASED));
}

// The stick's travel and angle, as x and y in thousandths of full travel (y down), one after the other.
TEST(PadReading, TheStickNeedsHalfItsTravelAndHoldsItsSectorPastTheEdge) {
    struct Pas { int x, y, angle; };
    const std::vector<Pas> pas = {
        {400, 0, PAD_RELEASED},   // under half travel: nothing yet
        {600, 0, 90},             // engaged
        {350, 0, 90},             // back between 30 % and 50 %: still held
        {250, 0, PAD_RELEASED},   // under 30 %: let go
        {700, -700, 45},          // a clean diagonal
        {800, -300, 45},          // 69 degrees: past the 67.5 edge but within 32.5 of the diagonal
        {950, -150, 90},          // 81 degrees: right at last
        {0, 900, 180},
        {-600, 600, 225},
        {0, -900, 0},
        {-200, -900, 0},          // 347 degrees stays up across the 0/360 seam
    };
    eng::PadDirectionReader lecteur;
    for (const Pas& p : pas) {
        lecteur.stickMoved(true, p.x * 32767 / 1000);
        lecteur.stickMoved(false, p.y * 32767 / 1000);
        EXPECT_EQ(lecteur.angle(), p.angle) << p.x << "," << p.y;
    }
}

TEST(PadReading, ATriggerPressesPastHalfTravelAndReleasesUnderFortyPercent) {
    eng::TriggerReader gachette;
    EXPECT_EQ(gachette.moved(16000), std::nullopt);
    EXPECT_EQ(gachette.moved(20000), std::optional<bool>(true));
    EXPECT_EQ(gachette.moved(14000), std::nullopt);   // no chatter around the half
    EXPECT_EQ(gachette.moved(32767), std::nullopt);
    EXPECT_EQ(gachette.moved(10000), std::optional<bool>(false));
}

}  // namespace
