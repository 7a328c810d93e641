// The main menu frame: the moving background, the title sequence, the runner, the five buttons and the
// panels they open (play, name entry, load list, credits, high scores, options). The options shown are the
// main window's settings; the buttons that change the whole game are wired to the main window.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/media.h"
#include "engine/random.h"
#include "screens/menu_decoration.h"
#include "screens/menu_widgets.h"
#include "state/settings.h"

// One row of the high-score panel.
struct LigneHallOfFame {
    eng::Image* medaille = nullptr;
    eng::Label *lblNom = nullptr, *lblScore = nullptr, *lblDifficulte = nullptr, *lblDate = nullptr;
};

class TGameMenu : public eng::Layout {
public:
    explicit TGameMenu(Settings& options);

    Settings& options;          // the options as the panel holds them: the main window's settings
    float nbOpacity = 0.4f;     // the opacity box's value
    bool joypadChoisi() const { return options.useJoypad; }

    eng::MediaPlayer mpMusique;    // "Drumming-Sticks"
    eng::MediaPlayer mpClic;       // "click1"
    eng::MediaPlayer mpSonCheat;   // "powerUp7"

    // ---- background, title and runner ----
    TFondMenu* recFond = nullptr;
    eng::FloatAnimation* aniFond = nullptr;            // the gradient's colours, 5 s back and forth
    TDecorationBoules* Viewport3D1 = nullptr;
    eng::FloatAnimation *aniMenu1 = nullptr, *aniMenu2 = nullptr;   // the decoration's turns about X and Z
    std::array<eng::FloatAnimation*, 9> FloatAnimation{};            // each ball's own spin
    eng::Image* imgTitre = nullptr;
    eng::RippleEffect* rippleTitre = nullptr;
    eng::FloatAnimation *aniTransparenceTitre = nullptr, *aniRemonteeTitre = nullptr, *aniRotationTitre = nullptr;
    eng::FloatAnimation* aniRippleTitre = nullptr;     // the title's ripple; keeps the menu music going
    eng::Layout* layBas = nullptr;
    eng::Image* joueur = nullptr;
    eng::BitmapListAnimation* aniSpriteJoueur = nullptr;
    eng::FloatAnimation* aniDeplacementJoueur = nullptr;
    eng::Label* Label13 = nullptr;
    eng::BitmapPtr imageMarche, imageRepos;            // the runner's "walk" and "idle" sheets

    // ---- the five buttons ----
    eng::Layout* layMenu = nullptr;
    eng::FloatAnimation* aniApparitionMenu = nullptr;
    menu::Bouton btnPlay, btnCredit, btnHighScore, btnOptions, btnQuitter;
    eng::GlowEffect* glowEffectJoypad = nullptr;

    // ---- play panel, name entry and load list ----
    menu::Panneau layPlay;
    menu::Bouton btnNewGame, btnLoadGame, btnQuitPlay;
    eng::Rectangle* layPseudo = nullptr;
    menu::BoiteSaisie ePseudo;
    eng::Label* lblRaisonPseudo = nullptr;             // why a name was refused, under the box
    menu::Bouton btnValiderPseudo, btnCancelPseudo;
    std::string textePseudo;                           // the name as typed
    eng::Rectangle* layLoad = nullptr;
    eng::Layout* lbSaveStates = nullptr;
    std::vector<std::string> sauvegardes;              // the load list's entries
    int sauvegardeChoisie = -1;                        // the selected entry, -1 for none
    eng::Label* lblInfo = nullptr;
    eng::Label* lblErreurChargement = nullptr;
    menu::Bouton btnCharger, btnAnnuler;

    // ---- credits, high scores, options ----
    menu::Panneau layCredits, layHallOfFame, layOptions;
    std::vector<eng::Label*> liensCredits;
    std::vector<std::string> adressesCredits;         // the page each credit label opens
    std::function<void(const std::string&)> ouvrirUrl; // the platform's URL opener (tests watch it)
    menu::Bouton btnOkCredits, btnOkHallOfFame, btnOkOptions;
    std::array<LigneHallOfFame, 7> lignesHallOfFame;
    menu::LigneOption layDifficulte, layVie, layMusic, laySound, layFull, layFPS, layOpacity, cbTypeControl;
    eng::Layout* grpRedefine = nullptr;
    std::array<menu::LigneOption, 6> cbTouches;       // Up, Down, Left, Right, Action, Jump
    int toucheEnAttente = -1;                          // the key row waiting for a key press, -1 for none
    menu::Bouton btnJoypadTouches;
    eng::Rectangle* layConfigureJoypad = nullptr;      // the button set-up's panel over the options
    eng::Label* lblConfigureJoypad = nullptr;
    void afficherConfigJoypad(const std::string& texte);   // shows the panel with the step's text
    std::string libelleResolution;                     // the resolution value as shown ("Full screen", "800x600")

    // Sets the menu up on every entry to the menu stage: title sequence, runner, decoration, music.
    void initialiser(eng::Random& hasard);
    void jouerClic();                                  // the click, when the options' sounds are on

    // ---- the options panel (rules of its arrows and rows) ----
    void majDifficulteLibelle();
    void majLibellesOptions();                         // every value label from the options
    void changerDifficulte(int sens);
    void changerVies(int sens);
    void changerResolution(int sens);
    void changerTouche(int ligne, int sens);
    bool toucheChoisie(int codeTouche);                // a key pressed while a key row listens; true when taken
    int* champTouche(int ligne);

    // ---- panels ----
    bool panneauOuvert() const;
    void fermerPanneaux();
    void montrerSaisieNom();
    void taperNom(const std::string& texte);          // typed characters (upper case), at most 32
    void effacerDernierCaractere();
    void refuserNom(const std::string& raison);       // the red glow and the reason under the box
    void montrerListeSauvegardes(std::vector<std::string> noms);
    void choisirSauvegarde(int index);
    std::function<void(int)> onSauvegardeChoisie;      // the main window fills the information label

    // ---- runner and title sequence steps ----
    void aniTransparenceTitreProcess();
    void aniTransparenceTitreFinish();
    void aniRemonteeTitreFinish();
    void aniRippleTitreProcess();
    void aniDeplacementJoueurFinish();

private:
    void construireFond();
    void construireMenu();
    void construirePanneauJouer();
    void construireSaisieNom();
    void construireChargement();
    void construireCredits();
    void construireHallOfFame();
    void construireOptions();
    void construireTouches(eng::Node& groupe);
    void construireConfigJoypad(eng::Node& options);
};
