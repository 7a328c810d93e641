// Failures of a level load, sizes no picture can have and picture paths among them: each stops the load at its
// step with a message naming the resource, key or index; a document that is not JSON builds an empty level
// silently; after a reported failure the player is back on the map (or the menu) with the progress kept.
#include "level_fixture.h"

namespace {

// One broken-document case: a description for the trace, a change made to the base document, the
// expected error kind, and the words its message must contain.
struct Panne {
    const char* quoi;
    std::function<void(nlohmann::json&)> abimer;
    const char* typeAttendu;      // "json", "time", "resource", "range"
    std::vector<const char*> mots;   // words the message must contain
};

// dynamic_cast on a pointer yields null on a mismatch instead of throwing, so this is a plain test
// of the exception's dynamic type.
template <class E>
bool estDuType(const std::exception& e) {
    return dynamic_cast<const E*>(&e) != nullptr;
}

// A platform of that size, its picture the first tiles of the tileset.
nlohmann::json plateforme(int largeur, int hauteur) {
    return {{"width", largeur}, {"height", hauteur}, {"image", "1:2"}, {"animation", "none"}, {"style", 0}};
}

}  // namespace

class LevelErrors : public LevelFixture {
protected:
    // Each broken document stops the load with an error of the expected type whose message holds every word.
    void verifier(const std::vector<Panne>& pannes) {
        for (const Panne& p : pannes) {
            SCOPED_TRACE(p.quoi);
            doc = levelfix::niveauDeBase();
            p.abimer(doc);
            ecrireNiveau("test", doc);
            try {
                f->chargerNiveau("test");
                ADD_FAILURE() << "the load did not fail";
            } catch (const eng::GameError& e) {
                const std::string type = p.typeAttendu;
                // Any expected kind other than "json", "time" or "resource" is checked as
                // eng::OutOfRange.
                EXPECT_TRUE(type == "json" ? estDuType<eng::JsonError>(e)
                            : type == "time" ? estDuType<eng::TimeEncodingError>(e)
                            : type == "resource" ? estDuType<eng::ResourceNotFound>(e)
                                                 : estDuType<eng::OutOfRange>(e)) << e.what();
                // Each word is matched as a substring of what().
                for (const char* mot : p.mots) EXPECT_NE(std::string(e.what()).find(mot), std::string::npos) << e.what();
            }
        }
    }
};

TEST_F(LevelErrors, EachFailureNamesWhatIsWrong) {
    const std::vector<Panne> pannes = {
        {"missing key", [](nlohmann::json& d) { d.erase("gravity"); }, "json", {"test", "gravity", "missing"}},
        {"missing nested key", [](nlohmann::json& d) { d["niveau2"].erase("bonus"); }, "json", {"niveau2.bonus"}},
        {"wrong type", [](nlohmann::json& d) { d["tileSize"] = "32"; }, "json", {"tileSize", "integer"}},
        {"decimal for an integer", [](nlohmann::json& d) { d["playerStartPosX"] = 2.5; }, "json", {"playerStartPosX"}},
        {"string for a Boolean", [](nlohmann::json& d) { d["night"] = "false"; }, "json", {"night", "true or false"}},
        {"table entry key", [](nlohmann::json& d) {
             // The entry lacks typeBonus, and the message gives the key's full path with the array
             // index.
             d["bonusElement"] = {{{"image", "still.png"}, {"count", 1}, {"duration", 1}, {"point", 1}}};
         }, "json", {"bonusElement[0].typeBonus"}},
        {"path without its lap time", [](nlohmann::json& d) {
             // The enemy has a non-empty path but no durationPath. In the command-line test, an
             // enemy whose path is empty loads without durationPath, so the key is required only
             // alongside a path.
             d["ennemiElement"] = {{{"image1", "still.png"}, {"image2", ""}, {"count", 1}, {"duration", 1},
                                    {"deplacement", "none"}, {"hitBox", "0:0:1:1"}, {"pv", 1}, {"tir", 0},
                                    {"bloquer", false}, {"path", "1:1"}, {"opacity", 1}}};
         }, "json", {"ennemiElement[0].durationPath"}},
        {"time limit 60", [](nlohmann::json& d) { d["maxTimeNormal"] = 60; }, "time", {"maxTimeNormal", "60"}},
        {"time limit -1", [](nlohmann::json& d) { d["maxTimeEasy"] = -1; }, "time", {"maxTimeEasy", "-1"}},
        {"missing tileset", [](nlohmann::json& d) { d["tileImage"] = "nowhere.png"; }, "resource", {"nowhere.png"}},
        {"missing hero sheet", [](nlohmann::json& d) { d["player-death-left"] = "gone.png"; }, "resource", {"gone.png"}},
        {"index out of range", [](nlohmann::json& d) {
             d["decorElement"] = {{{"image", "still.png"}, {"count", 1}, {"rowcount", 1}, {"duration", 1},
                                   {"opacity", 1}, {"devant", false}, {"bloquer", false}}};
             // Only index 0 exists in decorElement. The second placement of plane 2 asks for index
             // 3, so the message names entry 1 (counted from zero), index 3 and plane 2.
             d["niveau2"]["decor"] = "0:1:1;3:1:2";
         }, "range", {"decorElement", "index 3", "entry 1", "plane 2"}},
        {"negative index", [](nlohmann::json& d) { d["niveau"]["ennemis"] = "-1:1:1"; }, "range",
         {"ennemiElement", "index -1"}},
    };
    verifier(pannes);
}

// Sizes no picture can have and products that leave int are refused at load, before anything divides by them.
TEST_F(LevelErrors, SizesNoPictureCanHaveAreRefusedNamingTheKey) {
    const std::vector<Panne> pannes = {
        {"a tile of 0 pixels", [](nlohmann::json& d) { d["tileSize"] = 0; }, "json", {"\"tileSize\"", "0"}},
        {"a negative tile", [](nlohmann::json& d) { d["tileSize"] = -32; }, "json", {"\"tileSize\"", "-32"}},
        {"a tile larger than any picture", [](nlohmann::json& d) { d["tileSize"] = 40000; }, "json", {"\"tileSize\"", "40000"}},
        {"a platform of negative width", [](nlohmann::json& d) { d["plateformElement"] = {plateforme(-64, 32)}; },
         "json", {"\"plateformElement[0].width\"", "-64"}},
        {"a platform wider than any picture",
         [](nlohmann::json& d) { d["plateformElement"] = {plateforme(64, 32), plateforme(2000000000, 32)}; },
         "json", {"\"plateformElement[1].width\""}},
        {"a platform taller than any picture", [](nlohmann::json& d) { d["plateformElement"] = {plateforme(64, 99999)}; },
         "json", {"\"plateformElement[0].height\""}},
        {"a tile strip of negative length", [](nlohmann::json& d) {
             d["decorElementFromTileSet"] = {{{"name", "s"}, {"width", -1}, {"vertical", false}, {"bloquer", false}, {"devant", false}}};
         }, "json", {"\"decorElementFromTileSet[0].width\""}},
        {"a start column whose pixels leave int", [](nlohmann::json& d) { d["playerStartPosX"] = 100000000; },
         "json", {"\"playerStartPosX\"", "tileSize"}},
        {"a start row whose pixels leave int", [](nlohmann::json& d) { d["playerStartPosY"] = -100000000; },
         "json", {"\"playerStartPosY\""}},
        {"a placement column whose pixels leave int", [](nlohmann::json& d) {
             d["plateformElement"] = {plateforme(64, 32)};
             // Only the second placement is out of range. The message names the plane's list and
             // the refused column.
             d["niveau"]["plateformes"] = "0:3:1;0:4:100000000";
         }, "json", {"\"niveau.plateformes\"", "100000000"}},
        {"a placement row whose pixels leave int", [](nlohmann::json& d) { d["niveau2"]["decor"] = "0:-99999999:1"; },
         "json", {"\"niveau2.decor\""}},
        {"a random column whose span leaves int", [](nlohmann::json& d) { d["niveau"]["ennemis"] = "0:1:r(5,50000000)"; },
         "json", {"\"niveau.ennemis\""}},
    };
    verifier(pannes);
}

// Pictures are named, never located: a path is refused naming its key.
TEST_F(LevelErrors, PictureNamesThatArePathsAreRefusedNamingTheKey) {
    // Each case is a way of locating a file: a parent folder, a sub-folder, a backslash, an
    // absolute path, a drive letter, or a ".." in the middle. Each is refused as a JSON error
    // quoting its key.
    const std::vector<Panne> pannes = {
        {"parent folder", [](nlohmann::json& d) { d["tileImage"] = "../tiles.png"; }, "json", {"\"tileImage\"", "../tiles.png"}},
        {"a sub-folder", [](nlohmann::json& d) { d["tilebackImage"] = "images/tiles2.png"; }, "json", {"\"tilebackImage\""}},
        {"a backslash", [](nlohmann::json& d) { d["player-walk"] = "..\\hero.png"; }, "json", {"\"player-walk\""}},
        {"an absolute path", [](nlohmann::json& d) { d["dust-land"] = "/tmp/hero.png"; }, "json", {"\"dust-land\""}},
        {"a plane picture", [](nlohmann::json& d) { d["niveau"]["decorImage"] = "../../level.png"; },
         "json", {"\"niveau.decorImage\""}},
        {"a table's picture", [](nlohmann::json& d) {
             d["bonusElement"] = {{{"image", "x/../still.png"}, {"count", 1}, {"duration", 1}, {"point", 1}, {"typeBonus", 2}}};
         }, "json", {"\"bonusElement[0].image\""}},
        {"a backdrop", [](nlohmann::json& d) {
             d["scrollings"] = {{{"image", "C:\\back.png"}, {"vitesse", 0.5}, {"posY", 0}, {"foreground", false}, {"continueY", false}}};
         }, "json", {"\"scrollings[0].image\""}},
    };
    verifier(pannes);
}

TEST_F(LevelErrors, MissingLevelNamesTheResourceAndLeavesNothingOfTheOldLevel) {
    doc["decorElement"] = {{{"image", "still.png"}, {"count", 1}, {"rowcount", 1}, {"duration", 1},
                            {"opacity", 1}, {"devant", false}, {"bloquer", false}}};
    doc["niveau"]["decor"] = "0:1:1";
    // A level with one decor is loaded first, so the test can see whether the failed load clears
    // it.
    charger();
    ASSERT_EQ(f->recDecor->childCount(), 1u);
    try {
        f->chargerNiveau("noSuchLevel");
        ADD_FAILURE();
    } catch (const eng::ResourceNotFound& e) {
        EXPECT_NE(std::string(e.what()).find("noSuchLevel"), std::string::npos);
    }
    // The old decor is gone even though the new file was never found, so the clear comes before
    // the lookup.
    EXPECT_EQ(f->recDecor->childCount(), 0u);
    EXPECT_TRUE(f->listeDecor.empty());
}

TEST_F(LevelErrors, ALoadStopsAtItsStepKeepingWhatWasBuilt) {
    doc["bonusElement"] = {{{"image", "still.png"}, {"count", 1}, {"duration", 1}, {"point", 1}, {"typeBonus", 2}}};
    doc["niveau"]["bonus"] = "0:1:1";
    // The load throws on the enemies of plane 1 after its bonus was built. The bonus stays, and
    // the specials, which come later, are never built: nothing is rolled back.
    doc["niveau"]["ennemis"] = "4:1:1";   // plane 1's enemies come after its bonuses
    ecrireNiveau("test", doc);
    EXPECT_THROW(f->chargerNiveau("test"), eng::OutOfRange);
    EXPECT_EQ(f->recBonus->childCount(), 1u);
    EXPECT_EQ(f->recSpeciaux->childCount(), 0u);
}

TEST_F(LevelErrors, NotJsonBuildsAnEmptyLevelSilently) {
    charger();
    // The cases are free text, a JSON array, and a truncated object. None throws or reports an
    // error, and each leaves an empty level.
    for (const char* texte : {"this is not json", "[1, 2, 3]", "{\"nom\": "}) {
        SCOPED_TRACE(texte);
        std::ofstream(resDir / "broken.json") << texte;
        EXPECT_NO_THROW(f->chargerNiveau("broken"));
        EXPECT_TRUE(erreurs.empty());
        EXPECT_TRUE(f->listeDecor.empty());
        EXPECT_EQ(f->recDecor->childCount(), 0u);
    }
}

TEST_F(LevelErrors, AFailedLaunchReturnsToTheMapOrTheMenuKeepingTheProgress) {
    struct Cas {
        const char* zone;
        TStage attendu;
    };
    // A known zone falls back to the map; an empty zone falls back to the menu.
    const Cas cas[] = {{"foret", TStage::map}, {"", TStage::menu}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.zone);
        // Each case expects exactly one reported error, so the list from the previous case is
        // emptied.
        erreurs.clear();
        doc = levelfix::niveauDeBase();
        ecrireNiveau("good", doc);
        // The broken level is the good one with a missing tileset and a bonus table added.
        doc["tileImage"] = "missing.png";
        doc["bonusElement"] = {{{"image", "still.png"}, {"count", 1}, {"duration", 1}, {"point", 1}, {"typeBonus", 2}}};
        ecrireNiveau("bad", doc);
        f->progress.niveau = c.zone;
        f->progress.nbBonus = 42;
        f->progress.nbVie = 2;
        f->progress.aSuperBottes = true;
        f->progress.nomNiveau = "good";
        f->afficherStage(TStage::jeu);
        ASSERT_TRUE(erreurs.empty());
        ASSERT_TRUE(f->tGameloop.enabled());
        // The failure is reported through erreurs, not thrown, and exactly one message is
        // expected.
        f->lancerNiveau("bad", -1, -1, 1);   // an exit leads into a broken level
        ASSERT_EQ(erreurs.size(), 1u);
        EXPECT_NE(erreurs[0].find("missing.png"), std::string::npos);
        EXPECT_EQ(f->activeStage, c.attendu);
        EXPECT_FALSE(f->tGameloop.enabled());
        EXPECT_FALSE(f->layZoneJeu->visible);
        // The game loop is off, the zone is hidden and the music is not playing. Lives, bonuses
        // and boots keep the values set before the launch, and no bonus of the broken level
        // remains.
        EXPECT_NE(f->MediaMusique.state(), eng::MediaState::Playing);
        EXPECT_EQ(f->progress.nbBonus, 42);
        EXPECT_EQ(f->progress.nbVie, 2);
        EXPECT_TRUE(f->progress.aSuperBottes);
        EXPECT_EQ(f->recBonus->childCount(), 0u);
    }
}
