// Building a level: the container each kind of element goes to on each plane, image names, sizes and
// positions, sprite sheets, data slots, difficulty strings, random columns, paths, the barrel launcher.
#include <algorithm>
#include "level_fixture.h"
#include "engine/effects.h"
#include "level/element_images.h"

namespace {

// The decor helper builds one decorElement entry at index 0. Count and rowcount give the frames
// across and the rows of the sheet, while devant and bloquer choose its container.
nlohmann::json decor(const char* image, int count, int rows, bool devant, bool bloquer, double opacity = 1) {
    return {{"indice", 0}, {"name", "d"}, {"image", image}, {"count", count}, {"rowcount", rows},
            {"duration", 1.0}, {"opacity", opacity}, {"devant", devant}, {"bloquer", bloquer}};
}

// bloquer is true only when pv is 7, so only the record test sees a blocking enemy. The hitBox
// string is later read back as IntRect{2, 3, 16, 20}.
nlohmann::json ennemi(const char* deplacement, int pv, const char* path = "", const char* image2 = "") {
    nlohmann::json e = {{"indice", 0}, {"image1", "sheet4.png"}, {"image2", image2}, {"count", 4},
                        {"duration", 0.5}, {"deplacement", deplacement}, {"hitBox", "2:3:16:20"}, {"pv", pv},
                        {"tir", 0}, {"bloquer", pv == 7}, {"path", path}, {"opacity", 0.75}};
    if (*path) e["durationPath"] = 6.0;   // required whenever a path is given, the barrel's included
    return e;
}

}  // namespace

// Each test edits doc, loads it with charger() and reads the built frame through f, the image()
// and element() helpers, and erreurs.
class LevelBuild : public LevelFixture {};

// The table has nine cases. On plane 1, blocking wins over in front: a front blocking still decor
// and an animated blocking one both land in recDecorBloquant. An animated front decor goes to
// recDecorAnime, and plane 2 has its own set of containers.
TEST_F(LevelBuild, DecorGoesToTheContainerOfItsKindAndPlane) {
    struct Cas {
        const char* quoi;
        nlohmann::json definition;
        bool plan2;
        const char* conteneur;
    };
    const Cas cas[] = {
        {"still", decor("still.png", 1, 1, false, false), false, "recDecor"},
        {"still, plane 2", decor("still.png", 1, 1, false, false), true, "recDecor2"},
        {"in front", decor("still.png", 1, 1, true, false), false, "layDecorDevant"},
        {"in front, plane 2", decor("still.png", 1, 1, true, false), true, "recDecorDevant2"},
        {"blocking", decor("still.png", 1, 1, true, true), false, "recDecorBloquant"},
        {"blocking, plane 2", decor("still.png", 1, 1, false, true), true, "recDecorBloquant2"},
        {"animated and blocking", decor("sheet4.png", 4, 1, false, true), false, "recDecorBloquant"},
        {"animated, in front", decor("sheet4.png", 4, 1, true, false), false, "recDecorAnime"},
        {"animated, plane 2", decor("sheet4.png", 2, 1, true, false), true, "recDecorAnime2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        doc["decorElement"] = nlohmann::json::array({c.definition});
        // The decor is placed on the chosen plane and the other plane's string is cleared, so
        // exactly one container should receive the image.
        doc[c.plan2 ? "niveau2" : "niveau"]["decor"] = "0:10:3";
        doc[c.plan2 ? "niveau" : "niveau2"]["decor"] = "";
        charger();
        ASSERT_TRUE(erreurs.empty()) << erreurs.front();
        eng::Node* attendu = engine->root().findChild("layZoneJeu");
        std::vector<eng::Node*> tous = {f->recDecor, f->recDecor2, f->layDecorDevant, f->recDecorDevant2,
                                        f->recDecorBloquant, f->recDecorBloquant2, f->recDecorAnime,
                                        f->recDecorAnime2};
        // Every container except the expected one must stay empty.
        for (eng::Node* n : tous) {
            const bool ici = n->name == c.conteneur;
            EXPECT_EQ(n->childCount(), ici ? 1u : 0u) << n->name;
            if (ici) attendu = n;
        }
        auto* img = image(attendu, 0);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->name, "decor0");
        // The entry reads index:row:column. Column 3 gives x = 3 × 32 = 96, and row 10 puts the
        // element's bottom at 10 × 32 = 320, so y = 320 − height.
        EXPECT_FLOAT_EQ(img->position.x, 96);
        EXPECT_FLOAT_EQ(img->position.y, 320 - img->height);
    }
}

// Tile strips get no bitmap. A horizontal strip is as wide as its width field and one 32-pixel
// tile high. A vertical strip swaps them, so it is 32 wide and as high as the width field.
TEST_F(LevelBuild, TileStripsArePicturelessRectanglesOneTileThick) {
    doc["decorElementFromTileSet"] = {
        {{"name", "floor"}, {"width", 320}, {"vertical", false}, {"bloquer", true}, {"devant", false}},
        {{"name", "wall"}, {"width", 96}, {"vertical", true}, {"bloquer", false}, {"devant", true}},
        {{"name", "rug"}, {"width", 64}, {"vertical", false}, {"bloquer", false}, {"devant", false}}};
    doc["niveau"]["decorFromTileSet"] = "0:20:-2;1:20:10;2:5:0";
    doc["niveau2"]["decorFromTileSet"] = "1:20:10;0:3:3";
    charger();
    ASSERT_TRUE(erreurs.empty());
    auto* sol = image(f->recDecorBloquant, 0);
    EXPECT_EQ(sol->name, "decorFromTileSet0");
    EXPECT_EQ(sol->bitmap, nullptr);
    // "0:20:-2" gives x = −2 × 32 = −64 and y = 20 × 32 − 32 = 608.
    EXPECT_FLOAT_EQ(sol->position.x, -64);
    EXPECT_FLOAT_EQ(sol->position.y, 608);
    EXPECT_FLOAT_EQ(sol->width, 320);
    EXPECT_FLOAT_EQ(sol->height, 32);
    auto* mur = image(f->layDecorDevant, 0);
    EXPECT_EQ(mur->name, "decorFromTileSet1");
    EXPECT_FLOAT_EQ(mur->width, 32);
    EXPECT_FLOAT_EQ(mur->height, 96);
    EXPECT_EQ(image(f->recDecor, 0)->name, "decorFromTileSet2");
    // On plane 2 a front strip that does not block is a plain decor strip.
    EXPECT_EQ(image(f->recDecor2, 0)->name, "decorFromTileSet0");
    // The name suffix counts entries within the plane's string rather than element indices. So the
    // blocking floor, second on plane 2, is decorFromTileSet1.
    EXPECT_EQ(image(f->recDecorBloquant2, 0)->name, "decorFromTileSet1");
}

TEST_F(LevelBuild, PlatformsCarryStyleTilesAndMovement) {
    doc["plateformElement"] = {
        {{"width", 96}, {"height", 32}, {"image", "1:2:6"}, {"animation", "NONE"}, {"style", 0}},
        {{"width", 64}, {"height", 20}, {"image", ""}, {"animation", "x:2:-5:sinusoidal:InOut:loop:autoreverse"},
         {"style", 3}},
        {{"width", 32}, {"height", 32}, {"image", "1"}, {"animation", "-2:0:4:linear:In:loop:noautoreverse:0:360"},
         {"style", 4}}};
    doc["niveau"]["plateformes"] = "0:10:2;1:12:10;2:5:5";
    doc["niveau2"]["plateformes"] = "0:10:2";
    charger();
    ASSERT_TRUE(erreurs.empty()) << erreurs.front();
    // Two children, not three, because the style-4 platform goes to recPlateformeTournante.
    ASSERT_EQ(f->recPlateforme->childCount(), 2u);
    auto* tuiles = image(f->recPlateforme, 0);
    EXPECT_EQ(tuiles->name, "plateforme0");
    EXPECT_EQ(element(f->recPlateforme, 0).style, TPlateformeStyle::horizontal);
    EXPECT_FLOAT_EQ(tuiles->width, 96);
    ASSERT_NE(tuiles->bitmap, nullptr);
    ASSERT_EQ(tuiles->bitmap->width(), 96);
    EXPECT_EQ(tuiles->bitmap->pixel(5, 5), 0xFF000001u);    // tile 1, top-left of the tileset
    EXPECT_EQ(tuiles->bitmap->pixel(40, 5), 0xFF000002u);   // tile 2
    EXPECT_EQ(tuiles->bitmap->pixel(70, 5), 0xFF000006u);   // tile 6: second row, second column
    EXPECT_EQ(tuiles->childCount(), 0u);                    // "NONE": still
    EXPECT_EQ(image(f->recPlateforme2, 0)->bitmap->pixel(5, 5), 0xFF001001u);   // plane 2 cuts its own tileset
    auto* invisible = image(f->recPlateforme, 1);
    EXPECT_EQ(element(f->recPlateforme, 1).style, TPlateformeStyle::tombe);
    // An empty image string leaves the platform without a bitmap.
    EXPECT_EQ(invisible->bitmap, nullptr);
    EXPECT_FLOAT_EQ(invisible->width, 64);
    EXPECT_FLOAT_EQ(invisible->height, 20);
    // Row 12 puts the bottom at 12 × 32 = 384, so a platform 20 high starts at y = 364.
    EXPECT_FLOAT_EQ(invisible->position.y, 12 * 32 - 20);
    auto* mouvement = invisible->firstChildOfType<eng::FloatAnimation>();
    ASSERT_NE(mouvement, nullptr);
    // In "x:2:-5", x is the property, 2 the seconds and -5 the offset in tiles. Column 10 gives
    // the start at 320, and the stop is 320 + (−5 × 32) = 160.
    EXPECT_EQ(mouvement->propertyName, "Position.X");
    EXPECT_FLOAT_EQ(mouvement->startValue, 320);
    EXPECT_FLOAT_EQ(mouvement->stopValue, 320 - 160);
    EXPECT_TRUE(mouvement->loop && mouvement->autoReverse);
    EXPECT_EQ(f->listePlateformes[0]->animation, "none");   // stored lower-cased
    // The turning platform circles a pivot in its own container.
    ASSERT_EQ(f->recPlateformeTournante->childCount(), 1u);
    eng::Node* pivot = f->recPlateformeTournante->child(0);
    // The pivot stands at column 5, x = 5 × 32 = 160. The platform sits inside it, offset by the
    // first animation field (-2) times SCALE.
    EXPECT_FLOAT_EQ(pivot->position.x, 160);
    auto* tournante = dynamic_cast<eng::Image*>(pivot->child(0));
    ASSERT_NE(tournante, nullptr);
    EXPECT_FLOAT_EQ(tournante->position.y, -2 * f->SCALE);
    auto* autour = pivot->firstChildOfType<eng::FloatAnimation>();
    auto* contre = tournante->firstChildOfType<eng::FloatAnimation>();
    ASSERT_TRUE(autour && contre);
    // The pivot animates to the last field, 360, while the platform's own animation runs to the
    // opposite value.
    EXPECT_FLOAT_EQ(autour->stopValue, 360);
    EXPECT_FLOAT_EQ(contre->stopValue, -360);
}

// nbBonusMax counts only animated entries with typeBonus 1. The still picture with the same type
// and the animated typeBonus-2 entry are both left out. recBonus holds the four plane-1 entries
// only.
TEST_F(LevelBuild, BonusesCountAnimatedDiamondsOnly) {
    doc["bonusElement"] = {
        {{"image", "sheet4.png"}, {"count", 4}, {"duration", 1.0}, {"point", 10}, {"typeBonus", 1}},
        {{"image", "still.png"}, {"count", 1}, {"duration", 1.0}, {"point", 10}, {"typeBonus", 1}},
        {{"image", "sheet4.png"}, {"count", 4}, {"duration", 1.0}, {"point", 1}, {"typeBonus", 2}}};
    doc["niveau"]["bonus"] = "0:5:1;0:5:2;1:5:3;2:5:4";
    doc["niveau2"]["bonus"] = "0:5:1";
    charger();
    ASSERT_EQ(f->recBonus->childCount(), 4u);
    EXPECT_EQ(f->levelInfo.nbBonusMax, 3);   // two animated diamonds on plane 1, one on plane 2
    auto* diamant = image(f->recBonus, 0);
    EXPECT_EQ(element(f->recBonus, 0).genre, GenreElement::bonus);
    EXPECT_EQ(element(f->recBonus, 0).point, 10);
    EXPECT_EQ(element(f->recBonus, 0).typeBonus, 1);
    EXPECT_FLOAT_EQ(diamant->width, 20);    // one frame of the sheet
    EXPECT_FLOAT_EQ(diamant->height, 30);
    auto* feuille = diamant->firstChildOfType<eng::BitmapListAnimation>();
    ASSERT_NE(feuille, nullptr);
    EXPECT_TRUE(feuille->running());
    EXPECT_TRUE(feuille->autoReverse);
    EXPECT_EQ(feuille->interpolation, eng::Interpolation::Sinusoidal);
    EXPECT_EQ(element(f->recBonus, 3).typeBonus, 2);
    EXPECT_EQ(image(f->recBonus, 3)->name, "bonus3");
}

// The flags choose the kind. No finNiveau gives a sign; finNiveau alone gives an exit; with
// musique it gives the music kind; with masquerPremierPlan as well it gives the mask kind. The
// destination is kept for the sign and the exit only.
TEST_F(LevelBuild, SpecialsCarryKindDestinationAndMessage) {
    auto special = [](bool fin, bool musique, bool masque, const char* message) {
        return nlohmann::json{{"image", "sheet2x2.png"}, {"count", 4}, {"rowcount", 2}, {"duration", 1.0},
                              {"opacity", 0.5}, {"deplacement", "none"}, {"finNiveau", fin}, {"musique", musique},
                              {"niveauSuivant", "foretNord;2;3;1"}, {"message", message},
                              {"masquerPremierPlan", masque}};
    };
    doc["specialElement"] = {special(false, false, false, "Hello"), special(true, false, false, ""),
                             special(true, true, false, ""), special(true, true, true, "")};
    doc["niveau"]["speciaux"] = "0:5:1;1:5:2;2:5:3;3:5:4";
    charger();
    ASSERT_EQ(f->recSpeciaux->childCount(), 4u);
    const GenreSpecial kinds[] = {GenreSpecial::panneau, GenreSpecial::sortie, GenreSpecial::musique,
                                  GenreSpecial::masque};
    const char* destinations[] = {"foretNord;2;3;1", "foretNord;2;3;1", "", ""};
    for (size_t i = 0; i < 4; ++i) {
        auto* s = image(f->recSpeciaux, i);
        EXPECT_EQ(element(f->recSpeciaux, i).genreSpecial, kinds[i]);
        EXPECT_EQ(element(f->recSpeciaux, i).destination, destinations[i]);
        EXPECT_FLOAT_EQ(s->opacity, 0.5f);
        EXPECT_FLOAT_EQ(s->height, 30);   // two rows of 30
    }
    EXPECT_EQ(element(f->recSpeciaux, 0).message, "Hello");
}

// Easy reads only "ennemis". Normal appends "ennemisNormal". Hard appends "ennemisDifficile" after
// both, which is here also the only enemy string on plane 2. Name numbering restarts within each
// string.
TEST_F(LevelBuild, DifficultyChoosesTheEnemyStrings) {
    doc["ennemiElement"] = {ennemi("none", 2)};
    doc["niveau"]["ennemis"] = "0:5:1";
    doc["niveau"]["ennemisNormal"] = "0:5:2;0:5:3";
    doc["niveau"]["ennemisDifficile"] = "0:5:4";
    doc["niveau2"]["ennemisDifficile"] = "0:5:9";
    struct Cas {
        TDifficulte difficulte;
        std::vector<std::string> noms;
        size_t plan2;
    };
    const Cas cas[] = {{TDifficulte::facile, {"ennemi0_2"}, 0},
                       {TDifficulte::normal, {"ennemi0_2", "ennemi0_2", "ennemi1_2"}, 0},
                       {TDifficulte::difficile, {"ennemi0_2", "ennemi0_2", "ennemi1_2", "ennemi0_2"}, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.difficulte));
        f->progress.difficulte = c.difficulte;
        charger();
        ASSERT_EQ(f->recEnnemi->childCount(), c.noms.size());
        for (size_t i = 0; i < c.noms.size(); ++i) EXPECT_EQ(f->recEnnemi->child(i)->name, c.noms[i]);
        EXPECT_EQ(f->recEnnemi2->childCount(), c.plan2);
        // nbEnnemi adds both planes: hard gives 4 + 1 = 5.
        EXPECT_EQ(f->levelInfo.nbEnnemi, static_cast<int>(c.noms.size() + c.plan2));
    }
}

TEST_F(LevelBuild, EnemyRecordFlashAndMovement) {
    doc["ennemiElement"] = {ennemi("x:4:6:sinusoidal:InOut:noloop:noautoreverse", 7, "", "")};
    doc["niveau"]["ennemis"] = "0:10:10";
    int demiTours = 0;
    f->onDeplacerEnnemiFinish = [&](eng::FloatAnimation&) { ++demiTours; };
    charger();
    auto* e = dynamic_cast<TImageElement*>(f->recEnnemi->child(0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name, "ennemi0_7");
    EXPECT_EQ(e->element.genre, GenreElement::ennemi);
    EXPECT_EQ(e->element.hitBox, (IntRect{2, 3, 16, 20}));
    EXPECT_FLOAT_EQ(e->element.pv, 7);
    EXPECT_EQ(e->element.pvComplet, 7);
    EXPECT_EQ(e->element.orientation, 0);
    EXPECT_TRUE(e->element.bloquer);
    EXPECT_FLOAT_EQ(e->opacity, 0.75f);
    EXPECT_NE(e->element.image1.find("sheet4.png"), std::string::npos);
    // Row 10 puts the bottom at 320, and one frame is 30 high.
    EXPECT_FLOAT_EQ(e->position.y, 320 - 30);
    auto* flash = e->firstChildOfType<eng::InnerGlowEffect>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->enabled);
    EXPECT_EQ(flash->glowColor, eng::colors::White);
    auto* marche = e->firstChildOfType<eng::FloatAnimation>();
    ASSERT_NE(marche, nullptr);
    // "x:4:6" runs for 4 seconds from column 10 (320) to 320 + 6 × 32 = 512.
    EXPECT_FLOAT_EQ(marche->startValue, 320);
    EXPECT_FLOAT_EQ(marche->stopValue, 512);
    EXPECT_FLOAT_EQ(marche->duration, 4);
    // Stepping just past the 4-second duration must call onDeplacerEnnemiFinish exactly once.
    marche->advance(4.01f);
    EXPECT_EQ(demiTours, 1);   // the turnaround takes over at the end
}

// The end handler depends on hit points and movement. A walker with positive pv and an x movement
// gets the turnaround. A barrel (pv −4) gets onFinChuteBaril. Rising water (pv −3) and a rotating
// enemy get neither.
TEST_F(LevelBuild, EndActionsByHitPoints) {
    struct Cas {
        const char* quoi;
        const char* deplacement;
        int pv;
        int demiTours, chutes;
    };
    const Cas cas[] = {
        {"walker", "x:1:2:linear:In:noloop:noautoreverse", 3, 1, 0},
        {"rising water", "y:120:-53:linear:InOut:noloop:noautoreverse", -3, 0, 0},
        {"barrel", "y:1:5:linear:In:noloop:noautoreverse", -4, 0, 1},
        {"spinner", "r:1:360:linear:In:noloop:noautoreverse", 3, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        doc["ennemiElement"] = {ennemi(c.deplacement, c.pv)};
        doc["niveau"]["ennemis"] = "0:10:10";
        int demiTours = 0, chutes = 0;
        f->onDeplacerEnnemiFinish = [&](eng::FloatAnimation&) { ++demiTours; };
        f->onFinChuteBaril = [&](eng::FloatAnimation&) { ++chutes; };
        charger();
        auto* a = f->recEnnemi->child(0)->firstChildOfType<eng::FloatAnimation>();
        ASSERT_NE(a, nullptr);
        // stop() ends the animation at once, and the counters show which handler, if any, that
        // reaches.
        a->stop();
        EXPECT_EQ(demiTours, c.demiTours);
        EXPECT_EQ(chutes, c.chutes);
    }
}

// r(14,13) draws a column from 14 to 14 + 13, so x lies between 14 × 32 = 448 and 27 × 32 = 864.
// The element without a delay field gets a whole delay from 0 to 5. The element whose movement
// ends in ":2" gets exactly 2.
TEST_F(LevelBuild, RandomColumnsDelaysAndPaths) {
    doc["ennemiElement"] = {ennemi("x:4:6:linear:In:noloop:noautoreverse", 2),
                            ennemi("x:4:6:linear:In:noloop:noautoreverse:2", 2),
                            ennemi("none", 2, "64:0;64:-32"), ennemi("none", -4, "baril")};
    doc["niveau"]["ennemis"] = "0:10:r(14,13);0:10:r(14,13);1:10:r(5,3);2:8:4;3:2:6;3:2:7";
    charger();
    ASSERT_EQ(f->recEnnemi->childCount(), 6u);
    for (size_t i = 0; i < 2; ++i) {
        const float x = f->recEnnemi->child(i)->position.x;
        EXPECT_GE(x, 448);
        EXPECT_LE(x, 864);
        const float delai = f->recEnnemi->child(i)->firstChildOfType<eng::FloatAnimation>()->delay;
        EXPECT_TRUE(delai == 0 || delai == 1 || delai == 2 || delai == 3 || delai == 4 || delai == 5) << delai;
    }
    EXPECT_FLOAT_EQ(f->recEnnemi->child(2)->firstChildOfType<eng::FloatAnimation>()->delay, 2);
    auto* tour = f->recEnnemi->child(3)->firstChildOfType<eng::PathAnimation>();
    ASSERT_NE(tour, nullptr);
    // The path "64:0;64:-32" becomes a closed loop that starts and ends at the origin and runs for
    // durationPath, 6 seconds.
    const std::vector<eng::PointF> attendu = {{0, 0}, {64, 0}, {64, -32}, {0, 0}};
    EXPECT_EQ(tour->path, attendu);
    EXPECT_TRUE(tour->loop);
    EXPECT_FLOAT_EQ(tour->duration, 6);
    EXPECT_TRUE(f->levelInfo.presenceBaril);
    // The barrel launchers get no PathAnimation even though their path is "baril".
    EXPECT_EQ(f->parentBaril, f->recEnnemi->child(5));   // the last launcher built wins
    EXPECT_EQ(f->recEnnemi->child(5)->firstChildOfType<eng::PathAnimation>(), nullptr);
}

TEST_F(LevelBuild, RisingWaterCoversTheOtherEnemies) {
    doc["ennemiElement"] = {ennemi("y:120:-53:linear:InOut:noloop:noautoreverse", -3), ennemi("none", 2)};
    doc["niveau"]["ennemis"] = "0:60:0;1:5:1;1:5:2";
    charger();
    ASSERT_EQ(f->recEnnemi->childCount(), 3u);
    // The water is the string's first entry, yet it must end as the last child, after both other
    // enemies.
    EXPECT_EQ(f->recEnnemi->child(2)->name, "ennemi0_3");
}

TEST_F(LevelBuild, LevelPictureSetsTheLevelExtentAndContainersAreStacked) {
    doc["niveau"]["decorImage"] = "level.png";
    doc["niveau2"]["decorImage"] = "level2.png";
    doc["decorElement"] = {decor("sheet4.png", 4, 1, true, false), decor("still.png", 1, 1, false, false)};
    doc["niveau"]["decor"] = "1:3:3;0:3:4";
    charger();
    // The level picture sets the level extent, 1280 × 640, and the width of layNiveau.
    EXPECT_EQ(f->levelInfo.tailleNiveauWidth, 1280);
    EXPECT_EQ(f->levelInfo.tailleNiveauHeight, 640);
    EXPECT_FLOAT_EQ(f->layNiveau->width, 1280);
    EXPECT_EQ(f->recDecor->childCount(), 2u);   // the still decor, then the level picture
    // The level picture is added unnamed after the still decor. Since the animated front decor
    // exists, decorAnimeDevantDecor is set and recDecorAnime stacks above recDecor.
    EXPECT_EQ(f->recDecor->child(1)->name, "");
    EXPECT_TRUE(f->levelInfo.decorAnimeDevantDecor);
    EXPECT_GT(f->recDecorAnime->indexInParent(), f->recDecor->indexInParent());
    EXPECT_GT(f->recSpeciaux->indexInParent(), f->recEnnemi->indexInParent());
    EXPECT_GT(f->layNiveau->indexInParent(), f->layNiveau2->indexInParent());
    EXPECT_GT(f->layDecorDevant->indexInParent(), f->layNiveau->indexInParent());
    // The plane-2 layer sits 16 pixels up, the value demiTile takes in the next test.
    EXPECT_FLOAT_EQ(f->layNiveau2->position.y, -16);
}

TEST_F(LevelBuild, DocumentValuesTitleWeatherAndHeroPictures) {
    doc["nom"] = "Bonus stage";
    doc["meteo"] = "PluieBack";
    doc["night"] = true;
    doc["player-idle"] = "joueurbonus.png";
    // The file is written under an upper-case name while the document names it in lower case. The
    // 64-pixel width checked below comes from this file.
    levelfix::ecrirePng(resDir / "JOUEURBONUS.png", 64, 64, 0xFF123456);
    charger("ForetTest");
    ASSERT_TRUE(erreurs.empty()) << erreurs.front();
    // The name "Bonus stage" marks a bonus stage. The weather word is stored lower-cased, and its
    // "back" ending sets meteoBack and gives rain.
    EXPECT_TRUE(f->levelInfo.niveauBonus);
    EXPECT_EQ(f->levelInfo.meteo, "pluieback");
    EXPECT_TRUE(f->levelInfo.meteoBack);
    EXPECT_TRUE(f->layMeteo->visible);
    ASSERT_NE(f->flocons, nullptr);
    EXPECT_EQ(f->flocons->kind(), TTypeGoutte::pluie);
    EXPECT_EQ(f->playerIdle->width(), 64);
    EXPECT_EQ(f->playerWalk->width(), 800);
    EXPECT_EQ(f->levelInfo.TileSize, 32);
    EXPECT_FLOAT_EQ(f->levelInfo.demiTile, 16);
    EXPECT_EQ(f->levelInfo.nbTilePerLine, 4);
    EXPECT_EQ(f->levelInfo.playerStartPosY, 800);
    EXPECT_EQ(f->levelInfo.playerHitBox, (IntRect{37, 1, 25, 49}));
    EXPECT_DOUBLE_EQ(f->progress.MaxTimeNormal, 8.0 / 1440);
    f->chargerNiveau("FORETTEST");   // the name is found whatever its case
    EXPECT_TRUE(erreurs.empty());
    doc["nom"] = "East forest";
    doc["meteo"] = "tempest";
    charger();
    EXPECT_FALSE(f->levelInfo.niveauBonus);
    // An unknown word still shows the weather layer, while "none" hides it.
    EXPECT_TRUE(f->layMeteo->visible);    // an unknown weather shows the layer empty
    EXPECT_FALSE(f->levelInfo.meteoBack);
    doc["meteo"] = "none";
    charger();
    EXPECT_FALSE(f->layMeteo->visible);
}

// A level with a weather word the game does not know, loaded after one with weather: the layer is shown
// empty; nothing of the previous weather steps or stays drawn in it.
TEST_F(LevelBuild, AnUnknownWeatherStopsThePreviousOne) {
    f->layZoneJeu->visible = true;
    for (const char* avant : {"pluie", "neigeback", "brouillard"}) {
        SCOPED_TRACE(avant);
        doc["meteo"] = avant;
        charger();
        for (int i = 0; i < 3; ++i) {
            // A few 16 ms steps let the previous weather run and draw before the switch.
            clock.advance(16);
            engine->step();
        }
        doc["meteo"] = "tempest";
        charger();
        EXPECT_TRUE(f->layMeteo->visible);
        EXPECT_FALSE(f->flocons);
        // After the unknown weather there is no particle system and the weather timer is off.
        EXPECT_FALSE(f->tMeteo.enabled());
        clock.advance(16);
        engine->step();
        const eng::BitmapPtr& dessin = f->imgMeteo->bitmap;
        // Any pixel with non-zero alpha left in the weather picture would be a remnant of the
        // previous weather.
        EXPECT_TRUE(!dessin || std::none_of(dessin->pixels().begin(), dessin->pixels().end(),
                                            [](eng::AlphaColor p) { return eng::alphaOf(p) != 0; }));
    }
}

TEST_F(LevelBuild, ParallaxLayers) {
    doc["scrollings"] = {{{"image", "back.png"}, {"vitesse", 0.5}, {"posY", 40}, {"foreground", false}, {"continueY", false}},
                         {{"image", "tall.png"}, {"vitesse", 0}, {"posY", 0}, {"foreground", true}, {"continueY", true}}};
    charger();
    ASSERT_EQ(f->listeScrollings.size(), 2u);
    TScrolling* fond = f->listeScrollings[0];
    EXPECT_EQ(fond->parent(), f->layZoneJeu);
    EXPECT_FLOAT_EQ(fond->Vitesse, 0.5f);
    EXPECT_EQ(fond->posY, 40);
    EXPECT_FLOAT_EQ(fond->Rectangle->height, 100);
    // The background layer's rectangle is 100 high and at least 200 wider than the root. The
    // foreground layer with continueY is at least as high as the root.
    EXPECT_GE(fond->Rectangle->width, f->engine.root().width + 200);
    EXPECT_TRUE(f->listeScrollings[1]->foreGround);
    EXPECT_GE(f->listeScrollings[1]->Rectangle->height, f->engine.root().height);
    // A second load replaces the layers rather than adding to them: the list still has two, and
    // the zone's first layer is the new first one.
    charger();   // a new load replaces the layers
    EXPECT_EQ(f->listeScrollings.size(), 2u);
    EXPECT_EQ(f->layZoneJeu->firstChildOfType<TScrolling>(), f->listeScrollings[0]);
    // initialiserFrame empties the list and removes the layers from layZoneJeu.
    f->initialiserFrame();   // entering the game stage again forgets the layers and takes them out of the zone
    EXPECT_TRUE(f->listeScrollings.empty());
    EXPECT_EQ(f->layZoneJeu->firstChildOfType<TScrolling>(), nullptr);
}

// The head-up display is drawn over the weather, whether the weather falls in front of the level or behind it,
// after the frame's layering and after the foreground strips are brought forward.
// A bonus stage shows only its gold counter on the left: the counter moves up to the top row, level with the
// countdown, the plate shrinks to it and the points row goes; the next level gets the whole column back.
TEST_F(LevelBuild, TheHeadUpDisplayPlateBacksWhatTheStageShows) {
    charger();
    for (const bool bonus : {true, false}) {
        SCOPED_TRACE(bonus ? "bonus stage" : "level");
        f->levelInfo.niveauBonus = bonus;
        // The plate is adjusted for each value in turn on one loaded level. The plate must cover
        // the gold row and start above the energy bar's middle.
        f->ajusterFondHUD();
        EXPECT_EQ(f->layPoints->visible, !bonus);
        const eng::Rectangle& plaque = *f->recFondHUD;
        const float haut = f->layDiamants->position.y, bas = haut + f->layDiamants->height;
        EXPECT_LE(plaque.position.y, haut);
        EXPECT_GE(plaque.position.y + plaque.height, bas);
        EXPECT_LT(plaque.position.y, f->layEnergie->position.y + f->layEnergie->height / 2);
        if (bonus) EXPECT_LT(haut, f->layEnergie->position.y + f->layEnergie->height);   // the top row
        else EXPECT_GT(haut, f->layVie->position.y);                                       // under the lives
    }
}

TEST_F(LevelBuild, TheHeadUpDisplayStaysAboveTheWeather) {
    // rang gives a layer's index among layZoneJeu's children. An absent layer gets the child
    // count, which fails the comparisons below.
    const auto rang = [this](const eng::Node* couche) {
        const auto& enfants = f->layZoneJeu->children();
        return std::find_if(enfants.begin(), enfants.end(), [couche](const auto& e) { return e.get() == couche; }) -
               enfants.begin();
    };
    f->layZoneJeu->visible = true;
    for (const char* meteo : {"pluie", "pluieback", "neige", "neigeback", "brouillard"}) {
        SCOPED_TRACE(meteo);
        doc["meteo"] = meteo;
        charger();
        f->animerMeteo();
        EXPECT_GT(rang(f->layHUD), rang(f->layMeteo));
        f->mettreScrollingPremierPlan();
        EXPECT_GT(rang(f->layHUD), rang(f->layMeteo));
        // After both calls, the head-up display is not only above the weather but the last child
        // of the zone.
        EXPECT_EQ(rang(f->layHUD), static_cast<long>(f->layZoneJeu->childCount()) - 1);
    }
}
