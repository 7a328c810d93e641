// Leaving a level through an exit: the countdown left is kept for the next level, the game pauses behind
// the "Loading..." panel and the game zone pixelates; the end of the pixelation launches the destination.
#include "app/TfMain.h"

void TfMain::commencerSortieNiveau() {
    progress.saveTime = (progress.maxTime - progress.tempsEcoule) - (maintenant() - progress.heureDebut);
    basculerPause(false);
    recInfoSpecial->visible = false;   // the exit's bubble would show through the "Loading..." panel
    recWaiting->visible = true;
    recWaiting->bringToFront();
    PixelateEffect->enabled = true;
    aniPixel->start();
}
