// The turning platform's offset from its pivot is part of the world's shape: the same on every monitor,
// whatever zoom the display picks, because the levels were drawn at the reference zoom.
#include "level_fixture.h"
#include "level/animation_description.h"

namespace {

class TurningPlatform : public LevelFixture {
protected:
    // Loads the base level with one turning platform 3 units right and 2 up of its pivot.
    eng::PointF offsetAtDisplayScale(float scale) {
        f->SCALE = scale;
        doc["plateformElement"] = {{{"width", 32}, {"height", 32}, {"image", "1"},
                                    {"animation", "-2:3:4:linear:In:loop:noautoreverse:0:360"}, {"style", 4}}};
        doc["niveau"]["plateformes"] = "0:10:2";
        charger();
        EXPECT_TRUE(erreurs.empty()) << erreurs.front();
        if (f->recPlateformeTournante->childCount() != 1u) {
            ADD_FAILURE() << "expected one pivot, found " << f->recPlateformeTournante->childCount();
            return {};
        }
        auto* platform = dynamic_cast<eng::Image*>(f->recPlateformeTournante->child(0)->child(0));
        if (!platform) {
            ADD_FAILURE() << "the pivot does not hold the platform first";
            return {};
        }
        return platform->position;
    }
};

TEST_F(TurningPlatform, PivotOffsetDoesNotFollowTheDisplayZoom) {
    const eng::PointF atReference = offsetAtDisplayScale(f->scalePourAffichage(false, 1280));
    EXPECT_FLOAT_EQ(atReference.x, static_cast<float>(3 * SCALE_REFERENCE));
    EXPECT_FLOAT_EQ(atReference.y, static_cast<float>(-2 * SCALE_REFERENCE));
    // Full screen wider than 1920 grows the zoom with the width; the platform's circle must not grow with it.
    for (const float screenWidth : {2560.0f, 3840.0f, 5120.0f}) {
        SCOPED_TRACE(screenWidth);
        const float zoom = f->scalePourAffichage(true, screenWidth);
        ASSERT_GT(zoom, f->SCALE_INITIALE);   // the case the fault showed in
        const eng::PointF offset = offsetAtDisplayScale(zoom);
        EXPECT_FLOAT_EQ(offset.x, atReference.x);
        EXPECT_FLOAT_EQ(offset.y, atReference.y);
    }
}

}  // namespace
