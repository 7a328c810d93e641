// The application icon: a full-size rounded tile (transparent corners, nothing cut at its sides), the hero
// standing on it in his own colours, and pixels doubled like the rest of the game's art.
#include <gtest/gtest.h>
#include "app_icon.h"

namespace art::testing {
namespace {

TEST(AppIcon, IsARoundedTileWithTheHeroInDoubledPixels) {
    const Canvas icon = paintAppIcon();
    ASSERT_EQ(icon.width(), appIconSize);
    ASSERT_EQ(icon.height(), appIconSize);
    const int last = appIconSize - 1, middle = appIconSize / 2;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {4, 4}, {last - 4, last - 4}})
        EXPECT_EQ(alpha(icon.at(x, y)), 0) << "corner " << x << "," << y;
    for (const auto& [x, y] : {std::pair{middle, 12}, {middle, last - 12}, {12, middle}, {last - 12, middle}})
        EXPECT_EQ(alpha(icon.at(x, y)), 255) << "tile " << x << "," << y;

    int capPixels = 0, shirtPixels = 0;
    for (int y = 0; y < appIconSize; ++y)
        for (int x = 0; x < appIconSize; ++x) {
            const Color c = icon.at(x, y);
            capPixels += c == hero::cap.base;
            shirtPixels += c == hero::shirt.base;
            EXPECT_EQ(c, icon.at(x & ~1, y & ~1)) << x << "," << y;
        }
    EXPECT_GE(capPixels, 100);
    EXPECT_GE(shirtPixels, 100);
}

}  // namespace
}  // namespace art::testing
