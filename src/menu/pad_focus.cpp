// The highlight a gamepad (or the arrow keys) moves from button to button on the menu, the map, the pause
// strip, the story and the tutorial, and what the action button (or Return) does to the highlighted one.
#include <utility>
#include "app/TfMain.h"
#include "input/pad_navigation.h"
#include "screens/TGameHistory.h"
#include "screens/TGameHowToPlay.h"
#include "screens/TGameMenu.h"
#include "screens/TfMap.h"

namespace {

// The first visible panel wins. The load list and the name entry are checked before Play, so they
// take the focus when they show over it.
PanneauMenu panneauVisible(const TGameMenu& m) {
    if (m.layLoad->visible) return PanneauMenu::chargement;
    if (m.layPseudo->visible) return PanneauMenu::saisieNom;
    if (m.layPlay.cadre->visible) return PanneauMenu::jouer;
    if (m.layCredits.cadre->visible) return PanneauMenu::credits;
    if (m.layHallOfFame.cadre->visible) return PanneauMenu::highScores;
    if (m.layOptions.cadre->visible) return PanneauMenu::options;
    return PanneauMenu::aucun;
}

// Turns the component name that composantMenu gives into its node. An unknown name gives nullptr,
// which surligner turns into a switched-off glow.
eng::Node* noeudMenu(TGameMenu& m, const std::string& nom) {
    const std::pair<const char*, eng::Node*> composants[] = {
        {"lbSaveStates", m.lbSaveStates},          {"btnAnnuler", m.btnAnnuler.cadre},
        {"btnCharger", m.btnCharger.cadre},        {"ePseudo", m.ePseudo.cadre},
        {"btnCancelPseudo", m.btnCancelPseudo.cadre}, {"btnValiderPseudo", m.btnValiderPseudo.cadre},
        {"btnNewGame", m.btnNewGame.cadre},        {"btnLoadGame", m.btnLoadGame.cadre},
        {"btnQuitPlay", m.btnQuitPlay.cadre},      {"btnOkCredits", m.btnOkCredits.cadre},
        {"btnOkHallOfFame", m.btnOkHallOfFame.cadre}, {"btnOkOptions", m.btnOkOptions.cadre},
        {"btnPlay", m.btnPlay.cadre},              {"btnCredit", m.btnCredit.cadre},
        {"btnHighScore", m.btnHighScore.cadre},    {"btnOptions", m.btnOptions.cadre},
        {"btnQuitter", m.btnQuitter.cadre}};
    for (const auto& [cle, noeud] : composants)
        if (nom == cle) return noeud;
    return nullptr;
}

// Zones are found by their image name, such as "imgVillage"; "Image2" is the map's own picture.
eng::Node* noeudCarte(TfMap& carte, const std::string& nom) {
    if (nom == "Image2") return carte.Image2;
    for (ZoneAffichee& zone : carte.zones)
        if (nom == zone.zone->image) return zone.image;
    return nullptr;
}

void surligner(eng::GlowEffect& glow, eng::Node* cible) {
    // The glow is reparented only when its target changes. A null target switches it off but
    // leaves it where it was.
    if (cible && glow.parent() != cible) glow.setParent(cible);
    glow.enabled = cible != nullptr;
}

// The parking node keeps the switched-off glow out of any button.
void eteindre(eng::GlowEffect& glow, eng::Node* parking) {
    glow.enabled = false;
    if (glow.parent() != parking) glow.setParent(parking);
}

// Only the four arrows give a direction; every other key gives none.
std::optional<std::string> directionDeFleche(int keyCode) {
    switch (keyCode) {
        case eng::keys::Up: return "haut";
        case eng::keys::Down: return "bas";
        case eng::keys::Left: return "gauche";
        case eng::keys::Right: return "droite";
        default: return std::nullopt;
    }
}

}  // namespace

// The highlight shows once the gamepad is in use or the keyboard has moved it on a screen.
bool TfMain::surbrillanceMontree() const { return input.bindings.useJoypad || surbrillanceClavier; }

// The menu hands the focus over as a code (a panel opens or closes); the highlight follows when it shows.
void TfMain::activerFocusMenu(int code) {
    TGameMenu& m = *frmGameMenu;
    composantActif = code;
    // With no highlight to show, the glow is parked on layMenu and only the code is kept.
    if (!surbrillanceMontree()) {
        eteindre(*m.glowEffectJoypad, m.layMenu);
        return;
    }
    // The glow sits on Play first. Since the fallback code equals the new code, a code that names
    // no component leaves it there.
    surligner(*m.glowEffectJoypad, m.btnPlay.cadre);
    oriComposantActif = code;
    appliquerFocusMenu(false);
}

// A move on a screen: without a highlight to show, the glow waits switched off in its parking place;
// otherwise the code moves and the screen's focus follows it (or refuses it).
bool TfMain::deplacerFocus(eng::GlowEffect& glow, eng::Node* parking, int deplacement) {
    if (!surbrillanceMontree()) {
        eteindre(glow, parking);
        return false;
    }
    // The previous code is kept so the apply step can roll back. For example, from 10, a move the
    // panel refuses restores 10.
    oriComposantActif = composantActif;
    composantActif += deplacement;
    return true;
}

void TfMain::naviguerMenu(const std::string& direction) {
    TGameMenu& m = *frmGameMenu;
    if (deplacerFocus(*m.glowEffectJoypad, m.layMenu, deplacementFocus(direction))) appliquerFocusMenu(true);
}

void TfMain::appliquerFocusMenu(bool clic) {
    TGameMenu& m = *frmGameMenu;
    if (clic) m.jouerClic();
    const std::optional<std::string> nom = composantMenu(panneauVisible(m), composantActif);
    // A code that names no component on the visible panel is undone, so the highlight stays put.
    if (!nom) {
        composantActif = oriComposantActif;
        return;
    }
    surligner(*m.glowEffectJoypad, noeudMenu(m, *nom));
}

void TfMain::naviguerCarte(const std::string& direction) {
    TfMap& carte = *frmMap;
    if (deplacerFocus(*carte.glowEffectJoypad, carte.Image2, deplacementFocus(direction))) appliquerFocusCarte(true);
}

void TfMain::appliquerFocusCarte(bool clic) {
    TfMap& carte = *frmMap;
    if (clic) frmGameMenu->jouerClic();
    // An image that matches no zone counts as unlocked.
    const auto verrouillee = [&carte](const std::string& image) {
        for (const ZoneAffichee& zone : carte.zones)
            if (image == zone.zone->image) return zone.verrouillee();
        return false;
    };
    const std::optional<FocusCarte> focus = focusCarte(composantActif, oriComposantActif, verrouillee);
    if (!focus) {
        composantActif = oriComposantActif;
        return;
    }
    // The code focusCarte returns replaces the moved one.
    composantActif = focus->code;
    surligner(*carte.glowEffectJoypad, noeudCarte(carte, focus->composant));
}

void TfMain::naviguerMenuPause(const std::string& direction) {
    if (deplacerFocus(*glowEffectJoypad, imgMusics, deplacementPause(direction))) appliquerFocusPause(true);
}

void TfMain::appliquerFocusPause(bool clic) {
    if (clic) frmGameMenu->jouerClic();
    const std::optional<std::string> nom = composantPause(composantActif);
    if (!nom) {
        composantActif = oriComposantActif;
        return;
    }
    eng::Image* const icones[] = {imgMusics, imgSound, imgJoypad, imgFPS};
    // The four icons are indexed by composantActif minus 10: 10 music, 11 sound, 12 joypad, 13
    // FPS. The index needs a code in that range.
    surligner(*glowEffectJoypad, icones[composantActif - 10]);
}

void TfMain::focusJoypadHistoire() {
    // The story and the tutorial each have a single button, so the highlight always lands on Play.
    surligner(*frmGameHistory->glowEffectJoypad, frmGameHistory->btnPlay.cadre);
}

void TfMain::focusJoypadTutoriel() {
    surligner(*frmGameHowToPlay->glowEffectJoypad, frmGameHowToPlay->btnPlay.cadre);
}

// Returns the node under the active stage's glow, or nullptr when that glow is off. The intro has
// no glow.
eng::Node* TfMain::composantSurligne() const {
    const eng::GlowEffect* glow = nullptr;
    switch (activeStage) {
        case TStage::menu: glow = frmGameMenu->glowEffectJoypad; break;
        case TStage::map: glow = frmMap->glowEffectJoypad; break;
        case TStage::history: glow = frmGameHistory->glowEffectJoypad; break;
        case TStage::howToPlay: glow = frmGameHowToPlay->glowEffectJoypad; break;
        case TStage::jeu: glow = glowEffectJoypad; break;
        case TStage::intro: break;
    }
    return glow && glow->enabled ? glow->parent() : nullptr;
}

// Buttons and pictures answer; the name box and the save list take no press.
void TfMain::cliquerComposantSurligne() {
    eng::Node* composant = composantSurligne();
    // The name box and the save list are skipped: pressing them would have no meaning.
    if (!composant || composant == frmGameMenu->ePseudo.cadre || composant == frmGameMenu->lbSaveStates) return;
    const bool cliquable = dynamic_cast<eng::Rectangle*>(composant) || dynamic_cast<eng::Image*>(composant);
    // Only a visible rectangle or image that has a click handler is pressed.
    if (cliquable && composant->onClick && composant->isVisibleInTree()) composant->onClick(*composant);
}

// The arrows move the highlight (the first press shows it where the focus is), Return presses the highlighted
// button and Escape leaves the map for the menu; on the story and the tutorial every one of them leads on.
bool TfMain::ecranToucheAppuyee(const eng::KeyEvent& e) {
    const std::optional<std::string> direction = directionDeFleche(e.keyCode);
    const bool entree = e.keyCode == eng::keys::Enter, echap = e.keyCode == eng::keys::Escape;
    // Any other key is left to the caller.
    if (!direction && !entree && !echap) return false;
    // A highlight counts as shown only when its glow is switched on, not just when the mode allows
    // it.
    const bool montree = surbrillanceMontree() && composantSurligne();
    switch (activeStage) {
        case TStage::menu:
            // Escape is left to the menu's own key handling, which closes panels.
            if (echap) return false;
            surbrillanceClavier = true;
            if (montree && direction) naviguerMenu(*direction);
            else activerFocusMenu(composantActif);
            if (entree) cliquerComposantSurligne();
            return true;
        case TStage::map:
            if (echap) {
                // Escape does exactly what a click on the map's picture does.
                frmMapImage2Click();
                return true;
            }
            surbrillanceClavier = true;
            if (montree && direction) naviguerCarte(*direction);
            else {
                // The fallback is set to the current code, so a refused focus keeps the code
                // unchanged.
                oriComposantActif = composantActif;
                appliquerFocusCarte(false);
            }
            if (entree) cliquerComposantSurligne();
            return true;
        case TStage::history:
        case TStage::howToPlay:
            surbrillanceClavier = true;
            if (activeStage == TStage::history) focusJoypadHistoire();
            else focusJoypadTutoriel();
            // Arrows only show the highlight; Return and Escape press Play.
            if (!direction) cliquerComposantSurligne();
            return true;
        default:
            return false;
    }
}
