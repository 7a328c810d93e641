// The level countdown in the head-up display: "nn:ss", red and blinking in the last 30 seconds,
// "Bonus" struck through once it has expired (the game goes on; only the bonus stage is lost).
#include "app/TfMain.h"
#include "game/chrono.h"

void TfMain::mettreAJourChrono() {
    // The frame after the countdown showed 00:00, the time is up for good.
    if (chronoAZero || chronoExpire) {
        chronoExpire = true;
        aniChrono->stopAtCurrent();
        lblChrono->opacity = 1;
        lblChrono->bold = false;
        lblChrono->strikeOut = true;
        lblChrono->text = texteChronoExpire;
        return;
    }
    const std::string texte = formaterChrono(tempsRestant());
    lblChrono->text = texte;
    chronoAZero = texte == texteChronoZero;
    lblChrono->bold = true;
    if (texte == texteChronoAlerte) {
        lblChrono->color = eng::colors::Red;
        if (!aniChrono->running()) aniChrono->start();
    }
}

double TfMain::tempsRestant() const {
    return progress.maxTime - progress.tempsEcoule - (maintenant() - progress.heureDebut);
}
