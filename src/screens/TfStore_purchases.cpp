// Buying in the shop: opening it from a door, the confirmation of an article, the purchase and its
// effect on the hero's equipment, energy and lives, and leaving the shop back to the level.
#include <algorithm>
#include "app/TfMain.h"
#include "engine/resources.h"
#include "level/text_fields.h"
#include "screens/TfStore.h"

namespace {

// Scans the ten articles in order and returns a pointer into `articlesBoutique` itself, so a
// caller can turn it into an index by pointer difference; an unknown key gives nullptr.
const ArticleBoutique* articleDe(const std::string& cle) {
    for (const ArticleBoutique& article : articlesBoutique)
        if (cle == article.cle) return &article;
    return nullptr;
}

// Replaces every occurrence, resuming the search just after the inserted text so that text is
// never scanned again: "a|b|c" with "|" to "\r\n" makes two replacements.
std::string remplacer(std::string texte, const std::string& quoi, const std::string& par) {
    for (size_t pos = 0; (pos = texte.find(quoi, pos)) != std::string::npos; pos += par.size())
        texte.replace(pos, quoi.size(), par);
    return texte;
}

}  // namespace

// Only counts above 1 take the plural: 0 and 1 both give "diamond".
std::string TfMain::texteDiamants() const {
    return "You have " + std::to_string(progress.nbBonus) + " " + (progress.nbBonus > 1 ? "diamonds" : "diamond") + ".";
}

// `destination` is split on ':' and fields 1 and 2 are read unchecked, so it must hold at least
// three fields; field 1 becomes the title and field 2 the message, where each '|' becomes a line
// break.
void TfMain::ouvrirBoutique(const std::string& destination) {
    PixelateEffect->enabled = false;
    recWaiting->visible = false;
    basculerPause(false);
    frmStore->lblYouHave->text = texteDiamants();
    const auto champs = splitFields(destination, ':');
    frmStore->lblTitle->text = champs[1];
    frmStore->lblMessage->text = remplacer(champs[2], "|", "\r\n");
    // The veils are set both ways at every opening: a new game in the same run owns nothing again.
    frmStore->voiler(2, !progress.aEpee);
    frmStore->voiler(3, !progress.aEpee2);
    frmStore->voiler(7, !progress.aSuperBottes);
    // The frame is fitted to the current window before `initialiser` starts the opening animation
    // and the shop is shown.
    frmStore->ajuster(engine.root().width, engine.root().height);
    frmStore->initialiser();
    frmStore->visible = true;
    frmStore->bringToFront();
    initialiserTouches(true);
}

void TfMain::fermerBoutique() {
    if (!frmStore) return;
    frmStore->visible = false;
    frmStore->recConfirm->visible = false;
}

// The price comes from the price label's text, falling back to the article's listed price when
// that text does not parse; the question quotes the label text unchanged and the name in lower
// case. Buying is allowed when diamonds are at least the price: 5 diamonds for a price of 5
// passes.
void TfMain::preparerAchat(const std::string& cle) {
    const ArticleBoutique* article = articleDe(cle);
    if (!article) return;
    const size_t i = static_cast<size_t>(article - articlesBoutique.data());
    const std::string& textePrix = frmStore->lblPrixArticle[i]->text;
    const int prix = parseIntOr(textePrix, article->prix);
    const std::string question = remplacer(
        remplacer("Sure to buy $item for $cost ?", "$item", eng::toLower(frmStore->lblNameArticle[i]->text)), "$cost",
        textePrix);
    frmStore->montrerConfirmation(question, prix, cle, progress.nbBonus >= prix);
}

void TfMain::frmStorebtnBuyClick() {
    if (!frmStore->btnBuy->enabled) return;   // a refused purchase cannot be confirmed
    if (progress.sons) jouerSon(mpUpgradePlayer, VOLUME_EFFET);
    // `prixAchat` and `cleAchat` were stored by `montrerConfirmation` when the confirmation was
    // filled; both the shop's count and the HUD counter are refreshed.
    progress.nbBonus -= frmStore->prixAchat;
    frmStore->lblYouHave->text = texteDiamants();
    lblNbBonus->text = std::to_string(progress.nbBonus);
    appliquerAchat(frmStore->cleAchat);
    // Each "stamina" purchase takes 0.2 off; the clamp stops at zero, so 0.1 becomes 0, not -0.1.
    progress.endurance = std::max(0.0f, progress.endurance);
    frmStore->recConfirm->visible = false;
}

void TfMain::appliquerAchat(const std::string& cle) {
    // Measured before any branch changes the gauge: fruit or meat only act when the gauge is at
    // least 25 wider than its marker.
    const bool placeDansLaJauge = recEnergie->width - recMarqueurEnergie->width >= 25;
    if (cle == "sword1") {
        progress.aEpee = true;
        frmStore->voiler(2, false);
    } else if (cle == "sword2") {
        progress.aEpee2 = true;
        frmStore->voiler(3, false);
    } else if (cle == "sword3") {
        progress.aEpee3 = true;
    } else if (cle == "superboots") {
        progress.aSuperBottes = true;
    } else if (cle == "energy") {
        // Each purchase widens the gauge by 25 while the maximum is below 175: 150 becomes 175,
        // and later purchases leave it there.
        if (progress.maxEnergie < 175) {
            recEnergie->width += 25;
            progress.maxEnergie += 25;
            ajusterFondHUD();
        }
    } else if (cle == "onelife") {
        progress.nbVie += 1;
    } else if (cle == "stamina") {
        progress.endurance -= 0.2f;
    } else if (cle == "freeze") {
        progress.aFreeze = true;
        // Each purchase lengthens the delay by another 500, and the timer takes the new interval
        // at once.
        progress.tEnnemiToucheDelais += 500;
        tEnnemiTouche.setInterval(progress.tEnnemiToucheDelais);
    } else if (cle == "cerise" && placeDansLaJauge) {
        mangerNourriture(1);
    } else if (cle == "meat" && placeDansLaJauge) {
        // The marker's width is set straight from the maximum energy, so energy and marker width
        // share one scale.
        progress.nbEnergie = progress.maxEnergie;
        recMarqueurEnergie->width = progress.maxEnergie;
    }
}

// The shop is hidden and its confirmation box closed before play is unpaused.
void TfMain::frmStorebtnForgeBackClick() {
    fermerBoutique();
    basculerPause(false);
}
