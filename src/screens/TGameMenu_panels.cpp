// The menu's panels other than the options: play, the name entry, the load list, the credits and the
// high-score table. At most one opens over the menu; the name entry and the load list open inside Play.
#include <algorithm>
#include "screens/TGameMenu.h"

namespace {

// FOND_LISTE is the background of the save list's frame and of each unchosen row. CHOIX_LISTE
// marks the chosen row, and choisirSauvegarde moves a row between the two colours.
constexpr eng::AlphaColor FOND_LISTE = 0xFF0E1C2C, CHOIX_LISTE = 0xFF2CA5BE;

// One clickable text in the credits panel: the label's node name, its shown text, and the address
// given to ouvrirUrl when it is clicked.
struct LigneCredit {
    const char* nom;
    const char* texte;
    const char* adresse;
};

// Our own credits; each line opens its page.
const LigneCredit CREDITS[] = {
    {"Label7", "Zorlin: design, levels and code by the Pemtrax team", "https://pemtrax.example/zorlin"},
    {"Label8", "Every picture drawn by our own pixel-art generator", "https://pemtrax.example/zorlin/art"},
    {"Label9", "Music and sounds from our own synthesiser; font Comfortaa", "https://fonts.google.com/specimen/Comfortaa"},
    {"Label10", "Built on SDL2, SDL_mixer, SDL_ttf, libpng, nlohmann/json, SQLite", "https://www.libsdl.org"},
    {"Label11", "Follow me on :", "https://pemtrax.example/zorlin"},
    {"Label12", "Thanks to everyone who played the early levels", "https://pemtrax.example/zorlin/thanks"},
    {"Label15", "Made with GCC, CMake and GoogleTest", "https://gcc.gnu.org"},
};
// These links are laid out left to right on the same row as the CREDITS entry named "Label11", in
// this order.
const LigneCredit LIENS[] = {
    {"Label29", "Videos", "https://pemtrax.example/videos"},
    {"Label33", "Code", "https://pemtrax.example/code"},
    {"Label34", "Web site", "https://pemtrax.example"},
};

// A box that opens inside the Play panel, over its buttons: the name entry and the load list.
eng::Rectangle* creerEncart(eng::Node& parent, const char* nom, float largeur, float hauteur) {
    auto* encart = parent.add<eng::Rectangle>();
    encart->name = nom;
    encart->width = largeur;
    encart->height = hauteur;
    encart->align = eng::Align::Center;
    encart->fill.color = 0xFF16324C;
    encart->strokeColor = eng::colors::White;
    encart->xRadius = encart->yRadius = 8;
    // Boxes start hidden. montrerSaisieNom and montrerListeSauvegardes each show one box and hide
    // the other, because both sit centered at the same place in the Play frame.
    encart->visible = false;
    return encart;
}

}  // namespace

void TGameMenu::construirePanneauJouer() {
    // Play must be built first, because both inner boxes below are created inside its frame.
    layPlay = menu::creerPanneau(*this, "layPlay", "Play", 510, 275, "aniLayPlay");
    btnNewGame = menu::creerBouton(*layPlay.cadre, "btnNewGame", "New game", {130, 75, 250, 55}, nullptr);
    btnLoadGame = menu::creerBouton(*layPlay.cadre, "btnLoadGame", "Load game", {130, 150, 250, 55}, nullptr);
    btnQuitPlay = menu::creerBouton(*layPlay.cadre, "btnQuitPlay", "X", {462, 10, 36, 36}, nullptr);
    construireSaisieNom();
    construireChargement();
}

void TGameMenu::construireSaisieNom() {
    layPseudo = creerEncart(*layPlay.cadre, "layPseudo", 380, 145);
    menu::creerTexte(*layPseudo, "lblPseudo", "Enter your name :", {20, 6, 340, 26}, 16, eng::colors::White,
                     eng::TextAlign::Leading);
    ePseudo = menu::creerBoiteSaisie(*layPseudo, "ePseudo", {20, 34, 340, 34});
    // Stays empty until refuserNom writes the reason a name was refused.
    lblRaisonPseudo = menu::creerTexte(*layPseudo, "lblRaisonPseudo", "", {20, 70, 340, 22}, 12, 0xFFFF8080);
    btnValiderPseudo = menu::creerBouton(*layPseudo, "btnValiderPseudo", "OK", {20, 96, 160, 38}, nullptr);
    btnCancelPseudo = menu::creerBouton(*layPseudo, "btnCancelPseudo", "Cancel", {200, 96, 160, 38}, nullptr);
}

void TGameMenu::construireChargement() {
    layLoad = creerEncart(*layPlay.cadre, "layLoad", 380, 251);
    menu::creerTexte(*layLoad, "lblTitreLoad", "Select a save state", {0, 6, 380, 28}, 18);
    // The frame clips its children, so the entries Layout can be taller than this 150-pixel window
    // and is scrolled by moving its y position. choisirSauvegarde counts on this 150 height.
    auto* fondListe = layLoad->add<eng::Rectangle>();
    fondListe->name = "lbSaveStates";
    fondListe->position = {12, 40};
    fondListe->width = 200;
    fondListe->height = 150;
    fondListe->fill.color = FOND_LISTE;
    fondListe->strokeColor = 0xFF03739E;
    fondListe->clipChildren = true;
    // Holds one 26-pixel row per save. montrerListeSauvegardes empties it, fills it again and sets
    // its height.
    lbSaveStates = fondListe->add<eng::Layout>();
    lbSaveStates->name = "lbSaveStatesEntrees";
    lbSaveStates->width = 200;
    lblInfo = menu::creerTexte(*layLoad, "lblInfo", "", {222, 40, 150, 150}, 13, eng::colors::White,
                               eng::TextAlign::Leading);
    lblInfo->verticalAlign = eng::TextAlign::Leading;
    lblErreurChargement = menu::creerTexte(*layLoad, "lblErreurChargement", "", {12, 192, 356, 16}, 11, 0xFFFF8080);
    btnCharger = menu::creerBouton(*layLoad, "btnCharger", "Load", {12, 208, 170, 36}, nullptr);
    btnAnnuler = menu::creerBouton(*layLoad, "btnAnnuler", "Cancel", {198, 208, 170, 36}, nullptr);
}

void TGameMenu::construireCredits() {
    layCredits = menu::creerPanneau(*this, "layCredits", "Credits", 600, 340, "aniLayCredits");
    float y = 52;
    for (const LigneCredit& ligne : CREDITS) {
        eng::Label* label = menu::creerTexte(*layCredits.cadre, ligne.nom, ligne.texte, {20, y, 560, 30}, 14);
        // liensCredits and adressesCredits grow in step, so index i of one always matches index i
        // of the other. The click handlers below depend on that pairing.
        liensCredits.push_back(label);
        adressesCredits.emplace_back(ligne.adresse);
        y += 36;
        // Only the "Label11" row gets the link labels; every other row stops here.
        if (std::string(ligne.nom) != "Label11") continue;
        // "Follow me on :" shares its row with the three link labels.
        label->width = 200;
        label->textAlign = eng::TextAlign::Leading;
        float x = 220;
        for (const LigneCredit& lien : LIENS) {
            // y has already moved down by 36, so y - 36 puts the links on the row just written.
            // They start at x 220 and step by 120, so they land at 220, 340 and 460.
            liensCredits.push_back(menu::creerTexte(*layCredits.cadre, lien.nom, lien.texte, {x, y - 36, 110, 30}, 14,
                                                    0xFF80D8FF));
            adressesCredits.emplace_back(lien.adresse);
            x += 120;
        }
    }
    // Covers all ten labels, seven credit lines plus three links. Each one, plain lines included,
    // gets a hover glow and opens its paired address on click.
    for (size_t i = 0; i < liensCredits.size(); ++i) {
        eng::Label& label = *liensCredits[i];
        label.hitTest = true;
        auto* glow = label.add<eng::GlowEffect>();
        glow->softness = 0.8f;
        glow->enabled = false;
        label.onMouseEnter = [glow](eng::Node&) { glow->enabled = true; };
        label.onMouseLeave = [glow](eng::Node&) { glow->enabled = false; };
        // Captures the index rather than the address and reads adressesCredits at click time.
        // Nothing happens while ouvrirUrl is unset.
        label.onClick = [this, i](eng::Node&) { if (ouvrirUrl) ouvrirUrl(adressesCredits[i]); };
    }
    btnOkCredits = menu::creerBouton(*layCredits.cadre, "btnOkCredits", "OK", {240, 294, 120, 36}, nullptr);
}

void TGameMenu::construireHallOfFame() {
    layHallOfFame = menu::creerPanneau(*this, "layHallOfFame", "High scores", 600, 340, "aniLayHallOfFame");
    layHallOfFame.cadre->fill.color = 0xF04A7FB4;
    menu::creerTexte(*layHallOfFame.cadre, "lblPointilles", std::string(60, '.'), {40, 40, 520, 12}, 12);
    // Builds one row for each entry already in lignesHallOfFame. Rows start at y 58 and are 32
    // apart, so the fifth row (n = 4) sits at 186.
    for (size_t n = 0; n < lignesHallOfFame.size(); ++n) {
        auto* ligne = layHallOfFame.cadre->add<eng::Layout>();
        ligne->name = "layLg" + std::to_string(n + 1);
        ligne->position = {30, 58 + 32.f * static_cast<float>(n)};
        ligne->width = 540;
        ligne->height = 30;
        // The labels start empty; their pointers are kept in lignesHallOfFame[n] so they can be
        // filled later.
        LigneHallOfFame& l = lignesHallOfFame[n];
        l.medaille = ligne->add<eng::Image>();
        l.medaille->name = "imgMedaille" + std::to_string(n + 1);
        l.medaille->position = {0, 1};
        l.medaille->width = l.medaille->height = 28;
        l.medaille->hitTest = false;
        const std::string suffixe = std::to_string(n + 1);
        l.lblNom = menu::creerTexte(*ligne, "lblNom" + suffixe, "", {40, 0, 200, 30}, 16, 0xFF0A1E50,
                                    eng::TextAlign::Leading);
        l.lblScore = menu::creerTexte(*ligne, "lblScore" + suffixe, "", {240, 0, 120, 30}, 16, eng::colors::White,
                                      eng::TextAlign::Trailing);
        l.lblDifficulte = menu::creerTexte(*ligne, "lblDifficulte" + suffixe, "", {370, 0, 70, 30}, 14, 0xFF0A3A8A);
        l.lblDate = menu::creerTexte(*ligne, "lblDate" + suffixe, "", {440, 0, 100, 30}, 14, 0xFF0A3A8A);
    }
    btnOkHallOfFame = menu::creerBouton(*layHallOfFame.cadre, "btnOkHallOfFame", "OK", {240, 294, 120, 36}, nullptr);
}

// The name entry and the load list are not checked here. They live inside the Play frame, so they
// only matter while Play is open.
bool TGameMenu::panneauOuvert() const {
    return layPlay.cadre->visible || layCredits.cadre->visible || layHallOfFame.cadre->visible ||
           layOptions.cadre->visible;
}

// Closes each of the four panels and hides both inner boxes, so the next time Play opens it shows
// only its buttons. It also sets the pending key back to -1.
void TGameMenu::fermerPanneaux() {
    for (const menu::Panneau* panneau : {&layPlay, &layCredits, &layHallOfFame, &layOptions})
        menu::fermerPanneau(*panneau);
    layPseudo->visible = false;
    layLoad->visible = false;
    toucheEnAttente = -1;
}

void TGameMenu::montrerSaisieNom() {
    // The load list is hidden first because it occupies the same place.
    layLoad->visible = false;
    layPseudo->visible = true;
    layPseudo->bringToFront();
    // Starts from an empty name and clears any earlier refusal reason.
    textePseudo.clear();
    ePseudo.texte->text.clear();
    lblRaisonPseudo->text.clear();
}

// Only a to z are changed, to A to Z. Every other byte, including UTF-8 bytes, is appended
// unchanged, so "zé1" becomes "Zé1".
void TGameMenu::taperNom(const std::string& texte) {
    for (char c : texte) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');   // the box types in upper case
        textePseudo += c;
    }
    ePseudo.texte->text = textePseudo;
}

void TGameMenu::effacerDernierCaractere() {
    // Removes one whole character: a UTF-8 sequence's continuation bytes go with its lead byte.
    while (!textePseudo.empty()) {
        const unsigned char dernier = static_cast<unsigned char>(textePseudo.back());
        textePseudo.pop_back();
        // A continuation byte has 10 as its top two bits, so the loop stops right after removing a
        // byte that is not one. For "Aé" it pops é's second byte, then its lead byte, and leaves
        // "A". On an empty name it does nothing.
        if ((dernier & 0xC0) != 0x80) break;
    }
    ePseudo.texte->text = textePseudo;
}

void TGameMenu::refuserNom(const std::string& raison) {
    // Turns on the entry box's refusal effect and shows the reason under the box.
    ePseudo.refus->enabled = true;
    lblRaisonPseudo->text = raison;
}

void TGameMenu::montrerListeSauvegardes(std::vector<std::string> noms) {
    layPseudo->visible = false;
    layLoad->visible = true;
    layLoad->bringToFront();
    lblInfo->text.clear();
    lblErreurChargement->text.clear();
    sauvegardes = std::move(noms);
    // Nothing is chosen until choisirSauvegarde runs; with an empty list the choice stays -1.
    sauvegardeChoisie = -1;
    lbSaveStates->deleteChildren();
    // Scrolls back to the top and sizes the entries at 26 pixels per name. For example, 8 saves
    // give a height of 208, taller than the 150-pixel window.
    lbSaveStates->position.y = 0;
    lbSaveStates->height = 26.f * static_cast<float>(sauvegardes.size());
    for (size_t i = 0; i < sauvegardes.size(); ++i) {
        auto* entree = lbSaveStates->add<eng::Rectangle>();
        entree->name = "entree" + std::to_string(i);
        entree->position = {0, 26.f * static_cast<float>(i)};
        entree->width = 200;
        entree->height = 26;
        entree->strokeVisible = false;
        entree->fill.color = FOND_LISTE;
        menu::creerTexte(*entree, "libelle", sauvegardes[i], {8, 0, 184, 26}, 14, eng::colors::White,
                         eng::TextAlign::Leading);
        // Captures the position, so a click chooses by index into sauvegardes.
        entree->onClick = [this, i](eng::Node&) { choisirSauvegarde(static_cast<int>(i)); };
    }
    // Choosing the first entry also fires onSauvegardeChoisie(0).
    if (!sauvegardes.empty()) choisirSauvegarde(0);
}

void TGameMenu::choisirSauvegarde(int index) {
    // Out-of-range indexes, including -1, change nothing and fire no callback.
    if (index < 0 || index >= static_cast<int>(sauvegardes.size())) return;
    sauvegardeChoisie = index;
    // Each child here is one of the Rectangles made by montrerListeSauvegardes, in the same order
    // as sauvegardes.
    for (size_t i = 0; i < lbSaveStates->childCount(); ++i)
        static_cast<eng::Rectangle*>(lbSaveStates->child(i))->fill.color =
            static_cast<int>(i) == index ? CHOIX_LISTE : FOND_LISTE;
    // Keeps the chosen entry inside the list's window.
    const float haut = 26.f * static_cast<float>(index), fenetre = 150;
    // For index 7, haut is 182. With the list at 0, 182 + 26 > 150, so the list moves to 150 - 182
    // - 26 = -58. Choosing index 1 afterwards gives 26 - 58 < 0, so the list moves to -26.
    if (haut + lbSaveStates->position.y < 0) lbSaveStates->position.y = -haut;
    if (haut + 26 + lbSaveStates->position.y > fenetre) lbSaveStates->position.y = fenetre - haut - 26;
    // A new choice clears any earlier load error before the listener is told.
    lblErreurChargement->text.clear();
    if (onSauvegardeChoisie) onSauvegardeChoisie(index);
}
