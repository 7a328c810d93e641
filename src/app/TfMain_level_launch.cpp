// Entering the game stage and launching levels by name: a level resource, or "map" to end the zone run.
// The end of the exit's pixelation transition launches the destination the information bubble holds.
#include "app/TfMain.h"
#include "engine/errors.h"
#include "level/level_failure.h"
#include "level/text_fields.h"

void TfMain::initialiserFrame() {
    viderListes();
    vitesseXMax = 3.5f;
    vitesseXMaxCourt = 6.0f;
    vitesseXMaxEnMontee = 2.0f;
    vitesseXMaxEnMonteeCourt = 3.0f;
    vitesseYMax = 12.0f;
    if (joueur) demiJoueurW = joueur->width * 0.5f;
    chargerSonsJeu();
    layZoneJeu->scale = {SCALE, SCALE};
    ajusterZoneJeu();
}

void TfMain::chargerSonsJeu() {
    const std::pair<eng::MediaPlayer*, const char*> sonsJeu[] = {
        {&MediaSaut, "phaseJump1"},          {&MediaBonusDiamant, "coin2"},
        {&MediaBonusNourriture, "upgrade1"}, {&mpVie, "upgrade2"},
        {&MediaTomber, "fall2"},             {&mpJoueurMeurt, "fall5"},
        {&MediaTouche, "impactPunch_medium_000"}, {&mediaCoup, "woosh2"},
        {&MediaEnnemiTouche, "impactPlate_light_004"}, {&mpEnnemiMeurt, "hit5"},
        {&mpGetConsole, "upgrade5"},         {&mpUpgradePlayer, "coin2"},
        {&MediaMusiqueBoss, "BossTheme"},    {&mpMusiqueGameover, "GameOver"},
    };
    for (const auto& [player, nom] : sonsJeu) chargerSon(*player, nom);
}

void TfMain::lancerNiveau(const std::string& nom, int initX, int initY, int plan) {
    progress.tempsEcouleTotal += progress.tempsEcoule;
    if (eng::toLower(nom) != "map") {
        // Broken or missing level data, or any other failure of the build: said, and the level left.
        construireNiveau(*this, nom, [&] { demarrerNiveau(nom, initX, initY, plan); });
        return;
    }
    // The zone run ends.
    sauvegarderPartie(progress.playerName);   // before the bonus stage too: its prize reaches the next save
    MediaMusique.stop();
    MediaMusiqueBoss.stop();
    tGameloop.setEnabled(false);
    initialiserConteneurs();
    const bool bonusGagne = progress.consoleAttrapee && !chronoExpire;
    // Every zone names a bonus stage; should one not, the map follows rather than an empty game zone.
    if (bonusGagne && !progress.nomNiveauBonus.empty()) lancerNiveau(progress.nomNiveauBonus, -1, -1, 1);
    else afficherStage(TStage::map);
}

void TfMain::demarrerNiveau(const std::string& nom, int initX, int initY, int plan) {
    chargerNiveau(nom);
    lblPlan->text = std::to_string(plan);
    chargerSon(MediaMusique, levelInfo.musique);
    switch (progress.difficulte) {
    case TDifficulte::facile: progress.maxTime = progress.MaxTimeEasy; break;
    case TDifficulte::normal: progress.maxTime = progress.MaxTimeNormal; break;
    case TDifficulte::difficile: progress.maxTime = progress.MaxTimeDifficult; break;
    }
    if (!levelInfo.niveauBonus && progress.saveTime != 0) progress.maxTime = progress.saveTime;
    initialiserNiveau(true, initX, initY, plan);
}

void TfMain::aniPixelFinish() {
    const std::string destination = destinationBulle;
    const std::vector<std::string> parts = splitFields(destination, ';');
    if (parts.size() >= 4) {
        lancerNiveau(parts[0], parseIntOr(parts[1], -1), parseIntOr(parts[2], -1), parseIntOr(parts[3], 1));
    } else {
        // Two or three parts is broken level data: say so, and enter the level at its own start
        // rather than leaving the player stuck behind the transition.
        if (parts.size() > 1)
            eng::reportError("Invalid exit destination \"" + destination + "\": expected level;x;y;plane");
        lancerNiveau(parts[0], -1, -1, 1);
    }
    if (eng::toLower(destination) != "map") {
        aniPixel2->start();
    } else {
        PixelateEffect->enabled = false;
        recWaiting->visible = false;
    }
}

void TfMain::aniPixel2Finish() {
    PixelateEffect->enabled = false;
    recWaiting->visible = false;
}
