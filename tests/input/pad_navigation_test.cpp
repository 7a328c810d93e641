// The gamepad's direction names and the focus tables of the menu, the map and the pause strip, with the
// moves each refuses.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "input/pad_navigation.h"

namespace {

// Each direction value has a name in normal play and one in bonus stages. Outside bonus stages the
// four diagonals fold onto a side: 45 and 135 become "droite", 225 and 315 become "gauche". In
// bonus stages they keep compound names. The value 65535 yields an empty name, which is a present
// value and not nullopt.
TEST(PadNavigation, DiagonalsAreSidesOutsideBonusStagesAndKeepTheirNamesInThem) {
    struct Cas { int valeur; const char* normal; const char* bonus; };
    const Cas cas[] = {{0, "haut", "haut"},           {45, "droite", "hautDroite"}, {90, "droite", "droite"},
                       {135, "droite", "basDroite"},  {180, "bas", "bas"},          {225, "gauche", "basGauche"},
                       {270, "gauche", "gauche"},     {315, "gauche", "hautGauche"}, {65535, "", ""}};
    for (const Cas& c : cas) {
        EXPECT_EQ(nomDirectionJoypad(c.valeur, false), std::optional<std::string>(c.normal)) << c.valeur;
        EXPECT_EQ(nomDirectionJoypad(c.valeur, true), std::optional<std::string>(c.bonus)) << c.valeur;
    }
    // Unlike 65535, the value 30 is off the eight directions and yields no name at all, so the two
    // cases must stay apart.
    EXPECT_EQ(nomDirectionJoypad(30, false), std::nullopt);   // no direction: the current name stays
    // Focus codes put the row in the tens and the column in the units, so "haut" moves one row
    // back (-10) and "droite" one column on (+1). Compound and empty names move nothing, so a
    // bonus-stage diagonal leaves the menu focus where it is.
    EXPECT_EQ(deplacementFocus("haut"), -10);
    EXPECT_EQ(deplacementFocus("droite"), 1);
    EXPECT_EQ(deplacementFocus("hautDroite"), 0);
    EXPECT_EQ(deplacementFocus(""), 0);
}

// Moves on the menu from Play: right stays on Play (11), down from there is High scores (21).
TEST(PadNavigation, MenuCodesPickTheirComponentPanelByPanel) {
    using P = PanneauMenu;
    struct Cas { P panneau; int code; const char* composant; };   // nullptr: refused
    // Each panel has its own table. On the main panel (aucun), 10 and 11 both land on Play while
    // 13 and 0 are refused. The credits panel accepts 49 but refuses 30 and 50, and the options
    // panel stops at 69.
    const Cas cas[] = {
        {P::aucun, 10, "btnPlay"},         {P::aucun, 11, "btnPlay"},        {P::aucun, 21, "btnHighScore"},
        {P::aucun, 22, "btnOptions"},      {P::aucun, 32, "btnQuitter"},     {P::aucun, 13, nullptr},
        {P::aucun, 0, nullptr},            {P::jouer, 11, "btnLoadGame"},    {P::jouer, 21, "btnQuitPlay"},
        {P::saisieNom, 11, "ePseudo"},     {P::saisieNom, 21, "btnValiderPseudo"}, {P::chargement, 20, "btnAnnuler"},
        {P::credits, 49, "btnOkCredits"},  {P::credits, 30, nullptr},        {P::credits, 50, nullptr},
        {P::highScores, 50, "btnOkHallOfFame"}, {P::options, 69, "btnOkOptions"}, {P::options, 70, nullptr},
    };
    for (const Cas& c : cas) {
        const auto composant = composantMenu(c.panneau, c.code);
        // A refused code must give nullopt and not an empty string, so the two branches compare
        // differently.
        if (c.composant) EXPECT_EQ(composant, std::optional<std::string>(c.composant)) << c.code;
        else EXPECT_EQ(composant, std::nullopt) << c.code;
    }
}

// focusCarte gets the wanted code, the code it comes from and a predicate that reports whether a
// map image is locked. It answers with the code and component to focus, or nullopt.
TEST(PadNavigation, TheMapRefusesLockedZonesAndHandsTheLockedCastleOnToTheJungle) {
    struct Cas {
        const char* nom;
        std::set<std::string> verrous;
        int code, codeAvant;
        int codeAttendu;            // -1: refused
        const char* composant;
    };
    // Every zone image but the forest's is locked here.
    const std::set<std::string> seuleLaForet = {"imgVillage", "imgJungle", "imgMontagnes", "imgDesert", "imgGrotte",
                                                "imgChateau"};
    // The castle (21) hands focus to the jungle (10) only when entered from the village (31) with
    // the jungle open. From 20, or with the jungle locked too, it is refused. From 22, code 12
    // lands on the mountains at 11. Codes past the right edge (23) or above the top row (1) are
    // refused.
    const Cas cas[] = {
        {"up from the forest, jungle locked", seuleLaForet, 10, 20, -1, ""},
        {"up from the forest, jungle open", {"imgChateau"}, 10, 20, 10, "imgJungle"},
        {"down from the forest: the way back", seuleLaForet, 30, 20, 30, "Image2"},
        {"the village, open", {"imgChateau"}, 31, 30, 31, "imgVillage"},
        {"up from the village into the locked castle", {"imgChateau"}, 21, 31, 10, "imgJungle"},
        {"the same with the jungle locked too", {"imgChateau", "imgJungle"}, 21, 31, -1, ""},
        {"the locked castle from elsewhere", {"imgChateau"}, 21, 20, -1, ""},
        {"the open castle", {}, 21, 20, 21, "imgChateau"},
        {"mountains from the right", {}, 12, 22, 11, "imgMontagnes"},
        {"mountains locked", {"imgMontagnes"}, 11, 10, -1, ""},
        {"past the right edge", {}, 23, 22, -1, ""},
        {"above the top row", {}, 1, 11, -1, ""},
    };
    for (const Cas& c : cas) {
        // The lambda reads the current case, so membership in its verrous set is what makes an
        // image locked.
        const auto focus = focusCarte(c.code, c.codeAvant, [&](const std::string& image) { return c.verrous.count(image) > 0; });
        if (c.codeAttendu < 0) {
            EXPECT_EQ(focus, std::nullopt) << c.nom;
            continue;
        }
        // ASSERT rather than EXPECT, so focus is never dereferenced when empty.
        ASSERT_TRUE(focus.has_value()) << c.nom;
        EXPECT_EQ(focus->code, c.codeAttendu) << c.nom;
        EXPECT_EQ(focus->composant, c.composant) << c.nom;
    }
}

// The pause strip only knows codes 10 to 13, and only sideways names move along it. Up and down
// give 0.
TEST(PadNavigation, ThePauseStripMovesSidewaysOnly) {
    EXPECT_EQ(composantPause(10), std::optional<std::string>("imgMusics"));
    EXPECT_EQ(composantPause(13), std::optional<std::string>("imgFPS"));
    EXPECT_EQ(composantPause(9), std::nullopt);
    EXPECT_EQ(composantPause(14), std::nullopt);
    EXPECT_EQ(deplacementPause("droite"), 1);
    EXPECT_EQ(deplacementPause("gauche"), -1);
    EXPECT_EQ(deplacementPause("bas"), 0);
    EXPECT_EQ(deplacementPause("haut"), 0);
}

}  // namespace
