// The stage machine: afficherStage stores the new stage first, then runs that stage's entry actions.
// Every screen change of the game goes through here; the Play buttons of the tutorial and story lead on.
#include "app/TfMain.h"
#include "menu/key_names.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameIntro.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"

namespace {

void arreterSiEnCours(eng::Animation& animation) {
    if (animation.running()) animation.stop();
}

void activerAnimation(eng::Animation& animation, bool actif) {
    animation.enabled = actif;
    if (actif) animation.start();
    else arreterSiEnCours(animation);
}

void montrerDevant(eng::Node& frame) {
    frame.visible = true;
    frame.bringToFront();
}

// A story or tutorial content larger than the window fills it instead of keeping its design size.
void ajusterContenu(eng::Layout& contenu, const eng::Node& fenetre) {
    if (contenu.height > fenetre.height || contenu.width > fenetre.width) contenu.align = eng::Align::Contents;
}

}  // namespace

void TfMain::afficherStage(TStage stage) {
    activeStage = stage;
    surbrillanceClavier = false;   // each screen shows the keyboard's highlight from its first arrow on
    switch (stage) {
    case TStage::intro: entrerIntro(); break;
    case TStage::menu: entrerMenu(); break;
    case TStage::map: entrerCarte(); break;
    case TStage::jeu: entrerJeu(); break;
    case TStage::history: entrerHistoire(); break;
    case TStage::howToPlay: entrerTutoriel(); break;
    }
}

void TfMain::entrerIntro() {
    frmGameIntro->MediaPlayerMusique.setVolume(VOLUME_MUSIQUE);
    if (frmGameIntro->recPemtrax->bitmap == nullptr) frmGameIntro->recPemtrax->setBitmap(imageOptionnelle("logo"));
    ajusterMenu();
    frmGameIntro->visible = true;
    frmGameIntro->Initialiser();
}

void TfMain::quitterMenu() {
    arreterSiEnCours(*frmGameMenu->aniRippleTitre);
    frmGameMenu->visible = false;
    activerAnimation(*frmGameMenu->aniMenu1, false);
    activerAnimation(*frmGameMenu->aniMenu2, false);
    for (eng::FloatAnimation* animation : frmGameMenu->FloatAnimation) arreterSiEnCours(*animation);
    frmGameMenu->mpMusique.stop();
}

void TfMain::prendreManette() {
    input.bindings.useJoypad = settings.useJoypad;
    prendreBoutonsManette();
}

// The options start from their first-start values on every menu entry, then config.dat has its say.
void TfMain::initialiserOptions() {
    settings.opacity = 1;
    settings.showFPS = false;
    settings.difficulte = TDifficulte::normal;
    settings.nbVie = 3;
    settings.useJoypad = false;
    LoadConfig();
}

void TfMain::habillerMenu() {
    TGameMenu& menu = *frmGameMenu;
    if (menu.imageMarche) return;
    menu.imageMarche = imageOptionnelle("walk");
    menu.imageRepos = imageOptionnelle("idle");
    menu.imgTitre->setBitmap(imageOptionnelle("titre"));
    menu.Viewport3D1->habiller(imageOptionnelle("sphere_menu"));
    const char* const medailles[] = {"medaille_or", "medaille_argent", "medaille_bronze"};
    for (size_t n = 0; n < 3; ++n) menu.lignesHallOfFame[n].medaille->setBitmap(imageOptionnelle(medailles[n]));
}

void TfMain::entrerMenu() {
    TGameMenu& menu = *frmGameMenu;
    menu.mpMusique.setVolume(VOLUME_MUSIQUE);
    frmMap->mpMusique.stop();
    menu.nbOpacity = progress.opacity;
    chargerSon(menu.mpMusique, "Drumming-Sticks");
    chargerSon(menu.mpClic, "click1");
    chargerSon(menu.mpSonCheat, "powerUp7");
    mpMusiqueGameover.stop();
    menu.rippleTitre->frequency = 0;
    activerAnimation(*menu.aniMenu1, true);
    activerAnimation(*menu.aniMenu2, true);
    for (eng::FloatAnimation* animation : menu.FloatAnimation) activerAnimation(*animation, true);
    habillerMenu();
    initialiserOptions();
    menu.initialiser(engine.random());
    prendreManette();
    appliquerResolution();
    ajusterMenu();
    montrerDevant(menu);
    frmMap->visible = false;
    frmGameIntro->arreter();   // the command line skips the intro: its end must not show the menu again
    frmGameIntro->visible = false;
    layGameOver->visible = false;
    layZoneJeu->position = {0, 0};
}

void TfMain::entrerCarte() {
    TGameHistory& histoire = *frmGameHistory;
    histoire.glowEffectJoypad->enabled = false;
    composantActif = oriComposantActif = 20;   // the forest
    arreterSiEnCours(*histoire.aniConsoles);
    histoire.mpMusique.stop();
    histoire.visible = false;
    layZoneJeu->visible = false;
    MediaMusique.stop();
    progress.musiques = settings.musics;
    progress.sons = settings.sounds;
    quitterMenu();

    preparerCarte();   // also starts the forest's pulse aniZoom and aniBtnMenu
    montrerDevant(*frmMap);
    if (input.bindings.useJoypad) appliquerFocusCarte(false);
    else frmMap->glowEffectJoypad->enabled = false;
}

void TfMain::entrerJeu() {
    lblFPS->visible = settings.showFPS;
    frmMap->mpMusique.stop();
    prendreManette();
    frmMap->visible = false;
    arreterSiEnCours(*frmMap->aniZoom);
    arreterSiEnCours(*frmMap->aniBtnMenu);
    layZoneJeu->visible = true;
    layNiveau->position = {0, 0};
    layHUD->position = {0, 0};
    progress.nbVieMaxOption = settings.nbVie;
    initialiserFrame();
    lancerNiveau(progress.nomNiveau, -1, -1, 1);
}

void TfMain::entrerHistoire() {
    TGameHowToPlay& tutoriel = *frmGameHowToPlay;
    tutoriel.mpMusique.stop();
    arreterSiEnCours(*tutoriel.aniPlayer);
    tutoriel.tChangementAction.setEnabled(false);
    if (input.bindings.useJoypad) tutoriel.glowEffectJoypad->enabled = false;
    frmGameHistory->glowEffectJoypad->enabled = input.bindings.useJoypad;
    layZoneJeu->visible = false;
    tutoriel.visible = false;

    TGameHistory& histoire = *frmGameHistory;
    chargerSon(histoire.mpMusique, "WackyWaiting");
    chargerSon(histoire.mpClic, "click1");
    histoire.musiques = settings.musics;
    histoire.sons = settings.sounds;
    histoire.initialiser();
    ajusterContenu(*histoire.Layout7, engine.root());
    montrerDevant(histoire);
}

void TfMain::entrerTutoriel() {
    TGameHowToPlay& tutoriel = *frmGameHowToPlay;
    tutoriel.glowEffectJoypad->enabled = input.bindings.useJoypad;
    layZoneJeu->visible = false;
    quitterMenu();

    chargerSon(tutoriel.mpMusique, "Drumming-Sticks");
    tutoriel.musiques = settings.musics;
    tutoriel.sons = settings.sounds;
    ajusterContenu(*tutoriel.Layout5, engine.root());
    // The touch pad's letters, or the configured gamepad buttons when the gamepad is the input.
    const bool manette = input.bindings.useJoypad;
    tutoriel.lblBoutonA->text = manette ? getNomBoutonJoypad(input.bindings.bAction) : "A";
    tutoriel.lblBoutonB->text = manette ? getNomBoutonJoypad(input.bindings.bSaut) : "B";
    tutoriel.Initialiser();
    montrerDevant(tutoriel);
}

void TfMain::frmGameIntroaniLibelleFinish() {
    afficherStage(TStage::menu);
}

// A key or a click during the intro goes straight to the menu: a returning player need not sit through it.
bool TfMain::passerIntro() {
    if (activeStage != TStage::intro || !frmGameIntro->visible) return false;
    afficherStage(TStage::menu);
    return true;
}

void TfMain::frmGameHowToPlaybtnPlayClick() {
    frmGameHowToPlay->arreter();
    afficherStage(TStage::history);
}

void TfMain::frmGameHistorybtnPlayClick() {
    if (progress.sons) jouerSon(frmGameHistory->mpClic, VOLUME_EFFET);
    frmGameHistory->arreter();
    afficherStage(TStage::map);
}
