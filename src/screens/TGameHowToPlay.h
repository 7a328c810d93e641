// The tutorial screen: the hero acts out one control every 2000 ms while the matching touch button lights up
// and is pressed and a caption names it; its Play button skips to the story (the main window wires it).
#pragma once
#include <array>
#include <functional>
#include <string>
#include "engine/animation.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/engine.h"
#include "engine/media.h"
#include "screens/menu_widgets.h"

// The tutorial's steps, shown in this order.
enum class TAction { idle, left, right, up, down, jump, action, attack, back, front, runLeft, runRight };

// The touch controls the steps light up and press.
enum class BoutonTactile { aucun, gauche, haut, bas, droite, saut, action };

class TGameHowToPlay : public eng::Layout {
public:
    explicit TGameHowToPlay(eng::Engine& engine);

    static constexpr float DEPLACEMENT = 220;   // a walk or a run across the ground
    static constexpr float HAUTEUR_SAUT = 128;
    static constexpr float DECALAGE_PLAN = 32;  // a jump to the back plane lands higher, to the front lower

    TAction action = TAction::idle;
    bool termine = false;         // the last step has been shown
    bool musiques = true;
    bool sons = true;
    eng::BitmapPtr playerIdle;    // the sheet the hero plays
    // Finds a picture by name (the main window's resources); an empty picture when it is missing.
    std::function<eng::BitmapPtr(const std::string&)> chargerImage;

    eng::MediaPlayer mpMusique;   // "Drumming-Sticks"
    eng::Layout* Layout5 = nullptr;               // the content, 800 x 500 by design
    eng::Image* imgTitre = nullptr;
    eng::Layout* layHowToPlay = nullptr;          // the stage: 512 x 128 with its ground strip
    eng::Image* imgSol = nullptr;
    eng::Image* imgJoueur = nullptr;
    eng::BitmapListAnimation* aniPlayer = nullptr;
    eng::FloatAnimation* aniDeplacement = nullptr;    // walks, runs and the rise of a jump
    eng::FloatAnimation* aniDeplacement2 = nullptr;   // the fall of a jump
    eng::Rectangle* recInfoSpecial = nullptr;     // the bubble "Execute this action"
    eng::Label* lblMessage = nullptr;             // the step's caption

    eng::Layout* layIHMMobile = nullptr;          // the touch controls
    eng::Layout *LeftBTN = nullptr, *UpBTN = nullptr, *DownBTN = nullptr, *RightBTN = nullptr, *JumpBTN = nullptr,
                *ActionBTN = nullptr;
    eng::Image *Image5 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image6 = nullptr, *Image2 = nullptr,
               *Image4 = nullptr;
    eng::Label* lblBoutonA = nullptr;             // the action button's label
    eng::Label* lblBoutonB = nullptr;             // the jump button's label
    std::array<eng::Rectangle*, 2> surbrillance{};   // the first and second highlight, amber over a button
    eng::FloatAnimation* aniZoom = nullptr;       // presses the first button's picture
    eng::FloatAnimation* aniZoom2 = nullptr;      // presses the second one
    bool repeterZoom = false;                     // aniZoom presses once more (the run steps)

    menu::Bouton btnPlay;                         // "Skip how to play", then "Start"
    eng::Label* lblPlay = nullptr;
    eng::GlowEffect* glowEffectJoypad = nullptr;  // the gamepad's highlight on btnPlay
    eng::Timer tChangementAction;                 // 2000 ms, one step per tick
    std::function<void()> onPlay;                 // btnPlay's click

    // Sets the tutorial up on every entry and shows its first step.
    void Initialiser();
    // Halts the steps, the hero's moves and the presses where they are (the screen is left).
    void arreter();
    void tChangementActionTimer();
    void afficherAction();
    void aniDeplacementFinish();
    void aniZoomFinish();
    void aniZoomProcess();
    // The picture of a touch button and its width at rest.
    eng::Image* imageBouton(BoutonTactile bouton) const;
    static float largeurBouton(BoutonTactile bouton);

private:
    enum class Mouvement { aucun, course, saut };
    Mouvement mouvement_ = Mouvement::aucun;
    std::string feuilleApresCourse_;   // the sheet a run ends on
    float yAtterrissage_ = 0;          // where the jump in progress lands
    float yRepos_ = 0;                 // the hero's feet on the ground strip

    void construireScene();
    void construireCommandes();
    eng::Image* creerBoutonTactile(eng::Layout*& bouton, const char* nom, const char* image, float x, float y,
                                   float largeur, float hauteur);
    void remettreAZero();
    void jouerFeuille(const std::string& nom, int images, float duree, bool boucle);
    void allumer(size_t numero, BoutonTactile bouton);
    void presser(eng::FloatAnimation& zoom, BoutonTactile bouton);
    void marcher(float dx, float duree, const std::string& feuilleFinale);
    void sauter(float decalageAtterrissage);
};
