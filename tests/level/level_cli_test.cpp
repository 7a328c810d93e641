// The command line of the level code: --check-level prints the built level as one JSON object or fails
// with the error on stderr; --level starts the game stage on a level with the first-start options.
#include <sstream>
#include "level/level_cli.h"
#include "level_fixture.h"

// Runs the command-line entry points against the fixture's resource folder and a temporary data
// folder.
class LevelCli : public LevelFixture {
protected:
    int verifier(const std::string& nom, std::string& sortie, std::string& erreur, int difficulte = 1) {
        CommandLine options;
        options.checkLevel = nom;
        options.resourcesDir = resDir.string();
        options.difficulty = difficulte;
        options.dataDir = (tempDir / "data").string();
        std::ostringstream out, err;
        const int code = verifierNiveau(options, out, err);
        sortie = out.str();
        erreur = err.str();
        return code;
    }
};

TEST_F(LevelCli, CheckLevelListsTheBuiltLevel) {
    doc["niveau"]["decorImage"] = "level.png";
    doc["decorElementFromTileSet"] = {{{"name", "floor"}, {"width", 320}, {"vertical", false}, {"bloquer", true}, {"devant", false}}};
    doc["niveau"]["decorFromTileSet"] = "0:20:-2";
    doc["ennemiElement"] = {{{"image1", "sheet4.png"}, {"image2", ""}, {"count", 4}, {"duration", 1},
                             {"deplacement", "none"}, {"hitBox", "2:3:16:20"}, {"pv", 3}, {"tir", 0},
                             {"bloquer", false}, {"path", ""}, {"opacity", 1}}};
    // Plane 2 gets one normal-difficulty enemy and one hard-difficulty enemy. The check at
    // difficulty 1 counts 1 and at difficulty 2 counts 2, so the hard list is built in addition to
    // the normal one.
    doc["niveau2"]["ennemisNormal"] = "0:10:4";
    doc["niveau2"]["ennemisDifficile"] = "0:10:5";
    doc["scrollings"] = {{{"image", "back.png"}, {"vitesse", 0.25}, {"posY", 40}, {"foreground", true}, {"continueY", false}}};
    ecrireNiveau("Meadow", doc);
    std::string sortie, erreur;
    // The file was written as "Meadow" and is looked up as "MEADOW" here and "meadow" below, so
    // the name lookup ignores case.
    ASSERT_EQ(verifier("MEADOW", sortie, erreur), 0) << erreur;
    // The whole of stdout must parse as a single JSON value.
    const auto listing = nlohmann::json::parse(sortie);
    for (const char* cle : {"nom", "niveauBonus", "tileSize", "tailleNiveauWidth", "tailleNiveauHeight", "meteo",
                            "meteoBack", "night", "needConsole", "nbEnnemi", "nbBonusMax", "presenceBaril"})
        EXPECT_TRUE(listing.contains(cle)) << cle;
    EXPECT_EQ(listing["nom"], "Test meadow");
    EXPECT_EQ(listing["tailleNiveauWidth"], 1280);
    EXPECT_EQ(listing["nbEnnemi"], 1);   // normal difficulty: "ennemisDifficile" is not built
    for (const char* c : {"recDecor", "recDecorAnime", "recDecorBloquant", "layDecorDevant", "recPlateforme",
                          "recPlateformeTournante", "recBonus", "recEnnemi", "recSpeciaux"})
        EXPECT_TRUE(listing["plane1"][c].is_array()) << c;
    for (const char* c : {"recDecor2", "recDecorAnime2", "recDecorBloquant2", "recDecorDevant2", "recPlateforme2",
                          "recBonus2", "recEnnemi2", "recSpeciaux2"})
        EXPECT_TRUE(listing["plane2"][c].is_array()) << c;
    const auto& sol = listing["plane1"]["recDecorBloquant"].at(0);
    EXPECT_EQ(sol["name"], "decorFromTileSet0");
    // The expected x -64 and y 608 fix how column -2 and row 20 of the placement become pixels.
    EXPECT_EQ(sol["x"], -64);
    EXPECT_EQ(sol["y"], 608);
    EXPECT_EQ(sol["width"], 320);
    const auto& ennemi = listing["plane2"]["recEnnemi2"].at(0);
    EXPECT_EQ(ennemi["name"], "ennemi0_3");
    EXPECT_EQ(ennemi["tagFloat"], 3);
    // The hint carries the enemy's hitBox string unchanged.
    EXPECT_EQ(ennemi["hint"], "2:3:16:20");
    for (const char* cle : {"opacity", "tag", "tagString", "height"}) EXPECT_TRUE(ennemi.contains(cle)) << cle;
    ASSERT_EQ(listing["scrollings"].size(), 1u);
    EXPECT_EQ(listing["scrollings"][0]["vitesse"], 0.25);
    EXPECT_EQ(listing["scrollings"][0]["y"], 40);
    // The input key "foreground" comes out as "foreGround" in the listing.
    EXPECT_EQ(listing["scrollings"][0]["foreGround"], true);
    EXPECT_EQ(listing["scrollings"][0]["continueY"], false);
    // A successful check writes nothing to stderr.
    EXPECT_TRUE(erreur.empty());
    ASSERT_EQ(verifier("meadow", sortie, erreur, 2), 0);
    EXPECT_EQ(nlohmann::json::parse(sortie)["nbEnnemi"], 2);
}

TEST_F(LevelCli, CheckLevelFailsWithTheErrorOnStderr) {
    struct Cas {
        const char* quoi;
        const char* nom;
        std::function<void()> preparer;
        const char* message;
    };
    // The cases run in order on the same doc. The "bad time" case rebuilds the base document
    // first, because the case before it left a missing tileback picture in doc, which would
    // otherwise fail the load before the time check.
    const Cas cas[] = {
        {"no such level", "nowhere", [] {}, "nowhere"},
        {"not JSON", "broken", [this] { std::ofstream(resDir / "broken.json") << "nope"; }, "not a JSON"},
        {"missing picture", "nopic", [this] { doc["tilebackImage"] = "lost.png"; ecrireNiveau("nopic", doc); }, "lost.png"},
        {"bad time", "late", [this] { doc = levelfix::niveauDeBase(); doc["maxTimeDifficult"] = 75; ecrireNiveau("late", doc); },
         "maxTimeDifficult"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.preparer();
        std::string sortie, erreur;
        // Exit code 1, nothing on stdout, and the expected word somewhere on stderr.
        EXPECT_EQ(verifier(c.nom, sortie, erreur), 1);
        EXPECT_TRUE(sortie.empty());
        EXPECT_NE(erreur.find(c.message), std::string::npos) << erreur;
    }
}

TEST_F(LevelCli, LevelOptionStartsTheGameStageWithFirstStartValues) {
    ecrireNiveau("meadow", doc);
    // The form is shown before the direct start.
    f->FormShow();
    CommandLine options;
    options.level = "Meadow";
    options.difficulty = 2;
    demarrerNiveauDirect(*f, options);
    ASSERT_TRUE(erreurs.empty()) << erreurs.front();
    EXPECT_EQ(f->activeStage, TStage::jeu);
    EXPECT_EQ(f->progress.difficulte, TDifficulte::difficile);
    EXPECT_EQ(f->progress.nbVie, 3);
    EXPECT_EQ(f->input.bindings.codeToucheDroite, 39);
    EXPECT_EQ(f->input.bindings.codeToucheGauche, 37);
    EXPECT_EQ(f->input.bindings.codeToucheSaut, 32);
    EXPECT_EQ(f->input.bindings.codeToucheAction, 'A');
    EXPECT_TRUE(f->tGameloop.enabled());
    EXPECT_EQ(f->lblNomNiveau->text, "Test meadow");
    // The intro does not come back to send the player to the menu.
    for (int i = 0; i < 600; ++i) {
        clock.advance(16);
        engine->step();
    }
    EXPECT_EQ(f->activeStage, TStage::jeu);
    CommandLine parDefaut;
    parDefaut.level = "meadow";
    demarrerNiveauDirect(*f, parDefaut);
    EXPECT_EQ(f->progress.difficulte, TDifficulte::normal);
}

// A bonus stage started on its own is played as its zone's bonus stage, so that a win records the zone's flag;
// an ordinary level started after it offers no bonus stage.
TEST_F(LevelCli, LevelOptionPlaysABonusStageAsItsZonesBonusStage) {
    struct Cas {
        const char* fichier;
        const char* nom;
        bool bonus;
        const char* nomNiveauBonus;
    };
    // The bonus stage runs first and the ordinary level after it, so the second case checks that
    // the bonus flag and the zone's bonus name are reset rather than kept.
    const Cas cas[] = {
        {"skybonus", "Sky bonus stage", true, "skybonus"},
        {"meadow", "Test meadow", false, ""},
    };
    f->FormShow();
    for (const Cas& c : cas) {
        // Only the file name and the display name differ between the cases; the rest of the
        // document is the same.
        doc["nom"] = c.nom;
        ecrireNiveau(c.fichier, doc);
        CommandLine options;
        options.level = c.fichier;
        demarrerNiveauDirect(*f, options);
        ASSERT_TRUE(erreurs.empty()) << erreurs.front();
        EXPECT_EQ(f->levelInfo.niveauBonus, c.bonus) << c.fichier;
        EXPECT_EQ(f->progress.nomNiveauBonus, c.nomNiveauBonus) << c.fichier;
    }
}
