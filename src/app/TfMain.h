// The main window: owner of the game state, every screen, the game zone, the timers and the players.
// One class split by concern across files (TfMain_*.cpp, level/*.cpp, game/*.cpp): each file one concern.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "app/types.h"
#include "input/input_mapper.h"
#include "state/hero_state.h"
#include "state/level_info.h"
#include "state/progress.h"
#include "state/settings.h"
#include "engine/controls.h"
#include "engine/effects.h"
#include "engine/engine.h"
#include "engine/media.h"
#include "engine/resources.h"
#include "game/game_types.h"
#include "fx/TMeteo.h"
#include "level/TBonus.h"
#include "level/TDecor.h"
#include "level/TDecorFromTile.h"
#include "level/TEnnemi.h"
#include "level/TPlateforme.h"
#include "level/TScrolling.h"
#include "level/TSpecial.h"
#include "level/element_images.h"
#include "level/level_enums.h"
#include "level/overlap.h"
#include "menu/high_score_entry.h"
#include "menu/high_scores.h"

class TGameIntro;
class LevelDocument;
struct Placement;
class TGameMenu;
class TfMap;
struct ZoneAffichee;
class TfStore;
class TGameHistory;
class TGameHowToPlay;

// Each subsystem owns one section of this class. Edit only your own section; keep sections in this order.
class TfMain {
public:
    // The resource folders come first so that the pictures the window builds with (head-up display, pause,
    // game over) are found; tests pass none and add their fixture folders afterwards.
    explicit TfMain(eng::Engine& engine, const std::vector<std::string>& resourceDirs = {});
    ~TfMain();
    TfMain(const TfMain&) = delete;
    TfMain& operator=(const TfMain&) = delete;

    eng::Engine& engine;

    // ==== application shell: start-up, stages, scaling, sounds, game state (src/app) ====

    // ---- resources: level documents and pictures, searched by name (the runner sets the folders) ----
    eng::Resources resources;

    // ---- window lifecycle and the stage machine (TfMain_startup.cpp, TfMain_stages.cpp) ----
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormResize();
    void FormPaint();
    void afficherStage(TStage stage);
    void initialiserFrame();
    void lancerNiveau(const std::string& nom, int initX, int initY, int plan);
    void aniPixelFinish();
    void aniPixel2Finish();
    void appliquerPolice(const std::string& family, eng::Node& root);
    void calculerDemiZoneJeu();
    void libererListes();
    void tFPSTimer();
    // An on-screen keyboard of `hauteurClavier` pixels: the menu shrinks above it so the name box stays visible.
    void FormVirtualKeyboardShown(float hauteurClavier);
    void FormVirtualKeyboardHidden();
    bool passerIntro();   // a key or click during the intro: the menu at once (true if it was the intro)
    void frmGameIntroaniLibelleFinish();
    void frmGameHowToPlaybtnPlayClick();
    void frmGameHistorybtnPlayClick();
    // Gives the game zone the window's size in its own units (window size divided by its zoom).
    void ajusterZoneJeu();
    void ajusterMenu();   // the menu frame's zoom for the window's size
    // The zoom for a display mode: 2.5 in a window; in full screen wider than 1920, SCALE_INITIALE grown in
    // proportion to the width; otherwise full screen keeps the current SCALE.
    float scalePourAffichage(bool pleinEcran, float largeurFenetre) const;

    // ---- sounds (TfMain_sounds.cpp): file "sons/<name>.mp3" beside the program ----
    static constexpr float VOLUME_EFFET = 0.9f;
    static constexpr float VOLUME_MUSIQUE = 0.7f;
    inline static std::string dossierSons;   // empty: "sons" in the game data folder (tests point it elsewhere)
    static std::string cheminSon(const std::string& nom);
    static void chargerSon(eng::MediaPlayer& player, const std::string& nom);
    static void jouerSon(eng::MediaPlayer& player, double volume);
    static void relancerSiArrete(eng::MediaPlayer& player, double volume);

    // Effects of the game stage, loaded by initialiserFrame.
    eng::MediaPlayer MediaSaut, MediaBonusDiamant, MediaBonusNourriture, mpVie, MediaTomber, mpJoueurMeurt,
        MediaTouche, mediaCoup, MediaEnnemiTouche, mpEnnemiMeurt, mpGetConsole, mpUpgradePlayer;
    // Music of the main window: the level's, the boss theme and the game-over tune.
    eng::MediaPlayer MediaMusique, MediaMusiqueBoss, mpMusiqueGameover;

    // ---- stage, scaling and frame-rate counter ----
    TStage activeStage = TStage::intro;
    std::string ficBDD;                 // full path of the high-score file
    bool affichageImpose = false;       // the command line chose the window: the options do not resize it
    float SCALE = 2.5f;
    float SCALE_INITIALE = 2.5f;
    float SCALE_METEO = 2.0f;           // the weather layer's zoom: SCALE, at most 2.0
    float demiZoneJeuW = 0, demiZoneJeuH = 0;   // half the visible game zone, in level units
    float demiJoueurW = 0;
    int FPaintCount = 0;
    float vitesseXMax = 0, vitesseXMaxCourt = 0, vitesseXMaxEnMontee = 0, vitesseXMaxEnMonteeCourt = 0,
          vitesseYMax = 0;

    // ---- the game's plain state: progress, options, the loaded level, the hero ----
    Progress progress;       // what a saved game holds and the zone run
    Settings settings;       // what config.dat holds
    LevelInfo levelInfo;     // the loaded level's own values
    HeroState hero;          // the hero in the running level
    InputMapper input;       // keys (and later pads) to the hero's commands, with the bindings
    int configJoypad = -1;                // -1, or the button the set-up waits for (0, 1, 2)
    std::string btnAppuyer;
    std::string directionJoypad;

    // ---- hero sprite sheets and tile sets: empty until a level fills them ----
    eng::BitmapPtr playerIdle, playerIdleGauche, playerWalk, playerWalkGauche, playerRun, playerRunGauche,
        playerSauter, playerSauterGauche, playerSauterFin, playerSauterFinGauche, playerSauterDerriere,
        playerSauterDevant, playerCrouch, playerCrouchGauche, playerHit, playerHitGauche, playerAttaque1,
        playerAttaque1Gauche, playerAttaque2, playerAttaque2Gauche, playerAttaqueAir, playerAttaqueAirGauche,
        playerMort, playerMortGauche, dustJump, dustLand, tileSet, tileSet2;
    std::vector<eng::BitmapPtr*> bitmapsJoueur();   // the sheets and tile sets above, in that order

    // ---- screens: child frames of the window, owned by the scene tree, hidden at start ----
    TGameIntro* frmGameIntro = nullptr;
    TGameMenu* frmGameMenu = nullptr;
    TfMap* frmMap = nullptr;
    TfStore* frmStore = nullptr;
    TGameHistory* frmGameHistory = nullptr;
    TGameHowToPlay* frmGameHowToPlay = nullptr;

    // ---- the game zone and its layers (owned by the scene tree) ----
    eng::Layout* layZoneJeu = nullptr;       // drawn offscreen at level units, zoomed by SCALE
    eng::Layout* layNiveau2 = nullptr;       // back plane
    eng::Layout* layNiveau = nullptr;        // front plane
    eng::Layout* layDecorDevant = nullptr;
    eng::Layout* layHUD = nullptr;           // top band, 120 high
    eng::Rectangle* recInfoSpecial = nullptr;
    eng::Layout* layMeteo = nullptr;
    eng::Image* joueurBonus = nullptr;
    eng::PixelateEffect* PixelateEffect = nullptr;
    eng::FloatAnimation* aniPixel = nullptr;   // blocks down to 10 as an exit is taken
    eng::FloatAnimation* aniPixel2 = nullptr;  // blocks back up to 600 once the next level runs
    eng::Label* lblFPS = nullptr;
    eng::Label* lblPlan = nullptr;
    eng::Label* lblChrono = nullptr;

    // ---- layers of the window outside the game zone ----
    eng::Layout* layGameOver = nullptr;
    eng::Image* imgPause = nullptr;
    eng::Rectangle* recMenuPause = nullptr;
    eng::Layout* layBonus = nullptr;
    eng::Rectangle* recWaiting = nullptr;    // the "Loading..." panel
    eng::Image* iExplosion = nullptr;
    eng::Image* iParticuleBonus = nullptr;

    // ---- timers, all disabled at start ----
    eng::Timer tGameloop{engine.scheduler(), 16};
    std::uint64_t nbDepartsBoucle = 0;   // level starts (a bonus stage's: its flight), for the run tools
    eng::Timer tInvincible{engine.scheduler(), 2000};
    eng::Timer tCourt{engine.scheduler(), 200};
    eng::Timer tPeutCourir{engine.scheduler(), 500};
    eng::Timer tEnnemiTouche{engine.scheduler(), 1000};
    eng::Timer tFPS{engine.scheduler(), 1000};

private:
    void entrerIntro();
    void entrerMenu();
    void entrerCarte();
    void entrerJeu();
    void entrerHistoire();
    void entrerTutoriel();
    void quitterMenu();      // stops the menu's animations and music and hides it
    void prendreManette();   // useJoypad from the options' input choice
    void initialiserOptions();   // first-start options, then config.dat
    void habillerMenu();         // the menu's pictures, loaded on its first entry
    void viderListes();      // every element definition list of both planes, and the parallax list
    void demarrerNiveau(const std::string& nom, int initX, int initY, int plan);   // a level launch proper
    void chargerSonsJeu();   // the effects and the boss and game-over music of the game stage
    static void couvrirZone(TScrolling& strip, float W, float H);
    void construireZoneJeu(eng::Layout& root);
    void construireCouches(eng::Layout& root);
    std::vector<eng::Node*> noeudsFenetre_;   // the window's top-level nodes, removed with it
public:

    // ==== level: document, element model, scene construction, level start (src/level) ====
    void chargerNiveau(const std::string& nom);
    void initialiserNiveau(bool complet, int initX, int initY, int plan);
    void initialiserConteneurs();
    void remplirEnergie();

    // ---- scene pieces of the level (level_scene.cpp): created once by creerSceneNiveau, which the
    //      window's start-up calls after the game zone and its plane layers exist ----
    void creerSceneNiveau();
    // Containers of element images, plane 1 (in layNiveau) and plane 2 (in layNiveau2).
    eng::Layout *recDecor = nullptr, *recPlateforme = nullptr, *recEnnemi = nullptr, *recBonus = nullptr,
                *recDecorBloquant = nullptr, *recDecorAnime = nullptr, *recSpeciaux = nullptr,
                *recPlateformeTournante = nullptr;
    eng::Layout *recBonus2 = nullptr, *recDecor2 = nullptr, *recDecorAnime2 = nullptr, *recDecorBloquant2 = nullptr,
                *recEnnemi2 = nullptr, *recPlateforme2 = nullptr, *recSpeciaux2 = nullptr,
                *recDecorDevant2 = nullptr;
    eng::Image* joueur = nullptr;                    // the hero, in the plane he is on
    eng::BitmapListAnimation* aniPlayer = nullptr;   // the hero's sprite sheet
    eng::Image* joueurPoussiere = nullptr;           // the hero's dust
    eng::Rectangle *recNuit = nullptr, *recNuitHaut = nullptr, *recNuitBas = nullptr, *recNuitGauche = nullptr,
                   *recNuitDroite = nullptr;         // the night overlay and its four dark sides
    eng::Rectangle *recEnergie = nullptr, *recMarqueurEnergie = nullptr;   // energy bar in the HUD
    eng::Layout* layNomNiveau = nullptr;             // the level title, faded out by aniNomNiveau
    eng::Label* lblNomNiveau = nullptr;
    eng::FloatAnimation* aniNomNiveau = nullptr;
    eng::FloatAnimation* aniPlateforme = nullptr;    // the falling-platform drop, moved into the platform
    void aniPlateformeFinish();

    // ---- the level document's values live in levelInfo; the barrel launcher is a scene node ----
    eng::Image* parentBaril = nullptr;   // the barrel launcher (the last one built)

    // ---- definition lists, refilled by every load; one set serves both planes ----
    std::vector<TScrolling*> listeScrollings;   // the layers live in the game zone
    std::vector<TDecor> listeDecor;
    std::vector<std::unique_ptr<TDecorFromTile>> listeDecorsTileset;
    std::vector<std::unique_ptr<TPlateforme>> listePlateformes;
    std::vector<TBonus> listeBonus;
    std::vector<TEnnemi> listeEnnemis;
    std::vector<TSpecial> listeSpecial;

    // ---- construction (level_build_*.cpp) ----
    void genererDecor(const std::string& placements, bool niveau2);
    void genererDecorFromTileSet(const std::string& placements, bool niveau2);
    void genererPlateformes(const std::string& placements, bool niveau2);
    void genererBonus(const std::string& placements, bool niveau2);
    void genererDecorImage(const std::string& nomImage, bool niveau2);
    void genererEnnemis(const std::string& placements, bool niveau2);
    void genererSpeciaux(const std::string& placements, bool niveau2);
    void CreerAnimation(const std::string& animation, eng::Image& parent, bool ennemi, bool aleatoire,
                        bool exploseFin);
    void CreerAnimationTournante(const std::string& animation, eng::Image& image);
    // End actions of enemy movements, plugged in by the enemy code: the turnaround and a barrel's landing.
    std::function<void(eng::FloatAnimation&)> onDeplacerEnnemiFinish;
    std::function<void(eng::FloatAnimation&)> onFinChuteBaril;
    // A picture by file name ("images/idle.png" finds IDLE); names without ".png" leave it unchanged.
    void chargerImage(eng::Bitmap& target, const std::string& nom);
    eng::BitmapPtr chargerImage(const std::string& nom);   // a new picture (empty without ".png")

    // ---- clearing (level_clear.cpp) ----
    void SupprimerAnimations(eng::Node& unRec);
    void libererObjet(eng::Node& objet);
    void viderConteneur(eng::Node& conteneur);
    void dimensionnerMeteo();
    bool effacementEnCours = false;   // end actions do nothing while a level is being cleared
    // After a load error has been reported: clear the half-built level and go back to the map (or the
    // menu when no zone run is under way), keeping the player's progress.
    void quitterNiveauApresErreur();

    // ---- level start (level_start.cpp, level_start_sequence.cpp) ----
    void relancerEauMontante(eng::Node& conteneur);
    int oldTileX = 0;   // the hero's tile column at the last level start or tile change
    // The bonus-stage code shows Ready and Go and starts the frame loop itself; empty: the loop starts at once.
    std::function<void()> preparerNiveauBonus;
    // Called at the end of every clearing: other code drops what it kept of the old level.
    std::function<void()> onNiveauEfface;

    // ---- helpers of the load and the start ----
    void lireMeteo(const std::string& valeur);
    void lirePlacements(const LevelDocument& doc);
    void chargerImagesJoueur(const LevelDocument& doc);
    void prechargerImagesDesPlans();
    void creerScrolling(const LevelDocument& doc, size_t index);
    void construirePlan(bool niveau2);
    void empilerConteneurs();
    void chargerImageDans(eng::BitmapPtr& target, const std::string& nom);
    void habillerElement(eng::Image& image, const std::string& picture, int count, float duration, int rows,
                         bool autoReverse, eng::Interpolation interpolation);
    void placerElement(eng::Image& image, const Placement& placement);
    eng::BitmapPtr bandeDeTuiles(const TPlateforme& plateforme, bool niveau2);
    void placerNuit();
    void ajusterZoneAuNiveau();
    void placerCameraVerticale();
    void placerScrollings();
    void reinitialiserEtatJoueur();
    void placerPlan(int plan);
    void demarrerComplet(int initX, int initY);
    void placerJoueurEtCamera(int initX, int initY);
    void lancerBoucle();

    // ==== gameplay: frame loop, controls, movement, collisions, planes, pause, game over (src/game) ====
    // Builds the head-up display, the pause sign and its strip, the game-over screen, the gameplay
    // animations, and wires the gameplay timers, the hero's animation ends and the window's key handlers.
    // Called by the window's construction after creerSceneNiveau.
    void creerInterfaceJeu();

    // ---- frame loop (game_loop.cpp, countdown.cpp, frame_steps.cpp) ----
    void tGameloopTimer();
    void boucleJeu();
    void boucleNiveau();
    bool estFinDeJeu();
    void gererAnimations();
    void mettreAJourChrono();
    void animerMeteo();
    void suivreNuit();
    void entretenirMusique();
    void declencherBaril();
    void tInvincibleTimer();
    void tCourtTimer();
    void tPeutCourirTimer();
    void aniPlayerFinish();
    void aniPoussiereFinish();
    double maintenant() const;           // the clock as a date-time (days)
    double tempsRestant() const;         // the countdown's time left (days)
    void ajouterTempsEcoule();           // adds the current stretch of play to tempsEcoule
    bool chronoAZero = false;            // the countdown showed 00:00 at its last update
    bool chronoExpire = false;           // the time ran out: the level goes on, its bonus stage is lost
    std::int64_t ticksJoues = 0;         // game ticks run since the program started (replays count them)

    // ---- keyboard (controls.cpp) ----
    void FormKeyDown(const eng::KeyEvent& e);
    void FormKeyUp(const eng::KeyEvent& e);
    void appuyer(const CommandeJoueur& commande);    // a press of the hero's commands
    void relacher(const CommandeJoueur& commande);   // a release
    void gererTouches();
    void stopperMouvement(bool droite);
    void initialiserTouches(bool initierAction);
    void verifierCourse();
    void relacherDirection();
    void relacherHautBas();
    void regarderHaut();
    void accroupir();
    void deplacerBonusDroite();
    void deplacerBonusGauche();
    void deplacerBonusHaut();
    void deplacerBonusBas();

    // ---- movement, jumping and camera (movement.cpp, camera.cpp) ----
    void avancer();
    void reculer();
    void sauter();
    void orienterSaut();
    void afficherPoussiereSaut();
    IntPoint getPositionJoueur() const;
    void deplacerJoueur();
    void deplacerNiveaux();
    void deplacementNormal();
    void deplacementBornerX();
    void deplacementBornerY();
    void deplacementBornerHautBas();
    void deplacementBornerHautBasEtGaucheDroite();
    void deplacerScrollings(TAxes axe, float vitesseX, float vitesseYScolling, bool deplacementPlateforme);
    void mettreScrollingPremierPlan();
    bool bornerAGauche = false, bornerADroite = false, bornerEnHaut = false, bornerEnBas = false;
    TCadrage cadrage = TCadrage::suit;   // set with the game zone's fit at each level start
    eng::BitmapListAnimation* aniPoussiere = nullptr;   // the dust's sheet, on joueurPoussiere

    // ---- collision pass (collisions.cpp) ----
    TCollisionAvec testerCollisions();
    void setAnimationPrecedente();
    void aniParticuleBonusProcess();
    void aniParticuleBonusFinish();
    bool aniPoussiereJouee = true;
    eng::FloatAnimation* aniParticuleBonus = nullptr;   // the sparkle's growth, on iParticuleBonus

    // ---- planes (planes.cpp) ----
    bool Niveau2Possible() const;
    void passerSurPlan2();
    void passerSurPlan1();
    void basculerSurPlan2();
    void basculerSurPlan1();
    void aniBasculePlanProcess();
    void aniBasculePlan1Finish();
    void aniBasculePlan2Finish();
    eng::FloatAnimation* aniBasculePlan1 = nullptr;   // on layNiveau: opacity back to 1
    eng::FloatAnimation* aniBasculePlan2 = nullptr;   // on layNiveau: opacity down to `opacity`
    eng::FloatAnimation* aniApercuPlan = nullptr;     // on layNiveau: the up-key preview of the back plane

    // ---- pause, game over, back to the menu (pause.cpp, game_over.cpp) ----
    void basculerPause(bool avecImage);
    bool pauseTenueAilleurs() const;
    void imgMusicsClick();
    void imgSoundClick();
    void imgJoypadClick();
    void imgFPSClick();
    void finDePartie();
    void arreterNiveau();
    void btnBackToMenuClick();
    bool enPause = false;
    int composantActif = 0;     // gamepad focus code (10 to 13 on the pause strip)
    eng::Image *imgMusics = nullptr, *imgSound = nullptr, *imgJoypad = nullptr, *imgFPS = nullptr;
    eng::Image* imgGameover = nullptr;
    eng::Rectangle* btnBackToMenu = nullptr;

    // ---- life of the hero in the running level ----
    eng::Effect* effetTouche = nullptr;   // the hurt glow on the hero (created by the enemy code)
    // Read by the frame and the steps; written by the sword, enemy and specials code.
    bool musiqueChangee = false;          // the boss music replaced the level music
    bool BarilExplosionEnCours = false;

    // ---- head-up display (hud.cpp); lblChrono, lblPlan, lblFPS, recEnergie are the shell's and level's ----
    eng::Layout *layEnergie = nullptr, *layVie = nullptr, *layDiamants = nullptr, *layPoints = nullptr;
    eng::Image* iconeDiamants = nullptr;   // the diamond counter's icon: a gold gem on a bonus stage
    eng::Rectangle* layPlan = nullptr;   // the plane indicator's rounded square around lblPlan
    eng::Label *lblNbPoints = nullptr, *lblNbVie = nullptr, *lblNbBonus = nullptr;
    eng::FloatAnimation* aniChrono = nullptr;   // the countdown's blink in its last 30 seconds

    // ---- hooks filled by the specials and enemy code (world_hooks.cpp until then) ----
    void gererSpeciaux(const TResultatCollision& special);
    bool gererContactEnnemis();   // true when an enemy hurt the hero this frame
    void gererAction();
    void lancerBaril(eng::Image* lanceur, int tuiles, float duree);
    void boucleBonus();
    void ajusterFondHUD();   // the left plate backs what the stage shows, as wide as the energy gauge
    eng::Rectangle* recFondHUD = nullptr;         // the plates under the left column and the top-right row
    eng::Rectangle* recFondHUDDroite = nullptr;

private:
    void mettreAJourHUD();
    void mourir();
    void afficherSprite(const eng::BitmapPtr& feuille, int images);
    eng::MediaPlayer& musiqueCourante();
    float deriveMeteo();
    void apercevoirPlanArriere();
    void commencerCourse();
    void jouerPoussiere(const eng::BitmapPtr& feuille, int images, float duree, eng::PointF position);
    void calculerBornes();
    void suivreNiveauEnY();
    bool collisionPlateformes(IntPoint p);
    void poserSurPlateforme(eng::Image& plateforme);
    void faireTomberPlateforme(eng::Image& plateforme);
    void porterParPlateforme(eng::Image& plateforme);
    bool collisionBonus(IntPoint p);
    void mangerNourriture(int points);
    bool collisionDecor(IntPoint p);
    void montrerEtincelle(const eng::Image& bonus);
    void deplacerHeroVersPlan(eng::Layout* plan);
    void sauterVersAutrePlan(TDirection versLa);
    void commencerFonduPlan(eng::FloatAnimation& fondu);
    void griserIcone(eng::Image* icone, bool gris);
    void basculerGrisIcone(eng::Image* icone);
    bool afficherFPS() const;
    void changerAfficherFPS(bool montrer);
    eng::BitmapPtr imageOptionnelle(const std::string& nom);
    void ajouterIcone(eng::Node& parent, const std::string& nomImage, float x, float y);
    eng::Label* ajouterCompteur(eng::Node& bloc, const std::string& nomIcone, const std::string& nomLabel);
    void construireHUD();
    void placerHUD();
    float zoomHUD() const;        // the band's zoom in the game zone, for the window's height
    static constexpr float POSITION_JAUGE = 32;   // the gauge frame's x, right of its bolt
    static constexpr float RANG_DIAMANTS = 90, RANG_OR_BONUS = 4;   // the diamond block's y: a level, a bonus stage
    void construirePause();
    void construireGameOver();
    void construireAnimationsJeu();
    void brancherEvenementsJeu();
    eng::MediaPlayer* musiqueEnPause = nullptr;   // the music the pause holds, resumed on leaving it
    float largeurHUDPlacee = -1;
public:


    // ==== world interactions: specials, exits, enemies, sword, bonus stages, shop (src/game, src/screens) ====
    // Builds the bubble's label, the enemy health bar, the explosion, the hurt glow, the teleport fade, the
    // flying machine and the bonus layer, and plugs the enemy, barrel, bonus and clearing callbacks in.
    // Called once by the window's construction, after creerInterfaceJeu.
    void creerInteractions();

    // ---- specials, signs and exits (specials.cpp, specials_action.cpp, level_exit.cpp) ----
    void effacerTitreNiveau();   // hides the level's title at once (a bubble is about to show)
    void agirSurSpecial();
    void teleporterJoueur(const std::vector<std::string>& parts);
    void aniGotoFinish();
    void ouvrirBoutique(const std::string& destination);
    void fermerBoutique();
    void construireCoucheBonus();
    void enregistrerEtatInteractions();   // the world's keys in the state dump
    void commencerSortieNiveau();
    eng::Label* lblInfoSpecial = nullptr;
    eng::FloatAnimation* aniGoto = nullptr;    // the hero fades out before a teleport
    static inline const char* const MESSAGE_CONSOLE = "You need to get the console...";
    std::string destinationBulle;        // where the sign or exit the bubble shows leads
    bool bulleDemandeConsole = false;    // the bubble says the console is missing: that exit stays shut
    std::string destinationTeleport;     // the goto the hero's fade is taking him to

    // ---- sword and enemies (sword.cpp, enemies.cpp, enemies_death.cpp, enemies_barrel.cpp) ----
    void commencerAttaque();
    void blesserJoueur(const eng::Image& ennemi, int pv);
    void attraperConsole(eng::Image& console);
    void frapperEnnemi(eng::Image& ennemi);
    void etourdirEnnemi(eng::Image& ennemi);
    void tEnnemiToucheTimer();
    void tuerEnnemi(eng::Image* ennemi, bool liberer);
    void aniExplosionFinish();
    void DeplacerEnnemiFinish(eng::FloatAnimation& animation);
    void finChuteBaril(eng::FloatAnimation& chute);
    void oublierNiveauInteractions();   // drops every run-time object of the old level (clearing)
    eng::Rectangle *recEnergieEnnemi = nullptr, *recMarqueurEnergieEnnemi = nullptr;
    eng::BitmapListAnimation* aniExplosion = nullptr;
    eng::NodeRef objetAArreter;                           // the stunned enemy
    std::vector<eng::NodeRef> animationAArreter;          // its paused movements

    // ---- bonus stages (bonus_stage.cpp, bonus_stage_end.cpp) ----
    void preparerBonus();
    void creerOrBonus();
    void creerNuages();
    void deplacerOrBonus();
    void deplacerNuages();
    std::string testerCollisionsBonus();
    bool verifierFinBonus();
    void terminerBonus();
    void btnFinBonusClick();
    void libererBonus();
    void aniReadyFinish();
    void aniGoFinish();
    std::vector<eng::Image*> listeBonusOrBonus;
    std::vector<std::pair<eng::Image*, int>> listeEnnemisBonus;   // clouds with their speed
    int nbBonusOr = 0;
    // The stage's own chance, seeded by the run's seed and the stage's name at each start: a bonus stage
    // plays the same whatever came before it, so its replay holds inside a whole game too.
    eng::Random aleaBonus;
    bool orBonusManquant = true;   // gold was still missing at the last bonus frame
    eng::Image *imgReady = nullptr, *imgGo = nullptr, *imgFinBonus = nullptr;
    eng::Label *lblMessageBonus = nullptr, *lblFinBonus = nullptr;
    eng::Rectangle *rectangleBonusFin = nullptr, *btnFinBonus = nullptr;
    eng::FloatAnimation *aniReady = nullptr, *aniGo = nullptr, *aniLblMessageBonus = nullptr;
    eng::GlowEffect* glowEffectJoypadBonus = nullptr;
    std::string texteMessageBonus = "Get X gold items and avoid the clouds";
    eng::BitmapPtr imageOrBonus;

    // ---- shop (src/screens/TfStore_purchases.cpp) ----
    void preparerAchat(const std::string& cle);
    void frmStorebtnBuyClick();
    void frmStorebtnForgeBackClick();
    void appliquerAchat(const std::string& cle);
    std::string texteDiamants() const;   // "You have 3 diamonds."

    // ==== weather (src/fx) ====
    std::unique_ptr<TMeteo> flocons;   // the running weather, replaced or dropped by the next level
    eng::Image* imgMeteo = nullptr;    // what the weather draws, inside layMeteo
    eng::Timer tMeteo{engine.scheduler(), 16};   // one weather step and drawing per frame
    void demarrerPluie();
    void demarrerNeige();
    void demarrerBrouillard();
    void layMeteoPaint();
    void demarrerMeteo(int nombre, TTypeGoutte type);
    void arreterMeteo();   // the running weather ends: no particles, no timer, nothing drawn

    // ==== main menu, options, saved games, high scores (src/menu) ====
    // ---- the menu's buttons and keys (menu_buttons.cpp) ----
    void brancherMenu();                        // the menu frame's buttons to the handlers below
    void frmGameMenubtnPlayClick();
    void frmGameMenubtnQuitPlayClick();
    void frmGameMenubtnNewGameClick();
    void frmGameMenubtnCancelPseudoClick();
    void frmGameMenubtnCreditClick();
    void frmGameMenubtnOkCreditsClick();
    void frmGameMenubtnQuitterClick();
    void frmGameMenubtnOptionsClick();
    void frmGameMenubtnOkOptionsClick();
    void activerFocusMenu(int code);
    bool menuToucheAppuyee(const eng::KeyEvent& e);   // true when the menu took the key
    void menuTexteTape(const std::string& texte);
    // ---- options and config.dat (menu_config.cpp) ----
    static std::string getDossierConfig();        // "<per-user folder>/config"
    static std::string getDossierSauvegardes();   // "<per-user folder>/saves"
    void LoadConfig();                            // reads config.dat into `settings` when it exists
    void saveConfig();                            // writes `settings` to config.dat, atomically
    void appliquerResolution();
    // ---- new game (menu_new_game.cpp) ----
    void frmGameMenubtnValiderPseudoClick();
    // Starts a new game under `nom` as the name entry's validation does; the refusal's reason otherwise.
    std::optional<std::string> nouvellePartie(const std::string& nom);
    void prendreTouchesOptions();   // the six keys of the options into the input bindings
    // ---- saved games (menu_saves.cpp) ----
    void sauvegarderPartie(const std::string& nom);
    void frmGameMenubtnLoadGameClick();
    std::vector<std::string> listeSauvegardes() const;   // the saves folder's "*.save", without extension
    void afficherInfos(int index);
    void frmGameMenubtnChargerClick();
    void frmGameMenubtnAnnulerClick();
    // Loads the save `nom` and shows the map; the reason it cannot be loaded otherwise.
    std::optional<std::string> chargerPartie(const std::string& nom);
    // ---- high scores (menu_high_scores.cpp) ----
    std::unique_ptr<TableHighScores> memHighScore;
    void ajouterHighScore();
    void frmGameMenubtnHighScoreClick();
    void frmGameMenubtnOkHallOfFameClick();
    std::vector<LigneHighScore> lignesHighScores() const;   // the seven rows as the panel shows them
    void quitterJeu();   // closes the window: the program ends
    // ---- the command line's way in (menu_cli.cpp) ----
    // Skips the intro to the menu, then starts a new game under `nouveau` or loads the save `charge`;
    // the reason the name entry or the load list would refuse otherwise.
    std::optional<std::string> entrerParLaLigneDeCommande(const std::string& nouveau, const std::string& charge);
    void enregistrerEtatMenu();   // the menu's keys of the state dump

    // ==== gamepad: controller events, the highlight on every screen, the button set-up ====
    // ---- events (src/app/TfMain_gamepad.cpp): buttons from every controller, directions from the attached one ----
    void brancherManettes();   // the engine's controller events to the handlers below
    // The player's own controller mappings, "gamecontrollerdb.txt" in the config folder, when there is one.
    void chargerCorrespondancesManettes();
    void GamepadDirectionPadChange(int idManette, int valeur);
    void directionJoypadChangee(const std::string& direction);
    void GamepadManagerButtonDown(int idManette, int bouton);
    void boutonJoypadAppuye(const std::string& bouton);
    void GamepadManagerButtonUp(int idManette, int bouton);
    void GamepadManagerNewGamepadDetected(int idManette);
    void GamepadLost();
    void frmGameMenubtnJoypadTouchesClick();   // the three-step button set-up
    void abandonnerConfigJoypad();             // the options closed mid set-up: the buttons stay as they were
    void prendreBoutonsManette();              // the options' three buttons into the bindings
    int idManette = -1;            // the controller that drives directions, -1 when none is attached
    int oriComposantActif = 0;     // the focus code before the last move, restored when it is refused
    std::array<std::string, 3> boutonsAvantConfig;   // action, jump, pause as they were when the set-up began
    // ---- the highlight on the menu, the map, the story, the tutorial and the pause strip (src/menu/pad_focus.cpp) ----
    void naviguerMenu(const std::string& direction);
    void appliquerFocusMenu(bool clic);   // clic: the menu's click sounds (a move; not a hand-off)
    void naviguerCarte(const std::string& direction);
    void appliquerFocusCarte(bool clic);   // clic: the menu's click sounds (a move; not a hand-off)
    void naviguerMenuPause(const std::string& direction);
    void appliquerFocusPause(bool clic);   // clic: the menu's click sounds (a move; not a hand-off)
    void focusJoypadHistoire();
    void focusJoypadTutoriel();
    bool deplacerFocus(eng::GlowEffect& glow, eng::Node* parking, int deplacement);   // false: no highlight
    bool surbrillanceMontree() const;   // the gamepad is the input, or the arrow keys moved the highlight
    bool surbrillanceClavier = false;   // the arrow keys took the highlight on this screen
    eng::Node* composantSurligne() const;   // the component holding the current screen's highlight
    void cliquerComposantSurligne();         // the action button or Return on it
    bool ecranToucheAppuyee(const eng::KeyEvent& e);   // arrows, Return, Escape on the menu, map and screens
    eng::GlowEffect* glowEffectJoypad = nullptr;       // the pause strip's highlight
    // ---- play (src/game/pad_controls.cpp) ----
    void directionJoypadJeu(const std::string& direction);
    void directionJoypadNormal(const std::string& direction);
    void directionJoypadBonus(const std::string& direction);
    bool dansMenuPause() const;   // paused with the strip of options showing
    // ---- the lost-controller notice: shown in the window, so that play never stops for a message box ----
    eng::Label* lblMessageManette = nullptr;
    eng::FloatAnimation* aniMessageManette = nullptr;
    void montrerMessageManette(const std::string& texte);
    void enregistrerEtatManette();   // the gamepad's keys in the state dump

    // ==== world map (src/screens/TfMap_window.cpp) ====
    void brancherCarte();        // the zones' and the back button's clicks, and the map in the state dump
    void habillerCarte();        // the map's pictures, loaded on its first showing
    void placerZonesCarte();     // the zone images placed for the window's size
    void preparerCarte();        // pictures, placement, music, padlocks and pulses on entering the map
    // A click on a zone: an open zone starts its run at its first level; a padlocked zone does nothing.
    void frmMapZoneClick(const ZoneAffichee& zone);
    void frmMapImage2Click();    // back to the main menu
    void enregistrerEtatCarte();
};
