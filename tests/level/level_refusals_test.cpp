// Level names that are paths are refused before anything is read (sizes and picture names are among the level
// errors); any other failure while building a level is reported like a level error.
#include <new>
#include <stdexcept>
#include "level/level_failure.h"
#include "level_fixture.h"

class LevelRefusals : public LevelFixture {};

// Level names come from the exits of level files and from the command line: a path never reaches the disk.
TEST_F(LevelRefusals, LevelNamesThatArePathsAreRefused) {
    ecrireNiveau("test", doc);
    std::filesystem::create_directories(resDir / "sub");
    std::ofstream(resDir / "sub" / "inner.json") << doc.dump();
    const std::string absolu = (resDir / "test").string();
    for (const std::string& nom : {std::string("../res/test"), std::string("sub/inner"), std::string("sub\\inner"),
                                   std::string(".."), absolu}) {
        SCOPED_TRACE(nom);
        try {
            f->chargerNiveau(nom);
            ADD_FAILURE() << "the name was followed as a path";
        } catch (const eng::GameError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + nom + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("path"), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(f->chargerNiveau("TEST"));   // a plain name still finds its level, case ignored
}

TEST_F(LevelRefusals, AnyFailureWhileBuildingIsReportedAsALevelErrorAndLeavesTheLevel) {
    struct Cas {
        const char* quoi;
        std::function<void()> echouer;
        const char* mot;
    };
    const Cas cas[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, "memory"},
        {"a library's own error", [] { throw std::length_error("vector::reserve"); }, "vector::reserve"},
        {"a level error", [] { throw eng::JsonError("Level \"test\": key \"x\" is missing"); }, "\"x\""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        erreurs.clear();
        ecrireNiveau("test", doc);
        f->progress.niveau = "foret";
        f->progress.nomNiveau = "test";
        f->afficherStage(TStage::jeu);
        ASSERT_TRUE(erreurs.empty());
        bool construit = true;
        EXPECT_NO_THROW(construit = construireNiveau(*f, "test", c.echouer));
        EXPECT_FALSE(construit);
        ASSERT_EQ(erreurs.size(), 1u);
        EXPECT_NE(erreurs[0].find("test"), std::string::npos) << erreurs[0];
        EXPECT_NE(erreurs[0].find(c.mot), std::string::npos) << erreurs[0];
        EXPECT_EQ(f->activeStage, TStage::map);
        EXPECT_FALSE(f->tGameloop.enabled());
        EXPECT_FALSE(f->layZoneJeu->visible);
    }
}
