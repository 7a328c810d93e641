// The pause toggle and the four option icons of the pause strip (music, sound, gamepad, frame rate).
// The pause freezes the frames, the countdown, the run's energy drain and the element animations.
#include "app/TfMain.h"

void TfMain::basculerPause(bool avecImage) {
    enPause = !enPause;
    if (avecImage) {
        imgPause->bringToFront();
        imgPause->visible = enPause;
    }
    if (enPause) {
        griserIcone(imgJoypad, !input.bindings.useJoypad);
        griserIcone(imgMusics, !progress.musiques);
        griserIcone(imgSound, !progress.sons);
        griserIcone(imgFPS, !afficherFPS());
        ajouterTempsEcoule();  // the countdown stops
        // The run's drain is a timer of its own, which the frozen frames do not stop: left running, a
        // pause taken mid-run would empty the gauge and cost a life while nobody plays.
        tCourt.setEnabled(false);
        // The highlight starts on the music icon, where the focus code now points.
        composantActif = 10;
        if (glowEffectJoypad->parent() != imgMusics) glowEffectJoypad->setParent(imgMusics);
        glowEffectJoypad->enabled = input.bindings.useJoypad;
        // The player that is sounding is the one held where it is; it is the one that goes on from there.
        if (progress.musiques) {
            musiqueEnPause = musiqueChangee ? &MediaMusiqueBoss : &MediaMusique;
            musiqueEnPause->pause();
        }
    } else {
        progress.heureDebut = maintenant();  // the countdown resumes from where it stopped
        if (progress.musiques) {
            eng::MediaPlayer& musique = musiqueEnPause ? *musiqueEnPause : musiqueCourante();
            musique.setVolume(VOLUME_MUSIQUE);
            musique.resume();
        } else if (musiqueEnPause) {
            musiqueEnPause->stop();   // switched off during the pause: the music is not left held
        }
        musiqueEnPause = nullptr;
        // The held keys were dropped when the pause began and their releases were ignored since: a run
        // under way would otherwise go on draining the energy of a hero standing still.
        if (hero.joueurCourt) {
            hero.joueurCourt = false;
            tCourt.setEnabled(false);
            hero.peutCourirDroite = false;
            hero.peutCourirGauche = false;
        }
    }
    initialiserTouches(true);
    if (aniPlayer) aniPlayer->pause = enPause;
    for (eng::Layout* conteneur : {recBonus, recEnnemi, recPlateforme, recPlateformeTournante, recDecorAnime,
                                   recSpeciaux, recBonus2, recEnnemi2, recPlateforme2, recDecorAnime2, recSpeciaux2})
        if (conteneur) pauserAnimations(*conteneur, enPause);
}

// The icon's grey fill marks its option as off.
void TfMain::griserIcone(eng::Image* icone, bool gris) {
    if (!icone) return;
    if (auto* effet = icone->firstChildOfType<eng::FillRGBEffect>()) effet->enabled = gris;
}

void TfMain::basculerGrisIcone(eng::Image* icone) {
    if (!icone) return;
    if (auto* effet = icone->firstChildOfType<eng::FillRGBEffect>()) effet->enabled = !effet->enabled;
}

void TfMain::imgMusicsClick() {
    progress.musiques = !progress.musiques;
    basculerGrisIcone(imgMusics);
}

void TfMain::imgSoundClick() {
    progress.sons = !progress.sons;
    basculerGrisIcone(imgSound);
}

void TfMain::imgJoypadClick() {
    input.bindings.useJoypad = !input.bindings.useJoypad;
    griserIcone(imgJoypad, !input.bindings.useJoypad);
}

void TfMain::imgFPSClick() {
    const bool montrer = !afficherFPS();
    changerAfficherFPS(montrer);
    griserIcone(imgFPS, !montrer);
    tFPS.setEnabled(montrer);
    lblFPS->visible = montrer;
}
