// The scaling model and window repaint bookkeeping: the game zone is laid out in level units and zoomed
// by SCALE; the camera works from half the visible area; repaints are counted for the FPS display.
#include <algorithm>
#include "app/TfMain.h"
#include "level/TScrolling.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameIntro.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"
#include "screens/TfStore.h"

void TfMain::ajusterZoneJeu() {
    const eng::Layout& fenetre = engine.root();
    const float zoomX = layZoneJeu->scale.x != 0 ? layZoneJeu->scale.x : 1;
    const float zoomY = layZoneJeu->scale.y != 0 ? layZoneJeu->scale.y : 1;
    layZoneJeu->width = fenetre.width / zoomX;
    layZoneJeu->height = fenetre.height / zoomY;
    placerHUD();   // the head-up display spans the zone
}

float TfMain::scalePourAffichage(bool pleinEcran, float largeurFenetre) const {
    if (!pleinEcran) return 2.5f;
    return largeurFenetre > 1920 ? SCALE_INITIALE * largeurFenetre / 1920 : SCALE;
}

void TfMain::calculerDemiZoneJeu() {
    if (layZoneJeu->scale.x != SCALE) {
        demiZoneJeuH = layZoneJeu->height / SCALE * 0.5f;
        demiZoneJeuW = layZoneJeu->width / SCALE * 0.5f;
    } else {
        demiZoneJeuH = layZoneJeu->height * 0.5f;
        demiZoneJeuW = layZoneJeu->width * 0.5f;
    }
}

// The intro, the menu, the tutorial, the story and the bonus stage's messages (Ready, Go, the help line and the
// result box) are laid out for the 1000 x 576 design window; a larger window shows them larger, in proportion.
void TfMain::ajusterMenu() {
    const eng::Layout& fenetre = engine.root();
    const float echelle = std::max(1.f, std::min(fenetre.width / 1000.f, fenetre.height / 576.f));
    frmGameMenu->scale = {echelle, echelle};
    frmGameIntro->scale = {echelle, echelle};
    frmGameHowToPlay->Layout5->scale = {echelle, echelle};
    frmGameHistory->Layout7->scale = {echelle, echelle};
    layBonus->scale = {echelle, echelle};
    layBonus->width = fenetre.width / echelle;   // what the window's layout gives a scaled client child
    layBonus->height = fenetre.height / echelle;
    layBonus->realign();
}

void TfMain::FormResize() {
    ajusterMenu();
    frmStore->ajuster(engine.root().width, engine.root().height);   // Exit stays in reach of an open shop
    if (frmMap->visible) placerZonesCarte();
    frmGameIntro->ResizeIntro();
    // A level on show keeps its fit: the zone filling the new window would uncentre a small level.
    const bool niveauAffiche = layZoneJeu->visible && layNiveau && layNiveau->width > 0;
    if (niveauAffiche) ajusterZoneAuNiveau();
    else ajusterZoneJeu();
    calculerDemiZoneJeu();
    deplacerJoueur();
    const float W = layZoneJeu->width;
    const float H = layZoneJeu->height;
    for (TScrolling* strip : listeScrollings) couvrirZone(*strip, W, H);
}

// A strip is one picture wider (and, repeating vertically, one taller) than the zone, so its wrap-around
// never shows a gap.
void TfMain::couvrirZone(TScrolling& strip, float W, float H) {
    if (!strip.Rectangle || !strip.Rectangle->fill.bitmap) return;
    const eng::Bitmap& image = *strip.Rectangle->fill.bitmap;
    if (image.isEmpty()) return;
    const float w = static_cast<float>(image.width());
    strip.Rectangle->width = w * (W / w + 1);
    if (strip.continueY) {
        const float h = static_cast<float>(image.height());
        strip.Rectangle->height = h * (H / h + 1);
        strip.height = h;
    }
}

void TfMain::FormPaint() {
    if (layZoneJeu->visible) ++FPaintCount;
}

void TfMain::tFPSTimer() {
    lblFPS->text = "FPS: " + std::to_string(FPaintCount);
    FPaintCount = 0;
}

void TfMain::FormVirtualKeyboardShown(float hauteurClavier) {
    frmGameMenu->align = eng::Align::Top;
    frmGameMenu->height = engine.root().height - hauteurClavier;
}

void TfMain::FormVirtualKeyboardHidden() {
    frmGameMenu->align = eng::Align::Contents;
}
