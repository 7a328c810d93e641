// Starting a level: the hero's start, arrival through an exit on either plane, the energy refill rules, the
// restart after a death, the zone fitted to small levels and across resizes, the vertical camera, the night.
#include "level_fixture.h"

// Each test starts its level through demarrer, which redraws plane.png at 32 units per tile, so
// 141 x 49 tiles give a level of 4512 x 1568 units and 60 x 20 tiles one of 1920 x 640.
class LevelStart : public LevelFixture {
protected:
    // A level whose picture is `colonnes` x `lignes` tiles, started as the level launch does.
    void demarrer(int colonnes, int lignes, int departX, int departY, int initX = -1, int initY = -1, int plan = 1) {
        levelfix::ecrirePng(resDir / "plane.png", colonnes * 32, lignes * 32, 0xFF808080);
        doc["niveau"]["decorImage"] = "plane.png";
        doc["playerStartPosX"] = departX;
        doc["playerStartPosY"] = departY;
        f->activeStage = TStage::jeu;
        f->layZoneJeu->visible = true;
        charger();
        // The streamed message is only evaluated when the check fails, so front() is reached only
        // when erreurs holds a message.
        ASSERT_TRUE(erreurs.empty()) << erreurs.front();
        f->progress.maxTime = f->progress.MaxTimeNormal;
        // With initX and initY at -1 the hero starts from the document's start tile; other values
        // are the arrival tile of an exit on plane plan.
        f->initialiserNiveau(true, initX, initY, plan);
    }
};

// From tile 4, 25 the hero's x is 4 * 32 = 128; the countdown shows the time limit set in
// demarrer, energy is full and the energy frame is 4 wider than its marker.
TEST_F(LevelStart, FullStartPutsTheHeroOnHisStartTile) {
    demarrer(141, 49, 4, 25);
    EXPECT_FLOAT_EQ(f->joueur->position.x, 128);
    EXPECT_FLOAT_EQ(f->joueur->position.y, 796);   // 4 above the row line 800
    EXPECT_EQ(f->joueur->parent(), f->layNiveau);
    EXPECT_FALSE(f->hero.estSurPlan2);
    EXPECT_EQ(f->hero.direction, TDirection::droite);
    EXPECT_TRUE(f->tGameloop.enabled());
    EXPECT_EQ(f->lblChrono->text, "08:00");
    EXPECT_FALSE(f->progress.consoleAttrapee);
    EXPECT_FLOAT_EQ(f->progress.nbEnergie, f->progress.maxEnergie);
    EXPECT_FLOAT_EQ(f->recEnergie->width, f->progress.maxEnergie + 4);
    EXPECT_FLOAT_EQ(f->recMarqueurEnergie->width, f->progress.maxEnergie);
    EXPECT_EQ(f->aniPlayer->animationBitmap, f->playerIdle);
    EXPECT_TRUE(f->aniPlayer->running());
}

// An arrival puts the hero exactly on tile 74, 22 (74 * 32 = 2368, 22 * 32 = 704, with no lift of
// 4 as at a full start), moves him and his dust onto the second plane layer, fades the front
// layers to progress.opacity and leaves the 20 energy set before it.
TEST_F(LevelStart, ArrivalThroughAnExitOnPlaneTwoKeepsTheEnergy) {
    f->progress.nbEnergie = 20;
    demarrer(141, 49, 4, 25, 74, 22, 2);
    EXPECT_FLOAT_EQ(f->joueur->position.x, 2368);
    EXPECT_FLOAT_EQ(f->joueur->position.y, 704);
    EXPECT_EQ(f->joueur->parent(), f->layNiveau2);
    EXPECT_EQ(f->joueurPoussiere->parent(), f->layNiveau2);
    EXPECT_TRUE(f->hero.estSurPlan2);
    EXPECT_FLOAT_EQ(f->layNiveau->opacity, f->progress.opacity);
    EXPECT_FLOAT_EQ(f->layDecorDevant->opacity, f->progress.opacity);
    EXPECT_FLOAT_EQ(f->progress.nbEnergie, 20);
}

TEST_F(LevelStart, EnergyRefillByDifficultyAndArrival) {
    struct Cas {
        TDifficulte difficulte;
        int initX, initY;
        bool rempli;
    };
    // Full starts refill on easy and normal but not on difficult; an arrival through an exit at
    // tile 10, 5 keeps the energy even on normal.
    const Cas cas[] = {{TDifficulte::facile, -1, -1, true},
                       {TDifficulte::normal, -1, -1, true},
                       {TDifficulte::difficile, -1, -1, false},
                       {TDifficulte::normal, 10, 5, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.difficulte));
        f->progress.difficulte = c.difficulte;
        f->progress.nbEnergie = 12;
        demarrer(60, 20, 2, 10, c.initX, c.initY);
        EXPECT_FLOAT_EQ(f->progress.nbEnergie, c.rempli ? f->progress.maxEnergie : 12);
    }
}

// A restart passes false after a death-like state (no energy, loop stopped, countdown at 03:12):
// the hero turns invincible, energy is refilled, the countdown text is kept and he stands on row
// 10 at 10 * 32 = 320.
TEST_F(LevelStart, RestartAfterADeathIsInvincibleAndKeepsTheCountdown) {
    demarrer(60, 20, 2, 10);
    f->lblChrono->text = "03:12";
    f->progress.nbEnergie = 0;
    f->tGameloop.setEnabled(false);
    f->initialiserNiveau(false, 2, 10, 1);
    EXPECT_TRUE(f->hero.invincible);
    EXPECT_TRUE(f->tInvincible.enabled());
    EXPECT_FLOAT_EQ(f->progress.nbEnergie, f->progress.maxEnergie);
    EXPECT_EQ(f->lblChrono->text, "03:12");
    EXPECT_FLOAT_EQ(f->joueur->position.y, 320);
    EXPECT_TRUE(f->tGameloop.enabled());
}

TEST_F(LevelStart, TheZoneIsFittedToSmallLevels) {
    // The zone shows 400 x 230.4 level units (a 1000 x 576 window at zoom 2.5).
    struct Cas {
        const char* quoi;
        int colonnes, lignes;
        eng::Align alignement;
        float largeur, hauteur;
    };
    // 25 x 5 tiles make 800 x 160 units, so only the height shrinks; 10 x 60 make 320 x 1920 and
    // keep the full zone; 10 x 5 make 320 x 160 and both shrink, centred.
    const Cas cas[] = {
        {"large level", 141, 49, eng::Align::Client, 400, 230.4f},
        {"house interior: shorter", 25, 5, eng::Align::VertCenter, 400, 160},
        {"narrow shaft: not shorter", 10, 60, eng::Align::HorzCenter, 400, 230.4f},
        {"small room: both", 10, 5, eng::Align::Center, 320, 160},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        demarrer(c.colonnes, c.lignes, 1, 4);
        EXPECT_EQ(f->layZoneJeu->align, c.alignement);
        EXPECT_NEAR(f->layZoneJeu->width, c.largeur, 0.01);
        EXPECT_NEAR(f->layZoneJeu->height, c.hauteur, 0.01);
        // The head-up display spans the zone at its own zoom: the countdown ends at the view's right edge.
        const float zoomHUD = f->layHUD->scale.x;
        EXPECT_NEAR(f->layHUD->width * zoomHUD, c.largeur, 0.01);
        EXPECT_NEAR((f->lblChrono->position.x + f->lblChrono->width) * zoomHUD, c.largeur, 0.01);
        EXPECT_GE(f->layPlan->position.x, 0);
        // The title sits over the level, clear of the countdown row and above the view's middle.
        EXPECT_GE(f->layNomNiveau->position.y, 35);
        // For the 160-high room the title's bottom must stay within 160 * 0.5 + 40 = 120.
        EXPECT_LE(f->layNomNiveau->position.y + f->layNomNiveau->height, c.hauteur * 0.5f + 40);
    }
}

// A resize to 1600 x 900 (640 x 360 level units) fits the zone as a level start in that window would.
TEST_F(LevelStart, TheFitSurvivesAResize) {
    struct Cas {
        const char* quoi;
        int colonnes, lignes;
        eng::Align alignement;
        float largeur, hauteur, x, y;
    };
    // Sizes are in level units but positions in window pixels: a 160-high zone is 400 pixels, so
    // it sits at (900 - 400) / 2 = 250; a 320-wide one is 800 pixels, at (1600 - 800) / 2 = 400.
    const Cas cas[] = {
        {"large level", 141, 49, eng::Align::Client, 640, 360, 0, 0},
        {"house interior: shorter", 25, 5, eng::Align::VertCenter, 640, 160, 0, 250},
        {"small room: both", 10, 5, eng::Align::Center, 320, 160, 400, 250},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // The root goes back to 1000 x 576 before each start because the previous case left it at
        // 1600 x 900.
        engine->root().width = 1000;
        engine->root().height = 576;
        demarrer(c.colonnes, c.lignes, 1, 4);
        engine->root().width = 1600;
        engine->root().height = 900;
        f->FormResize();
        EXPECT_EQ(f->layZoneJeu->align, c.alignement);
        EXPECT_NEAR(f->layZoneJeu->width, c.largeur, 0.01);
        EXPECT_NEAR(f->layZoneJeu->height, c.hauteur, 0.01);
        EXPECT_NEAR(f->layZoneJeu->position.x, c.x, 0.01);
        EXPECT_NEAR(f->layZoneJeu->position.y, c.y, 0.01);
        EXPECT_NEAR(f->layHUD->width * f->layHUD->scale.x, c.largeur, 0.01);
    }
}

TEST_F(LevelStart, VerticalCameraShowsTheTopTheBottomOrCentresTheHero) {
    // 49 rows: 1568 high; the zone is 230.4 high, half of it 115.2.
    struct Cas {
        int ligne;
        float attendu;
    };
    // Row 3 puts the hero at 92, under half the zone, so the view stays at the top; row 48 at 1532
    // is 36 from the bottom, so the view shows the last 230.4; row 25 at 796 is centred at 115.2 -
    // 796 = -680.8.
    const Cas cas[] = {{3, 0},                         // hero y 92: top of the level in view
                       {48, -(1568 - 230.4f)},         // hero y 1532: within the last view height
                       {25, 115.2f - 796}};            // hero centred
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        demarrer(141, 49, 4, c.ligne);
        EXPECT_NEAR(f->layNiveau->position.y, c.attendu, 0.01);
        // The second plane layer sits 16 units above the first at every camera position.
        EXPECT_NEAR(f->layNiveau2->position.y, c.attendu - 16, 0.01);
        EXPECT_NEAR(f->layDecorDevant->position.y, f->layNiveau->position.y, 0.01);
    }
}

TEST_F(LevelStart, NightOverlayCoversTheViewAroundTheHero) {
    doc["night"] = true;
    demarrer(60, 20, 5, 10);
    ASSERT_TRUE(f->recNuit->visible);
    // Four bands reach out from the night rectangle around the hero: the top one is H high and
    // starts H above it, the bottom one starts at its lower edge, the left one half a window width
    // to its left and the right one at its right edge.
    const float W = engine->root().width, H = engine->root().height;
    EXPECT_FLOAT_EQ(f->recNuitHaut->width, W * f->SCALE);
    EXPECT_FLOAT_EQ(f->recNuitHaut->height, H);
    EXPECT_FLOAT_EQ(f->recNuitHaut->position.y, -H);
    EXPECT_FLOAT_EQ(f->recNuitBas->position.y, f->recNuit->height);
    EXPECT_FLOAT_EQ(f->recNuitGauche->position.x, -W * 0.5f);
    EXPECT_FLOAT_EQ(f->recNuitDroite->position.x, f->recNuit->width);
    // Centred on the hero.
    EXPECT_NEAR(f->recNuit->position.x + f->recNuit->width / 2, f->joueur->position.x + f->joueur->width / 2, 0.5);
    doc["night"] = false;
    demarrer(60, 20, 5, 10);
    EXPECT_FALSE(f->recNuit->visible);
}

TEST_F(LevelStart, RisingWaterStartsAgainFromBelow) {
    doc["ennemiElement"] = {{{"image1", "still.png"}, {"image2", ""}, {"count", 1}, {"duration", 1},
                             {"deplacement", "y:120:-53:linear:InOut:noloop:noautoreverse"}, {"hitBox", "0:0:32:64"},
                             {"pv", -3}, {"tir", 0}, {"bloquer", false}, {"path", ""}, {"opacity", 1}}};
    doc["niveau"]["ennemis"] = "0:60:0";
    demarrer(25, 60, 7, 52);
    // Placement 0:60:0 puts definition 0 on row 60, the bottom line of this 60-row level at 1920,
    // where the rise is expected to begin.
    auto* eau = f->recEnnemi->child(0);
    auto* montee = eau->firstChildOfType<eng::FloatAnimation>();
    ASSERT_NE(montee, nullptr);
    EXPECT_TRUE(montee->running());
    EXPECT_FLOAT_EQ(montee->startValue, 60 * 32);
    EXPECT_FLOAT_EQ(eau->position.y, 60 * 32);
}
