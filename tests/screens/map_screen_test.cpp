// The world map as the player meets it: padlocks and pulses from the progress a zone run leaves, clicks on
// open and padlocked zones, the way back to the menu, a zone whose level is missing, the map in the dump.
#include <filesystem>
#include <set>
#include <vector>
#include "engine/errors.h"
#include "game/state_dump.h"
#include "menu/menu_fixture.h"
#include "screens/TfMap.h"

namespace {

class MapScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The handler is installed before demarrer() so errors raised while starting are collected
        // too; TearDown removes it because the lambda holds `this`, which does not outlive the
        // test.
        eng::setErrorHandler([this](const std::string& message) { erreurs.push_back(message); });
        // The forest's first level is a small flat fixture level; every other zone's level is missing.
        const std::filesystem::path niveaux = tempDir / "niveaux";
        std::filesystem::create_directories(niveaux);
        // Copied under the name foretOuest, the level the forest click asks for in the saved-game
        // test, so the forest is the only zone whose level can be found.
        std::filesystem::copy_file(std::string(ZORLIN_FIXTURES) + "/replays/fx_plat.json", niveaux / "foretOuest.json");
        fenetre->resources.addSearchDir(niveaux.string());
        // Only foretOuest is supplied in either directory, so clicking any other open zone reports
        // a missing level.
        fenetre->resources.addSearchDir(std::string(ZORLIN_FIXTURES) + "/replays");
        demarrer();
    }
    void TearDown() override {
        eng::setErrorHandler(nullptr);
        MenuFixture::TearDown();
    }
    TfMap& carte() { return *fenetre->frmMap; }
    // Looks a zone up by its dump name; an unknown name throws instead of returning some other
    // zone, so a mistyped name fails the test loudly.
    ZoneAffichee& zone(const std::string& nom) {
        for (ZoneAffichee& z : carte().zones)
            if (z.zone->nom == nom) return z;
        throw std::invalid_argument(nom);
    }
    // The zones shown open, by dump name, checked against what the screen shows of each.
    std::set<std::string> zonesOuvertes() {
        std::set<std::string> ouvertes;
        for (ZoneAffichee& z : carte().zones) {
            SCOPED_TRACE(z.zone->nom);
            // Open means not locked; an open zone must pulse, and a zone with a padlock node must
            // rock exactly when it is locked, so the returned set agrees with what is drawn.
            const bool ouverte = !z.verrouillee();
            EXPECT_EQ(z.pulsation->running(), ouverte);
            // Zones with no padlock node are only checked for pulsing.
            if (z.cadenas) {
                EXPECT_EQ(z.oscillation->running(), !ouverte);
            }
            if (ouverte) ouvertes.insert(z.zone->nom);
        }
        return ouvertes;
    }
    // The forest has no access flag, so setting these six opens all seven zones, as the later
    // check for 7 relies on.
    void ouvrirTout() {
        Progress& p = fenetre->progress;
        p.accesVillage = p.accesJungle = p.accesMontagnes = p.accesDesert = p.accesGrotte = p.accesChateau = true;
    }
    std::vector<std::string> erreurs;
};

// Each case sets access flags, the zone just played and whether its console was caught, then ends
// a run onto the map and compares the open set.
TEST_F(MapScreenTest, AZoneRunsEndOpensWhatItsConsoleEarnsAndTheCastleLast) {
    struct Cas {
        const char* nom;
        std::vector<bool Progress::*> dejaOuvertes;
        const char* zoneJouee;
        bool console;
        std::set<std::string> ouvertes;
    };
    // In "the fifth zone opened" four zones are already open and the jungle's console adds
    // mountains, the fifth, which also opens the castle, so all seven. In "four zones only"
    // mountains is already open and no console is caught: forest plus four is five, and the castle
    // stays shut.
    const Cas cas[] = {
        {"a new game", {}, "", false, {"forest"}},
        {"the forest with its console", {}, "foret", true, {"forest", "village", "jungle"}},
        {"the forest through a sign", {}, "foret", false, {"forest"}},
        {"the fifth zone opened",
         {&Progress::accesVillage, &Progress::accesJungle, &Progress::accesGrotte, &Progress::accesDesert},
         "jungle", true, {"forest", "village", "jungle", "cave", "hills", "mountains", "castle"}},
        {"four zones only",
         {&Progress::accesVillage, &Progress::accesJungle, &Progress::accesGrotte, &Progress::accesMontagnes},
         "montagnes", false, {"forest", "village", "jungle", "cave", "mountains"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Progress is reset for each case so flags from the previous case do not leak in.
        fenetre->progress = Progress{};
        // Each pointer-to-member names one access flag to set on the fresh Progress.
        for (bool Progress::*acces : c.dejaOuvertes) fenetre->progress.*acces = true;
        fenetre->progress.niveau = c.zoneJouee;
        fenetre->progress.consoleAttrapee = c.console;
        // The level screen is made active so lancerNiveau is entered as it is at the end of a zone
        // run.
        fenetre->activeStage = TStage::jeu;
        fenetre->lancerNiveau("map", -1, -1, 1);   // no bonus stage named: the map follows at once
        // ASSERT stops the case here so the map checks below never run against another screen.
        ASSERT_EQ(fenetre->activeStage, TStage::map);
        EXPECT_TRUE(carte().visible);
        EXPECT_EQ(zonesOuvertes(), c.ouvertes);
    }
}

TEST_F(MapScreenTest, OpenZonesBreatheEvenlyAndPadlocksRockOutOfStep) {
    fenetre->afficherStage(TStage::map);
    // 160 ms of animation moves the open forest's scale away from 1 and turns the padlocks.
    avancer(160);
    const ZoneAffichee& foret = zone("forest");
    EXPECT_NE(foret.image->scale.x, 1.f);
    EXPECT_FLOAT_EQ(foret.image->scale.y, foret.image->scale.x);
    std::set<float> angles;
    for (const ZoneAffichee& z : carte().zones)
        if (z.cadenas) {
            EXPECT_FLOAT_EQ(z.image->scale.x, 1.f) << z.zone->nom;   // a padlocked zone keeps still
            angles.insert(z.cadenas->rotationAngle);
        }
    // Six padlocked zones with six distinct angles means no two rock in phase.
    EXPECT_EQ(angles.size(), 6u) << "two padlocks rock together";
    for (float angle : angles) EXPECT_TRUE(angle >= -15 && angle <= 15) << angle;
}

TEST_F(MapScreenTest, AClickOnAPadlockedZoneDoesNothing) {
    fenetre->afficherStage(TStage::map);
    // A sentinel level name: a click that started a run would overwrite it.
    fenetre->progress.nomNiveau = "avant";
    for (const char* nom : {"village", "jungle", "mountains", "hills", "cave", "castle"}) {
        SCOPED_TRACE(nom);
        cliquer(*zone(nom).image);
        EXPECT_EQ(fenetre->activeStage, TStage::map);
        EXPECT_EQ(fenetre->progress.nomNiveau, "avant");
        EXPECT_FALSE(fenetre->progress.oneLife);
    }
    EXPECT_TRUE(erreurs.empty());
}

TEST_F(MapScreenTest, EachOpenZoneNamesItsRunAndAMissingLevelLeadsBackToTheMap) {
    struct Attendu {
        const char* nom;
        const char* niveau;
        const char* bonus;
        const char* cle;
    };
    // Fields per zone: dump name, level started, bonus level and the key stored in
    // progress.niveau.
    const Attendu attendus[] = {
        {"village", "village", "bonusms", "village"},        {"jungle", "jungle", "bonuspc", "jungle"},
        {"mountains", "montagne", "bonussupergraphx", "montagnes"}, {"hills", "hills1", "bonussnes", "desert"},
        {"cave", "grotte4", "bonusmd", "grotte"},            {"castle", "chateau1", "bonusneogeo", "chateau"},
    };
    ouvrirTout();
    fenetre->afficherStage(TStage::map);
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.nom);
        // Cleared for each zone so the count of one error belongs to this click alone.
        erreurs.clear();
        // Reset first so the check below shows that this click set oneLife.
        fenetre->progress.oneLife = false;
        cliquer(*zone(a.nom).image);
        EXPECT_EQ(fenetre->progress.nomNiveau, a.niveau);
        EXPECT_EQ(fenetre->progress.nomNiveauBonus, a.bonus);
        EXPECT_EQ(fenetre->progress.niveau, a.cle);
        EXPECT_TRUE(fenetre->progress.oneLife);
        // None of these levels is among the test's files: the player is told which, and is back on the map.
        ASSERT_EQ(erreurs.size(), 1u);
        EXPECT_NE(erreurs[0].find(a.niveau), std::string::npos) << erreurs[0];
        EXPECT_EQ(fenetre->activeStage, TStage::map);
        EXPECT_TRUE(carte().visible);
        EXPECT_FALSE(fenetre->layZoneJeu->visible);
        EXPECT_FALSE(fenetre->tGameloop.enabled());
        // The failed launch leaves every access flag as it was: all seven zones still open.
        EXPECT_EQ(zonesOuvertes().size(), 7u);
    }
}

TEST_F(MapScreenTest, ASavedGameLoadedOntoTheMapEntersTheForestAfresh) {
    fenetre->progress.accesVillage = fenetre->progress.accesJungle = true;
    fenetre->progress.difficulte = TDifficulte::difficile;
    fenetre->sauvegarderPartie("ANNA");
    fenetre->progress = Progress{};
    // chargerPartie returns no message on success and shows the map.
    ASSERT_EQ(fenetre->chargerPartie("ANNA"), std::nullopt);
    ASSERT_EQ(fenetre->activeStage, TStage::map);
    EXPECT_EQ(zonesOuvertes(), (std::set<std::string>{"forest", "village", "jungle"}));
    // What a previous run left behind: its time, its own last level's time and its carried countdown.
    Progress& p = fenetre->progress;
    // Non-zero values so the zeros checked after the click show that entering the forest resets
    // them.
    p.tempsEcouleTotal = 0.02;
    p.tempsEcoule = 0.01;
    p.saveTime = 0.003;
    cliquer(*zone("forest").image);
    EXPECT_TRUE(erreurs.empty()) << erreurs.front();
    EXPECT_EQ(fenetre->activeStage, TStage::jeu);
    EXPECT_EQ(p.nomNiveau, "foretOuest");
    EXPECT_EQ(p.niveau, "foret");
    EXPECT_TRUE(p.oneLife);
    EXPECT_EQ(p.tempsEcouleTotal, 0);
    EXPECT_EQ(p.saveTime, 0);
    EXPECT_DOUBLE_EQ(p.maxTime, p.MaxTimeDifficult);   // the level's own limit, not the old countdown
    EXPECT_TRUE(fenetre->layZoneJeu->visible);
    EXPECT_FALSE(carte().visible);
    // The map's zoom and menu-button animations must be stopped once the level is shown.
    EXPECT_FALSE(carte().aniZoom->running());
    EXPECT_FALSE(carte().aniBtnMenu->running());
    EXPECT_TRUE(fenetre->tGameloop.enabled());
}

TEST_F(MapScreenTest, ThePointerLightsWhatItIsOver) {
    fenetre->afficherStage(TStage::map);
    // Moves the pointer to the node's centre without pressing, then lets one frame run.
    const auto survoler = [&](eng::Node& node) {
        const eng::PointF centre = node.localToAbsolute({node.width / 2, node.height / 2});
        engine->queueMouse({eng::MouseEvent::Move, centre.x, centre.y});
        avancer(16);
    };
    survoler(*zone("forest").image);
    EXPECT_TRUE(zone("forest").survol->enabled);
    survoler(*zone("castle").image);   // a padlocked zone lights too, though it refuses clicks
    EXPECT_FALSE(zone("forest").survol->enabled);
    EXPECT_TRUE(zone("castle").survol->enabled);
    // Image2 is the back button, as the next test shows; hovering it moves the light off the zones
    // onto its glow.
    survoler(*carte().Image2);
    EXPECT_FALSE(zone("castle").survol->enabled);
    EXPECT_TRUE(carte().Image2->firstChildOfType<eng::GlowEffect>()->enabled);
}

TEST_F(MapScreenTest, TheBackButtonLeadsToTheMenu) {
    fenetre->afficherStage(TStage::map);
    cliquer(*carte().Image2);
    EXPECT_EQ(fenetre->activeStage, TStage::menu);
    EXPECT_FALSE(carte().visible);
    EXPECT_TRUE(fenetre->frmGameMenu->visible);
}

TEST_F(MapScreenTest, TheZonesFollowTheWindowAndTheDumpShowsThem) {
    fenetre->afficherStage(TStage::map);
    engine->onResize(1100, 600);
    // The dump is taken after the resize, so its frames are in the 1100 x 600 window.
    const EtatJson etat = etatPartie(*fenetre)["map"];
    ASSERT_EQ(etat["zones"].size(), 7u);
    // Zones are dumped in map order: the forest first, the castle seventh.
    const EtatJson& foret = etat["zones"][0];
    EXPECT_EQ(foret["name"], "forest");
    EXPECT_EQ(foret["padlock"], false);
    EXPECT_EQ(foret["pulsing"], true);
    // Each axis scales by its own ratio: 100.83 × 1920/1100 ≈ 176 and 226.67 × 1080/600 ≈ 408, so
    // the forest's frame is 176, 408, 297 x 289 on the 1920 x 1080 reference.
    EXPECT_NEAR(foret["frame"]["x"].get<double>(), 100.83, 0.005);
    EXPECT_NEAR(foret["frame"]["y"].get<double>(), 226.67, 0.005);
    EXPECT_NEAR(foret["frame"]["w"].get<double>(), 170.16, 0.005);
    EXPECT_NEAR(foret["frame"]["h"].get<double>(), 160.56, 0.005);
    const EtatJson& chateau = etat["zones"][6];
    EXPECT_EQ(chateau["name"], "castle");
    EXPECT_EQ(chateau["padlock"], true);
    EXPECT_EQ(chateau["pulsing"], false);
    // The padlock keeps its size on the painting: 129 x 113 on the 1920 x 1080 reference.
    EXPECT_NEAR(zone("castle").cadenas->width, 73.91, 0.005);
    // 113 × 600/1080 ≈ 62.78.
    EXPECT_NEAR(zone("castle").cadenas->height, 62.78, 0.005);
    EXPECT_EQ(etat["composantActif"], fenetre->composantActif);
    EXPECT_EQ(etat["highlight"]["on"], false);
}

}  // namespace
