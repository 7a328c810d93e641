// The tutorial as a new game shows it: one step every 2000 ms with its caption, lit and pressed buttons and the
// hero's moves, the last caption at 24 s; its button skips to the story at any step; gamepad button names.
#include <array>
#include <map>
#include "screens_fixture.h"

namespace {

using TutorialTest = ScreensFixture;
using B = BoutonTactile;

struct EtapeAttendue {
    TAction action;
    const char* legende;           // "" when the step has none
    std::map<B, int> pressions;    // the presses each button gets during the step
};

const std::array<EtapeAttendue, 12> ETAPES = {{
    {TAction::idle, "", {}},
    {TAction::left, "Move left", {{B::gauche, 1}}},
    {TAction::right, "Move right", {{B::droite, 1}}},
    {TAction::up, "See background", {{B::haut, 1}}},
    {TAction::down, "Crouch", {{B::bas, 1}}},
    {TAction::jump, "Jump", {{B::saut, 1}}},
    {TAction::action, "Performs the action mentioned on the panel", {{B::action, 1}}},
    {TAction::attack, "Attack when you have a sword", {{B::action, 1}}},
    {TAction::back, "Go on the back", {{B::saut, 1}, {B::haut, 1}}},
    {TAction::front, "Go on the front", {{B::saut, 1}, {B::haut, 1}}},
    {TAction::runLeft, "Run when you have a super boots", {{B::gauche, 2}}},
    {TAction::runRight, "Run when you have a super boots", {{B::droite, 2}}},
}};

constexpr std::array<B, 6> BOUTONS = {B::gauche, B::haut, B::bas, B::droite, B::saut, B::action};

// Presses seen on one button's picture: each start of a shrink from its width at rest.
struct Compteur {
    float precedente = -1;
    bool descend = false;
    int pressions = 0;
    void observer(float largeur) {
        const bool baisse = precedente >= 0 && largeur < precedente;
        if (baisse && !descend) ++pressions;
        descend = baisse;
        precedente = largeur;
    }
};

TEST_F(TutorialTest, OneStepEvery2000MsWithItsCaptionPressesAndTheLastCaptionAt24s) {
    surLeTutoriel();
    for (const EtapeAttendue& etape : ETAPES) {
        SCOPED_TRACE(static_cast<int>(etape.action));
        EXPECT_EQ(tutoriel().action, etape.action);
        EXPECT_EQ(tutoriel().lblMessage->visible, *etape.legende != '\0');
        if (*etape.legende) {
            EXPECT_EQ(tutoriel().lblMessage->text, etape.legende);
        }
        EXPECT_EQ(tutoriel().lblPlay->text, "Skip how to play");
        EXPECT_EQ(tutoriel().recInfoSpecial->visible, etape.action == TAction::action);
        std::map<B, Compteur> compteurs;
        for (B bouton : BOUTONS) compteurs[bouton].observer(tutoriel().imageBouton(bouton)->width);
        for (int t = 0; t < 1984; t += 16) {
            avancer(16);
            for (B bouton : BOUTONS) compteurs[bouton].observer(tutoriel().imageBouton(bouton)->width);
        }
        for (B bouton : BOUTONS) {
            const auto attendu = etape.pressions.find(bouton);
            EXPECT_EQ(compteurs[bouton].pressions, attendu == etape.pressions.end() ? 0 : attendu->second)
                << "button " << static_cast<int>(bouton);
        }
        const int lumieres = static_cast<int>(tutoriel().surbrillance[0]->visible) +
                             static_cast<int>(tutoriel().surbrillance[1]->visible);
        EXPECT_EQ(lumieres, static_cast<int>(etape.pressions.size()));
        avancer(16);   // the next tick
    }
    EXPECT_TRUE(tutoriel().termine);
    EXPECT_EQ(tutoriel().lblMessage->text, "You are ready to play !");
    EXPECT_TRUE(tutoriel().lblMessage->visible);
    EXPECT_EQ(tutoriel().lblPlay->text, "Start");
    EXPECT_FALSE(tutoriel().tChangementAction.enabled());
    EXPECT_EQ(fenetre->activeStage, TStage::howToPlay);   // the player goes on when ready
    avancer(10000);
    EXPECT_EQ(tutoriel().lblMessage->text, "You are ready to play !");
    cliquer(*tutoriel().btnPlay.cadre);
    EXPECT_EQ(fenetre->activeStage, TStage::history);
}

TEST_F(TutorialTest, TheHeroWalksRunsAndJumpsToTheRightPlaces) {
    surLeTutoriel();
    const std::int64_t debut = clock.nowMs();
    // To `ms` into `action`'s step.
    const auto aller = [&](TAction action, int ms) {
        avancer(static_cast<int>(debut + static_cast<int>(action) * 2000 + ms - clock.nowMs()));
    };
    const eng::Image& heros = *tutoriel().imgJoueur;
    const float x0 = heros.position.x, y0 = heros.position.y;
    EXPECT_FLOAT_EQ(x0 + heros.width / 2, tutoriel().layHowToPlay->width / 2);
    aller(TAction::left, 1000);
    EXPECT_NEAR(heros.position.x, x0 - 110, 3);
    aller(TAction::left, 1984);   // a walk takes the whole step
    EXPECT_NEAR(heros.position.x, x0 - 220, 3);
    aller(TAction::right, 1984);
    EXPECT_NEAR(heros.position.x, x0, 3);
    aller(TAction::up, 16);
    const float xArret = heros.position.x;
    aller(TAction::up, 1000);
    EXPECT_FLOAT_EQ(heros.position.x, xArret);   // the walk stops with the up step
    struct Saut {
        TAction action;
        float depart, atterrissage;
    };
    for (const Saut saut : {Saut{TAction::jump, y0, y0}, Saut{TAction::back, y0, y0 - 32},
                            Saut{TAction::front, y0 - 32, y0}}) {
        SCOPED_TRACE(static_cast<int>(saut.action));
        aller(saut.action, 960);   // the top of the jump
        EXPECT_NEAR(heros.position.y, saut.depart - 128, 2);
        aller(saut.action, 1984);
        EXPECT_FLOAT_EQ(heros.position.y, saut.atterrissage);
    }
    aller(TAction::runLeft, 1100);   // a run takes half the step
    EXPECT_FLOAT_EQ(heros.position.x, xArret - 220);
    aller(TAction::runRight, 1100);
    EXPECT_FLOAT_EQ(heros.position.x, xArret);
}

TEST_F(TutorialTest, SkippingAtAnyStepShowsTheStoryAtOnce) {
    surLeTutoriel();
    for (const int instantMs : {0, 500, 7000, 15000, 22500, 25000}) {
        SCOPED_TRACE(instantMs);
        fenetre->afficherStage(TStage::howToPlay);
        avancer(instantMs);
        cliquer(*tutoriel().btnPlay.cadre);
        EXPECT_EQ(fenetre->activeStage, TStage::history);
        EXPECT_TRUE(histoire().visible);
        EXPECT_FALSE(tutoriel().visible);
        EXPECT_FALSE(tutoriel().tChangementAction.enabled());
        const TAction figee = tutoriel().action;
        avancer(4000);
        EXPECT_EQ(tutoriel().action, figee);   // the steps stop with the screen
        EXPECT_EQ(fenetre->activeStage, TStage::history);
    }
}

TEST_F(TutorialTest, WithTheGamepadTheButtonsShowTheConfiguredButtonNames) {
    struct Cas {
        bool manette;
        const char *saut, *action, *nomB, *nomA;
    };
    for (const Cas cas : {Cas{false, "2", "3", "B", "A"}, Cas{true, "0", "2", "A", "X"},
                          Cas{true, "12", "10", "R2", "Home"},
                          // No button number in the options: the game's own buttons, jump A and action X.
                          Cas{true, "", "13", "A", "X"}}) {
        SCOPED_TRACE(std::string(cas.saut) + "/" + cas.action);
        surLeMenu();
        fenetre->settings.useJoypad = cas.manette;
        fenetre->settings.btnJump = cas.saut;
        fenetre->settings.btnAction = cas.action;
        fenetre->saveConfig();
        fenetre->afficherStage(TStage::menu);   // the menu reads the options back
        ASSERT_FALSE(fenetre->nouvellePartie("ANN").has_value());
        EXPECT_EQ(tutoriel().lblBoutonB->text, cas.nomB);
        EXPECT_EQ(tutoriel().lblBoutonA->text, cas.nomA);
        EXPECT_EQ(tutoriel().glowEffectJoypad->enabled, cas.manette);
        cliquer(*tutoriel().btnPlay.cadre);
        EXPECT_EQ(histoire().glowEffectJoypad->enabled, cas.manette);
        EXPECT_FALSE(tutoriel().glowEffectJoypad->enabled);
    }
}

}  // namespace
