// Start-up and shutdown of the main window: start values, empty hero bitmaps, the game font, the first stage.
// Shutdown frees the level scene, the lists and the bitmaps.
#include "app/TfMain.h"
#include <filesystem>
#include "engine/platform.h"

namespace {

bool prendLaPolice(const eng::Node& node) {
    // Labels carry every text of the game; group boxes and check boxes draw theirs through a label child.
    return dynamic_cast<const eng::Label*>(&node) != nullptr;
}

}  // namespace

void TfMain::FormCreate() {
    // Gamepad working state.
    btnAppuyer.clear();
    directionJoypad.clear();
    configJoypad = -1;
    chargerCorrespondancesManettes();

    levelInfo.presenceBaril = false;
    BarilExplosionEnCours = false;
    levelInfo.meteoBack = false;

    lblFPS->visible = true;
    layBonus->visible = false;
    if (eng::Platform* platform = engine.platform()) platform->setFullscreen(false);
    if (imgJoypad) imgJoypad->visible = true;

    progress.aNes = progress.aMS = progress.aPC = progress.aMD = progress.aSNES = progress.aNeo = progress.aSuper = false;
    progress.aNesBonus = progress.aMSBonus = progress.aPCBonus = progress.aMDBonus = progress.aSNESBonus = progress.aSuperBonus = false;
    levelInfo.night = false;
    progress.musiques = true;
    progress.sons = true;
    levelInfo.niveauBonus = false;
    input.bindings.useJoypad = false;
    prendreBoutonsManette();
    progress.tEnnemiToucheDelais = 1000;
    levelInfo.decorAnimeDevantDecor = false;
    levelInfo.decorAnime2DevantDecor2 = false;
    progress.opacity = 0.4f;
    progress.maxEnergie = 75;
    progress.endurance = 1.0f;

    layZoneJeu->visible = false;
    remplirEnergie();
    layZoneJeu->hitTest = false;

    SCALE = 2.5f;
    SCALE_INITIALE = 2.5f;
    for (eng::BitmapPtr* bitmap : bitmapsJoueur()) *bitmap = std::make_shared<eng::Bitmap>();

    ficBDD = getDossierSauvegardes() + "/highscores.gdb";
    // The table opens now when a file exists; otherwise at the first game over or the first look at it.
    if (std::filesystem::exists(ficBDD)) memHighScore = std::make_unique<TableHighScores>(ficBDD);
}

std::vector<eng::BitmapPtr*> TfMain::bitmapsJoueur() {
    return {&playerIdle, &playerIdleGauche, &playerWalk, &playerWalkGauche, &playerRun, &playerRunGauche,
            &playerSauter, &playerSauterGauche, &playerSauterFin, &playerSauterFinGauche, &playerSauterDerriere,
            &playerSauterDevant, &playerCrouch, &playerCrouchGauche, &playerHit, &playerHitGauche,
            &playerAttaque1, &playerAttaque1Gauche, &playerAttaque2, &playerAttaque2Gauche, &playerAttaqueAir,
            &playerAttaqueAirGauche, &playerMort, &playerMortGauche, &dustJump, &dustLand, &tileSet, &tileSet2};
}

void TfMain::FormShow() {
    appliquerPolice("Arlett Future", engine.root());
    afficherStage(TStage::intro);
}

void TfMain::appliquerPolice(const std::string& family, eng::Node& root) {
    for (const auto& child : root.children()) {
        if (prendLaPolice(*child)) static_cast<eng::Label&>(*child).fontFamily = family;
        if (child->childCount() > 0) appliquerPolice(family, *child);
    }
}

void TfMain::FormDestroy() {
    flocons.reset();
    if (!levelInfo.niveauBonus) libererListes();
    for (eng::BitmapPtr* bitmap : bitmapsJoueur()) bitmap->reset();
    memHighScore.reset();   // every entry was committed when it was added
}

void TfMain::libererListes() {
    initialiserConteneurs();
    viderListes();
}

void TfMain::viderListes() {
    // The strips are children of the game zone: forgetting them without taking them out would leave a level's
    // backdrops drawn (and held) under the next one when the game stage is entered again without a clear.
    for (TScrolling* strip : listeScrollings) {
        if (eng::Node* parent = strip->parent()) parent->removeChild(strip);
    }
    listeScrollings.clear();
    listeDecor.clear();
    listeDecorsTileset.clear();
    listePlateformes.clear();
    listeBonus.clear();
    listeEnnemis.clear();
    listeSpecial.clear();
}
