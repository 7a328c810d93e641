// The story as the tutorial leads to it: the consoles circle upright, the sky darkens, the thief falls, the
// consoles vanish, the thief leaves and START leads to the map; skipping before the thief goes straight there.
#include <cmath>
#include "screens_fixture.h"
#include "screens/TfMap.h"

namespace {

using StoryTest = ScreensFixture;

TEST_F(StoryTest, TheThiefTakesTheConsolesThenStartLeadsToTheMap) {
    surLHistoire();
    const std::int64_t debut = clock.nowMs();
    const auto aller = [&](int ms) { avancer(static_cast<int>(debut + ms - clock.nowMs())); };
    TGameHistory& h = histoire();
    EXPECT_EQ(h.lblHistory->text, TGameHistory::TEXTE_DEBUT);
    EXPECT_EQ(h.lblPlay->text, "Skip story");
    EXPECT_FALSE(h.imgVoleur->visible);
    aller(3500);   // the circle turns, each console upright
    EXPECT_GT(std::abs(h.Layout1->rotationAngle), 1);
    for (const eng::Image* console : h.consoles) EXPECT_FLOAT_EQ(console->rotationAngle, -h.Layout1->rotationAngle);
    aller(13900);   // 1 s wait, 5 s there and 5 s back, then 3 s of darkening sky
    EXPECT_EQ(h.lblHistory->text, TGameHistory::TEXTE_INQUIET);
    EXPECT_FALSE(h.imgVoleur->visible);
    EXPECT_GT(h.Rectangle1->floatProperty("Gradient.Mix").value(), 0.9f);
    aller(14300);
    EXPECT_TRUE(h.imgVoleur->visible);
    EXPECT_FALSE(h.CalloutRectangle2->visible);
    aller(16300);   // the thief has landed 20 above the pivot
    EXPECT_FLOAT_EQ(h.imgVoleur->position.y, h.Layout1->position.y - 20);
    EXPECT_EQ(h.lblHistory->text, "...");
    EXPECT_TRUE(h.CalloutRectangle2->visible);
    EXPECT_FLOAT_EQ(h.Layout1->scale.x, 1);
    aller(16800);   // the circle shrinks evenly
    EXPECT_LT(h.Layout1->scale.x, 1);
    EXPECT_FLOAT_EQ(h.Layout1->scale.y, h.Layout1->scale.x);
    aller(17300);
    EXPECT_FLOAT_EQ(h.Layout1->scale.x, 0);
    EXPECT_FALSE(h.CalloutRectangle2->visible);
    EXPECT_LT(h.imgVoleur->position.y, h.Layout1->position.y - 20);   // flying off
    EXPECT_EQ(h.lblPlay->text, "Skip story");
    aller(18300);
    EXPECT_EQ(h.lblHistory->text, TGameHistory::TEXTE_FIN);
    EXPECT_EQ(h.lblPlay->text, "START");
    EXPECT_FALSE(h.imgVoleur->visible);
    cliquer(*h.btnPlay.cadre);
    EXPECT_EQ(fenetre->activeStage, TStage::map);
    EXPECT_FALSE(h.visible);
    EXPECT_TRUE(fenetre->frmMap->visible);
}

TEST_F(StoryTest, SkippingBeforeTheThiefGoesToTheMapAndTheStoryStops) {
    surLHistoire();
    avancer(5000);
    cliquer(*histoire().btnPlay.cadre);
    EXPECT_EQ(fenetre->activeStage, TStage::map);
    avancer(20000);   // nothing of the story goes on behind the map
    EXPECT_FALSE(histoire().imgVoleur->visible);
    EXPECT_EQ(histoire().lblPlay->text, "Skip story");
    EXPECT_EQ(histoire().Rectangle1->floatProperty("Gradient.Mix").value(), 0);
    EXPECT_EQ(fenetre->activeStage, TStage::map);
}

TEST_F(StoryTest, EveryEntryStartsTheStoryAfresh) {
    surLHistoire();
    avancer(18500);
    ASSERT_EQ(histoire().lblPlay->text, "START");
    fenetre->afficherStage(TStage::history);
    EXPECT_EQ(histoire().lblPlay->text, "Skip story");
    EXPECT_EQ(histoire().lblHistory->text, TGameHistory::TEXTE_DEBUT);
    EXPECT_FLOAT_EQ(histoire().Layout1->scale.x, 1);
    EXPECT_FLOAT_EQ(histoire().Layout1->scale.y, 1);
    EXPECT_FALSE(histoire().imgVoleur->visible);
    EXPECT_EQ(histoire().Rectangle1->floatProperty("Gradient.Mix").value(), 0);
    avancer(18500);
    EXPECT_EQ(histoire().lblPlay->text, "START");
}

}  // namespace
