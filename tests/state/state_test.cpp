// The plain state records: their JSON round trip by field name, missing keys keeping their values,
// a key of the wrong type refused, and --give reaching any progress or options field by its type.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "game/give.h"
#include "state/hero_state.h"
#include "state/level_info.h"
#include "state/progress.h"
#include "state/settings.h"

namespace {

// Non-default values of every kind (string, enum, int, float, bool, double) so a round trip that
// dropped or altered a field would no longer compare equal.
Progress progressionDeJeu() {
    Progress p;
    p.playerName = "Zed";
    p.difficulte = TDifficulte::difficile;
    p.nbVie = 4;
    p.nbEnergie = 12.5f;
    p.maxEnergie = 125;
    p.aEpee2 = true;
    p.aSNES = true;
    p.aSuperBonus = true;
    p.accesChateau = true;
    p.niveau = "grotte";
    p.tempsEcouleTotal = 0.0123;
    p.saveTime = 0.5;
    return p;
}

TEST(PlainState, RecordsRoundTripThroughJsonByFieldName) {
    const Progress progress = progressionDeJeu();
    // Converted through the record's JSON conversion, keyed by field name.
    const nlohmann::json j = progress;
    EXPECT_EQ(j.at("playerName"), "Zed");
    EXPECT_EQ(j.at("difficulte"), 2);   // the difficulty as its stored ordinal
    // Equality covers every field, so any field lost on the way back fails here.
    EXPECT_EQ(j.get<Progress>(), progress);

    Settings settings;
    settings.resolution = "full screen";
    settings.action = 'q';
    settings.btnPause = "7";
    EXPECT_EQ(nlohmann::json(settings).get<Settings>(), settings);

    HeroState hero;
    hero.direction = TDirection::gaucheFin;
    hero.sol.enMontee = true;
    hero.decorTouche = {"decor3", true, 96, true};
    EXPECT_EQ(nlohmann::json(hero).get<HeroState>(), hero);
    // A nested record is written as a nested object under its own field name.
    EXPECT_EQ(nlohmann::json(hero).at("sol").at("enMontee"), true);

    LevelInfo level;
    level.playerHitBox = {3, 4, 20, 30};
    level.speciaux2 = "1;2;3";
    EXPECT_EQ(nlohmann::json(level).get<LevelInfo>(), level);
}

TEST(PlainState, MissingKeysKeepTheirValuesAndWrongTypesAreRefused) {
    Progress progress = progressionDeJeu();
    // get_to fills the existing record: only nbVie is present, so every other field keeps its
    // earlier value.
    nlohmann::json::parse(R"({"nbVie": 1})").get_to(progress);
    EXPECT_EQ(progress.nbVie, 1);
    EXPECT_EQ(progress.playerName, "Zed");
    // A string where an integer is expected throws instead of leaving a default.
    EXPECT_THROW(nlohmann::json::parse(R"({"nbVie": "three"})").get_to(progress), nlohmann::json::type_error);
}

TEST(PlainState, GiveKnowsEveryFieldByItsType) {
    // Bare names reach progress or settings, and the "progress." and "settings." prefixes name the
    // record outright.
    const char* acceptes[] = {"nbVie=4", "progress.nbVie=4", "playerName=Zed Zorlin", "difficulte=2",
                              "aNes=true", "tempsEcouleTotal=0.25", "settings.nbVie=9", "settings.showFPS=1",
                              "settings.resolution=800x600", "useJoypad=1", "nomNiveauBonus=bonusnes"};
    for (const std::string don : acceptes) {
        // Split at the first '=' only, so the rest, spaces included, is the value.
        const size_t egal = don.find('=');
        EXPECT_NO_THROW(verifierDon(don.substr(0, egal), don.substr(egal + 1))) << don;
    }
    struct Refus { const char* cle; const char* valeur; const char* message; };
    // A fraction for an integer, a difficulty ordinal past 2, "yes" for a bool and unknown or
    // wrongly cased keys are each refused.
    const Refus refus[] = {
        {"nbVie", "x", "bad value \"x\" for nbVie"},
        {"nbVie", "4.5", "bad value"},
        {"difficulte", "3", "bad value"},
        {"aNes", "yes", "bad value"},
        {"settings.nope", "1", "unknown key \"settings.nope\""},
        {"SCALE", "3", "unknown key"},
    };
    for (const Refus& r : refus) {
        try {
            verifierDon(r.cle, r.valeur);
            // Reached only when no exception was thrown. Any exception other than invalid_argument
            // escapes the catch and fails the test.
            ADD_FAILURE() << "accepted " << r.cle << "=" << r.valeur;
        } catch (const std::invalid_argument& erreur) {
            EXPECT_NE(std::string(erreur.what()).find(r.message), std::string::npos) << erreur.what();
        }
    }
}

}  // namespace
