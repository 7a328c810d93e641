// The options panel: difficulty, lives, music, sounds, display, frame rate, front-plane opacity, the input
// choice and the six keys. The arrows change the main window's settings; OK writes them to config.dat.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "menu/resolutions.h"
#include "menu/key_names.h"
#include "screens/TGameMenu.h"

namespace {

// Both tables are in the same order as champTouche's fields and the cbTouches rows, so index i
// means the same key everywhere.
const char* const NOMS_TOUCHES[] = {"cbUp", "cbDown", "cbLeft", "cbRight", "cbAction", "cbJump"};
const char* const LEGENDES_TOUCHES[] = {"Up :", "Down :", "Left :", "Right :", "Action :", "Jump :"};

const char* onOff(bool actif) { return actif ? "ON" : "OFF"; }

// The resolution as the value label shows it: sizes as they are, full screen with its capital.
std::string libelleDeResolution(const std::string& resolution) {
    // Settings store "full screen" in lower case, and the label shows it capitalised. Other
    // values, such as "800x600", pass through unchanged.
    return resolution == "full screen" ? "Full screen" : resolution;
}

// Each character goes through unsigned char so that std::tolower never receives a negative value.
std::string minuscules(std::string texte) {
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texte;
}

}  // namespace

void TGameMenu::construireOptions() {
    // Rows sit 38 px apart from y = 50, so row 6 is at y = 278. Each row's caption takes 150 px of
    // its 310 px.
    layOptions = menu::creerPanneau(*this, "layOptions", "Options", 600, 380, "aniLayOptions");
    eng::Node& p = *layOptions.cadre;
    auto ligne = [&](const char* nom, const char* legende, int rang, std::function<void()> prec,
                     std::function<void()> suiv) {
        return menu::creerLigneOption(p, nom, legende, {16, 50 + 38.f * static_cast<float>(rang), 310, 30}, 150,
                                      std::move(prec), std::move(suiv));
    };
    layDifficulte = ligne("layDifficulte", "Difficulty", 0, [this] { changerDifficulte(-1); },
                          [this] { changerDifficulte(1); });
    layVie = ligne("layVie", "Lives", 1, [this] { changerVies(-1); }, [this] { changerVies(1); });
    // Both arrows flip the same flag, so either one toggles between ON and OFF.
    layMusic = ligne("layMusic", "Musics", 2, [this] { jouerClic(); options.musics = !options.musics; majLibellesOptions(); },
                     [this] { jouerClic(); options.musics = !options.musics; majLibellesOptions(); });
    laySound = ligne("laySound", "Sounds", 3, [this] { jouerClic(); options.sounds = !options.sounds; majLibellesOptions(); },
                     [this] { jouerClic(); options.sounds = !options.sounds; majLibellesOptions(); });
    layFull = ligne("layFull", "Resolution", 4, [this] { changerResolution(-1); }, [this] { changerResolution(1); });
    layFPS = ligne("layFPS", "Show FPS", 5, [this] { jouerClic(); options.showFPS = !options.showFPS; majLibellesOptions(); },
                   [this] { jouerClic(); options.showFPS = !options.showFPS; majLibellesOptions(); });
    // The opacity box: 0 to 1 by steps of 0.1.
    auto pasOpacite = [this](int sens) {
        // The value is rounded to one decimal after each step so that float drift never shows, and
        // it is clamped to the 0 to 1 range. From 1.0, +0.1 gives 1.1, which becomes 1. The value
        // is copied into the settings.
        nbOpacity = std::clamp(std::round((nbOpacity + 0.1f * static_cast<float>(sens)) * 10) / 10, 0.f, 1.f);
        options.opacity = nbOpacity;
        majLibellesOptions();
    };
    layOpacity = ligne("layOpacity", "Opacity 1st plane :", 6, [pasOpacite] { pasOpacite(-1); },
                       [pasOpacite] { pasOpacite(1); });

    auto* controles = p.add<eng::Layout>();
    controles->name = "grpControls";
    controles->position = {335, 50};
    controles->width = 250;
    controles->height = 270;
    menu::creerTexte(*controles, "lblControls", "Controls", {0, 0, 250, 24}, 16, 0xFFFFE680);
    // Either arrow switches the input type; majLibellesOptions then shows the key rows or the
    // joypad button to match.
    auto basculerEntree = [this] {
        jouerClic();
        options.useJoypad = !options.useJoypad;
        majLibellesOptions();
    };
    cbTypeControl = menu::creerLigneOption(*controles, "cbTypeControl", "Input :", {0, 28, 250, 30}, 70, basculerEntree,
                                           basculerEntree);
    grpRedefine = controles->add<eng::Layout>();
    grpRedefine->name = "grpRedefine";
    grpRedefine->position = {0, 64};
    grpRedefine->width = 250;
    grpRedefine->height = 206;
    construireTouches(*grpRedefine);
    // This button shares the area of grpRedefine. majLibellesOptions shows only one of the two at
    // a time.
    btnJoypadTouches = menu::creerBouton(*controles, "btnJoypadTouches", "Configure joypad", {25, 90, 200, 40}, nullptr);
    btnOkOptions = menu::creerBouton(p, "btnOkOptions", "OK", {240, 330, 120, 38}, nullptr);
    construireConfigJoypad(p);
}

// The button set-up's panel, over the middle of the options: which step it is and the role to press for.
void TGameMenu::construireConfigJoypad(eng::Node& options) {
    layConfigureJoypad = options.add<eng::Rectangle>();
    layConfigureJoypad->name = "layConfigureJoypad";
    layConfigureJoypad->width = 320;
    layConfigureJoypad->height = 150;
    // Centred in the 600 x 380 panel, at (140, 115).
    layConfigureJoypad->position = {(600 - 320) / 2.f, (380 - 150) / 2.f};
    layConfigureJoypad->fill.kind = eng::FillKind::Solid;
    layConfigureJoypad->fill.color = 0xFF101828;
    layConfigureJoypad->strokeColor = 0xFFFFE680;
    layConfigureJoypad->strokeThickness = 3;
    layConfigureJoypad->xRadius = layConfigureJoypad->yRadius = 10;
    layConfigureJoypad->visible = false;
    lblConfigureJoypad = menu::creerTexte(*layConfigureJoypad, "lblConfigureJoypad", "", {10, 10, 300, 130}, 18);
}

void TGameMenu::afficherConfigJoypad(const std::string& texte) {
    lblConfigureJoypad->text = texte;
    layConfigureJoypad->visible = true;
    // The set-up panel is brought to the front so that it covers the rows beneath it.
    layConfigureJoypad->bringToFront();
}

void TGameMenu::construireTouches(eng::Node& groupe) {
    menu::creerTexte(groupe, "lblRedefine", "Redefine keys", {0, 0, 250, 20}, 13);
    for (int i = 0; i < 6; ++i) {
        // Rows 30 px apart from y = 24. The sixth row, at y = 174 and 26 px tall, ends at 200,
        // inside the group's 206 px.
        cbTouches[i] = menu::creerLigneOption(groupe, NOMS_TOUCHES[i], LEGENDES_TOUCHES[i],
                                              {0, 24 + 30.f * static_cast<float>(i), 250, 26}, 70,
                                              [this, i] { changerTouche(i, -1); }, [this, i] { changerTouche(i, 1); });
        // A click on the key's name waits for the next key pressed.
        eng::Label& valeur = *cbTouches[i].valeur;
        valeur.hitTest = true;
        // The row waits for the next key: its label shows "Press a key" until toucheChoisie or an
        // arrow clears toucheEnAttente.
        valeur.onClick = [this, i](eng::Node&) {
            jouerClic();
            toucheEnAttente = i;
            majLibellesOptions();
        };
    }
}

int* TGameMenu::champTouche(int ligne) {
    // Any row outside 0 to 5 gives nullptr. The callers here pass only 0 to 5, or toucheEnAttente
    // once it is non-negative.
    int* const champs[] = {&options.up, &options.down, &options.left, &options.right, &options.action, &options.jump};
    return ligne >= 0 && ligne < 6 ? champs[ligne] : nullptr;
}

void TGameMenu::majDifficulteLibelle() {
    const char* const noms[] = {"Easy", "Normal", "Hard"};
    // The difficulty is used as an index into the three names; changerDifficulte keeps it between
    // 0 and 2.
    layDifficulte.valeur->text = noms[static_cast<int>(options.difficulte)];
}

void TGameMenu::majLibellesOptions() {
    majDifficulteLibelle();
    layVie.valeur->text = std::to_string(options.nbVie);
    layMusic.valeur->text = onOff(options.musics);
    laySound.valeur->text = onOff(options.sounds);
    // The shown label is kept while its lower case still matches the settings, and it is rebuilt
    // only when the resolution changed elsewhere. For example, "800x600" matches itself and stays.
    if (minuscules(libelleResolution) != options.resolution) libelleResolution = libelleDeResolution(options.resolution);
    layFull.valeur->text = libelleResolution;
    layFPS.valeur->text = onOff(options.showFPS);
    char opacite[16];
    std::snprintf(opacite, sizeof opacite, "%.1f", static_cast<double>(nbOpacity));
    layOpacity.valeur->text = opacite;
    cbTypeControl.valeur->text = options.useJoypad ? "Joypad" : "Keyboard";
    // The key rows appear only for the keyboard, and the joypad button only for the joypad.
    grpRedefine->visible = !options.useJoypad;
    btnJoypadTouches.cadre->visible = options.useJoypad;
    for (int i = 0; i < 6; ++i)
        cbTouches[i].valeur->text = i == toucheEnAttente ? "Press a key" : getNomTouche(*champTouche(i));
}

void TGameMenu::changerDifficulte(int sens) {
    jouerClic();
    // The new level is clamped, so Hard plus 1 stays Hard (2) and Easy minus 1 stays Easy.
    const int niveau = std::clamp(static_cast<int>(options.difficulte) + sens, 0, 2);
    options.difficulte = static_cast<TDifficulte>(niveau);
    majDifficulteLibelle();
}

// Lives go down to 1 and up to 5 with the arrows; a larger count read from the file only comes down.
void TGameMenu::changerVies(int sens) {
    jouerClic();
    // For example, 5 with +1 is refused because 5 > 4. A count of 7 read from the file goes to 6
    // with -1, but +1 does nothing.
    if (sens < 0 && options.nbVie > 1) --options.nbVie;
    if (sens > 0 && options.nbVie <= 4) ++options.nbVie;
    majLibellesOptions();
}

void TGameMenu::changerResolution(int sens) {
    jouerClic();
    // The next or previous resolution is found from the label as shown, and the settings keep its
    // lower-case form.
    libelleResolution = sens > 0 ? resolutionSuivante(libelleResolution) : resolutionPrecedente(libelleResolution);
    options.resolution = minuscules(libelleResolution);
    majLibellesOptions();
}

// The arrows walk the 34 entries of the list; a list with no selection starts from its first entry.
void TGameMenu::changerTouche(int ligne, int sens) {
    jouerClic();
    int* const code = champTouche(ligne);
    const int nombre = static_cast<int>(entreesTouches.size());
    const int index = indexEntreeTouche(*code);
    // Adding nombre before the modulo makes the walk wrap both ways: the first entry with -1 goes
    // to the last, and the last with +1 goes to 0. An unknown code goes to entry 0 whichever arrow
    // is pressed.
    const int suivant = index < 0 ? 0 : (index + sens + nombre) % nombre;
    *code = getCodeTouche(entreesTouches[static_cast<size_t>(suivant)]);
    // An arrow also cancels any row that is waiting for a key.
    toucheEnAttente = -1;
    majLibellesOptions();
}

bool TGameMenu::toucheChoisie(int codeTouche) {
    // Returns false when no row is listening, so the caller can use the key for something else. A
    // key missing from the list leaves the field unchanged, yet it still ends the wait and counts
    // as taken.
    if (toucheEnAttente < 0) return false;
    if (indexEntreeTouche(codeTouche) >= 0) *champTouche(toucheEnAttente) = codeTouche;
    toucheEnAttente = -1;
    majLibellesOptions();
    return true;
}
