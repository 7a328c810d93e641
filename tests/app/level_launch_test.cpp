// Launching by name: "map" ends the zone run and leads to the zone's bonus stage only when the console was
// caught within the time limit; level exits split their destination into level, column, row and plane.
#include <vector>
#include "app_fixture.h"
#include "engine/errors.h"

namespace {

// A launch attempt shows up as an error naming the level when it fails to load; the fixture
// collects every reported error so tests can tell which level was tried.
class LevelLaunchTest : public AppFixture {
protected:
    // The handler is installed before demarrer so startup reports are caught too; showing the game
    // stage with an empty nomNiveau reports a failed load, and the list is cleared so each test
    // starts empty.
    void SetUp() override {
        AppFixture::SetUp();
        eng::setErrorHandler([this](const std::string& message) { erreurs.push_back(message); });
        demarrer();
        fenetre->afficherStage(TStage::jeu);   // nomNiveau is empty: the failed load is reported
        erreurs.clear();
        fenetre->activeStage = TStage::jeu;
    }
    void TearDown() override {
        // The handler captures this, so it is removed before the fixture is torn down.
        eng::setErrorHandler(nullptr);
        AppFixture::TearDown();
    }
    bool aTenteLeNiveau(const std::string& nom) const {
        // A substring match: any message containing the name counts, so "bonusnes" matches
        // whatever wording the error uses.
        for (const std::string& e : erreurs)
            if (e.find(nom) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> erreurs;
};

TEST_F(LevelLaunchTest, MapEndsTheRunThroughTheBonusStageOnlyWithTheConsoleInTime) {
    struct Cas {
        const char* destination;
        bool console;
        bool tempsEcoule;
        const char* bonus;
        bool bonusLance;
    };
    const Cas cas[] = {
        {"map", true, false, "bonusnes", true},
        {"MAP", true, false, "bonusms", true},     // any letter case
        {"map", false, false, "bonusnes", false},  // no console
        {"map", true, true, "bonusnes", false},    // the time limit ran out
        {"Map", true, false, "", false},           // no bonus stage named
    };
    // Each case restarts from the game stage with the loop running and the boss music playing;
    // launching "map" must stop both whatever the outcome.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.destination) + (c.tempsEcoule ? " late " : " in time ") + c.bonus);
        erreurs.clear();
        fenetre->activeStage = TStage::jeu;
        fenetre->progress.consoleAttrapee = c.console;
        fenetre->chronoExpire = c.tempsEcoule;
        fenetre->progress.nomNiveauBonus = c.bonus;
        fenetre->tGameloop.setEnabled(true);
        fenetre->MediaMusiqueBoss.play();
        fenetre->lancerNiveau(c.destination, 3, 4, 2);
        EXPECT_FALSE(fenetre->tGameloop.enabled());
        EXPECT_NE(fenetre->MediaMusiqueBoss.state(), eng::MediaState::Playing);
        // A launched bonus stage is seen through its failed load; otherwise no error may be
        // reported and the map must be the active stage.
        if (c.bonusLance) {
            EXPECT_TRUE(aTenteLeNiveau(c.bonus)) << "the bonus stage was not launched";
        } else {
            EXPECT_TRUE(erreurs.empty());
            EXPECT_EQ(fenetre->activeStage, TStage::map);
        }
    }
}

TEST_F(LevelLaunchTest, WithoutABonusStageNameTheMapFollows) {
    fenetre->progress.consoleAttrapee = true;
    fenetre->lblChrono->text = "00:40";
    fenetre->progress.nomNiveauBonus.clear();
    // With the console caught but no bonus stage named, the map follows directly and nothing is
    // reported.
    fenetre->lancerNiveau("map", -1, -1, 1);
    EXPECT_EQ(fenetre->activeStage, TStage::map);
    EXPECT_TRUE(erreurs.empty());
}

TEST_F(LevelLaunchTest, EveryLaunchAddsTheLevelTimeToTheZoneTotal) {
    // Times are in days: 0.25 + 0.125 = 0.375, fractions exact in binary, so EXPECT_DOUBLE_EQ
    // holds.
    fenetre->progress.tempsEcouleTotal = 0.25;
    fenetre->progress.tempsEcoule = 0.125;
    fenetre->lancerNiveau("map", -1, -1, 1);
    EXPECT_DOUBLE_EQ(fenetre->progress.tempsEcouleTotal, 0.375);
}

TEST_F(LevelLaunchTest, AMissingLevelIsReportedByName) {
    fenetre->lancerNiveau("nulle-part", -1, -1, 1);
    EXPECT_TRUE(aTenteLeNiveau("nulle-part"));
}

TEST_F(LevelLaunchTest, ExitToTheMapEndsTheTransitionAtOnce) {
    fenetre->PixelateEffect->enabled = true;
    fenetre->recWaiting->visible = true;
    fenetre->destinationBulle = "map";
    fenetre->progress.consoleAttrapee = false;
    // With "map" and no console, the pixel effect and waiting rectangle go off at once and
    // aniPixel2 never starts.
    fenetre->aniPixelFinish();
    EXPECT_FALSE(fenetre->PixelateEffect->enabled);
    EXPECT_FALSE(fenetre->recWaiting->visible);
    EXPECT_FALSE(fenetre->aniPixel2->running());
    EXPECT_EQ(fenetre->activeStage, TStage::map);
}

TEST_F(LevelLaunchTest, ExitToALevelClearsThePixelsAfterTheNextLevelStarts) {
    fenetre->PixelateEffect->enabled = true;
    fenetre->recWaiting->visible = true;
    // A destination is level;column;row;plane; only the level part is checked here.
    fenetre->destinationBulle = "village;x;7;z";
    fenetre->aniPixelFinish();
    EXPECT_TRUE(aTenteLeNiveau("village"));
    EXPECT_TRUE(fenetre->aniPixel2->running());
    EXPECT_TRUE(fenetre->PixelateEffect->enabled);
    // 1600 ms covers the 500 ms delay and the 1000 ms return to 600 blocks, with 100 ms to spare.
    avancer(1600);   // 0.5 s delay, then 1.0 s back to full resolution
    EXPECT_FALSE(fenetre->aniPixel2->running());
    EXPECT_FLOAT_EQ(fenetre->PixelateEffect->blockCount, 600);
    EXPECT_FALSE(fenetre->PixelateEffect->enabled);
    EXPECT_FALSE(fenetre->recWaiting->visible);
}

TEST_F(LevelLaunchTest, ABrokenDestinationIsReportedAndItsLevelEnteredAtItsStart) {
    // Two fields instead of four: the whole destination is quoted in the first error, and its
    // level is still tried from its start.
    fenetre->destinationBulle = "grotte4;3";
    fenetre->aniPixelFinish();
    ASSERT_GE(erreurs.size(), 1u);
    EXPECT_NE(erreurs.front().find("grotte4;3"), std::string::npos);
    EXPECT_TRUE(aTenteLeNiveau("grotte4"));
}

}  // namespace
