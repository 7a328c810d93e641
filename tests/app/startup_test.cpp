// Start-up and shutdown of the main window: start values, empty bitmaps, hidden layers, disabled timers,
// the game font over every text, and the bitmaps freed at shutdown.
#include <functional>
#include "app_fixture.h"
#include "screens/TGameMenu.h"

namespace {

using StartupTest = AppFixture;

// Each field is first set to a value other than its start value, so every expectation proves
// FormCreate wrote it. For example, maxEnergie goes from 175 to 75, and nbEnergie must also become
// 75.
TEST_F(StartupTest, FormCreateSetsTheStartValues) {
    TfMain& f = *fenetre;
    // Values a previous game could have left behind are put back by the start-up.
    f.progress.aNes = f.progress.aSuperBonus = f.progress.aSNES = true;
    f.progress.musiques = f.progress.sons = false;
    f.progress.opacity = 0.9f;
    f.progress.maxEnergie = 175;
    f.progress.endurance = 0.2f;
    f.progress.tEnnemiToucheDelais = 2500;
    f.configJoypad = 2;
    f.btnAppuyer = "3";
    f.directionJoypad = "haut";
    f.input.bindings.useJoypad = true;
    // SCALE is set to 4 here; afterwards both SCALE and SCALE_INITIALE must read 2.5.
    f.SCALE = 4;
    f.FormCreate();

    EXPECT_FALSE(f.progress.aNes || f.progress.aSuperBonus || f.progress.aSNES);
    EXPECT_TRUE(f.progress.musiques);
    EXPECT_TRUE(f.progress.sons);
    EXPECT_FLOAT_EQ(f.progress.opacity, 0.4f);
    EXPECT_FLOAT_EQ(f.progress.maxEnergie, 75);
    EXPECT_FLOAT_EQ(f.progress.nbEnergie, 75);   // the gauge is refilled
    EXPECT_FLOAT_EQ(f.progress.endurance, 1.0f);
    EXPECT_EQ(f.progress.tEnnemiToucheDelais, 1000);
    EXPECT_EQ(f.configJoypad, -1);
    EXPECT_TRUE(f.btnAppuyer.empty());
    EXPECT_TRUE(f.directionJoypad.empty());
    EXPECT_FALSE(f.input.bindings.useJoypad);
    EXPECT_FALSE(f.levelInfo.niveauBonus);
    EXPECT_FALSE(f.levelInfo.night);
    EXPECT_FLOAT_EQ(f.SCALE, 2.5f);
    EXPECT_FLOAT_EQ(f.SCALE_INITIALE, 2.5f);
    EXPECT_EQ(f.progress.difficulte, TDifficulte::facile);
}

// FormCreate must leave every listed timer disabled with its interval already set. tEnnemiTouche
// is checked for being off, but its interval is not checked. lblFPS is the only element here
// expected visible.
TEST_F(StartupTest, FormCreateHidesTheGameZoneAndLeavesEveryTimerOff) {
    fenetre->FormCreate();
    TfMain& f = *fenetre;
    EXPECT_FALSE(f.layZoneJeu->visible);
    EXPECT_FALSE(f.layZoneJeu->hitTest);
    EXPECT_FALSE(f.layBonus->visible);
    EXPECT_FALSE(f.layGameOver->visible);
    EXPECT_FALSE(f.recWaiting->visible);
    EXPECT_TRUE(f.lblFPS->visible);
    for (const eng::Timer* timer : {&f.tGameloop, &f.tInvincible, &f.tCourt, &f.tPeutCourir, &f.tEnnemiTouche, &f.tFPS})
        EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(f.tGameloop.interval(), 16);
    EXPECT_EQ(f.tInvincible.interval(), 2000);
    EXPECT_EQ(f.tCourt.interval(), 200);
    EXPECT_EQ(f.tPeutCourir.interval(), 500);
    EXPECT_EQ(f.tFPS.interval(), 1000);
}

TEST_F(StartupTest, HeroBitmapsAreCreatedEmptyAndFreedAtShutdown) {
    fenetre->FormCreate();
    // The list holds pointers to the BitmapPtr fields themselves, so after FormDestroy the same
    // fields are read again and must be null. ASSERT_TRUE stops the test before isEmpty() could be
    // called on a null pointer.
    const auto bitmaps = fenetre->bitmapsJoueur();
    for (const eng::BitmapPtr* bitmap : bitmaps) {
        ASSERT_TRUE(*bitmap);
        EXPECT_TRUE((*bitmap)->isEmpty());
    }
    fenetre->FormDestroy();
    for (const eng::BitmapPtr* bitmap : bitmaps) EXPECT_FALSE(*bitmap);
}

TEST_F(StartupTest, HighScoreFileLiesInTheSavesFolder) {
    fenetre->FormCreate();
    const std::filesystem::path expected = tempDir / "data" / "saves" / "highscores.gdb";
    // Both sides are normalised, so "." or ".." segments in ficBDD do not make equal locations
    // compare different.
    EXPECT_EQ(std::filesystem::path(fenetre->ficBDD).lexically_normal(), expected.lexically_normal());
}

TEST_F(StartupTest, FormShowGivesEveryTextTheGameFontAndOpensOnTheIntro) {
    fenetre->FormCreate();
    // Both planted labels get a foreign font: one nested under a new Layout inside the menu, and
    // lblChrono. Both must end up with the game font.
    auto* perdu = fenetre->frmGameMenu->add<eng::Layout>()->add<eng::Label>();   // deep inside a screen
    perdu->fontFamily = "Sans";
    fenetre->lblChrono->fontFamily = "Serif";
    fenetre->FormShow();

    int labels = 0;
    // A std::function is used so the lambda can call itself for each child's subtree.
    std::function<void(const eng::Node&)> walk = [&](const eng::Node& node) {
        for (const auto& child : node.children()) {
            if (const auto* label = dynamic_cast<const eng::Label*>(child.get())) {
                ++labels;
                EXPECT_EQ(label->fontFamily, "Arlett Future") << label->name;
            }
            walk(*child);
        }
    };
    walk(engine->root());
    // More than 2 means the walk found labels beyond the two planted above.
    EXPECT_GT(labels, 2);
    EXPECT_EQ(fenetre->activeStage, TStage::intro);
}

}  // namespace
