// The resolution labels: which give a window size, and where the options' two arrows lead from each label,
// outside the cycle included.
#include <gtest/gtest.h>
#include "menu/resolutions.h"

namespace {

TEST(Resolutions, SizesAreTwoPositiveWholeNumbersJoinedByAnX) {
    using Size = std::optional<std::pair<int, int>>;
    // The separator may be x or X. Each side ranges from 1 to 16384, so 16384x1 passes and
    // 16385x10 fails.
    EXPECT_EQ(tailleResolution("1280x720"), (Size{{1280, 720}}));
    EXPECT_EQ(tailleResolution("800X600"), (Size{{800, 600}}));
    EXPECT_EQ(tailleResolution("16384x1"), (Size{{16384, 1}}));
    EXPECT_EQ(tailleResolution("full screen"), std::nullopt);
    // Also refused: a missing side, a zero, signs, a third part, spaces around the x, and the
    // empty text.
    for (const char* unusable : {"on", "12x", "x5", "0x5", "5x0", "99999x99999", "16385x10",
                                 "-5x5", "+5x5", "1280x720x2", "1280 x 720", ""}) {
        SCOPED_TRACE(unusable);
        EXPECT_EQ(tailleResolution(unusable), std::nullopt);
        EXPECT_FALSE(resolutionValide(unusable));
    }
    // Full Screen is valid even though it gives no size, while other words such as off are not.
    EXPECT_TRUE(resolutionValide("Full Screen"));
    EXPECT_TRUE(resolutionValide("1920x1080"));
    EXPECT_FALSE(resolutionValide("off"));
}

TEST(Resolutions, ArrowsCycleThroughTheLabelsBothWays) {
    // The cycle runs Full screen, 800x600, 1280x720, 1366x768, 1600x900, 1920x1080 and back to the
    // start. A label outside the cycle, even an empty one, steps forward to 1366x768 and back to
    // 1920x1080.
    const struct {
        const char* label;
        const char* next;
        const char* previous;
    } cases[] = {
        {"full screen", "800x600", "1920x1080"}, {"Full screen", "800x600", "1920x1080"},
        {"800x600", "1280x720", "Full screen"},  {"1280x720", "1366x768", "800x600"},
        {"1366x768", "1600x900", "1280x720"},    {"1600x900", "1920x1080", "1366x768"},
        {"1920x1080", "Full screen", "1600x900"}, {"640x480", "1366x768", "1920x1080"},
        {"", "1366x768", "1920x1080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(resolutionSuivante(c.label), c.next);
        EXPECT_EQ(resolutionPrecedente(c.label), c.previous);
    }
}

}  // namespace
