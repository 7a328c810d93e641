// --give KEY=VALUE: sets any field of the progress (its plain name, or "progress.NAME"), of the options
// ("settings.NAME") or the gamepad choice ("useJoypad") before a run, converted by the field's own type.
#include "game/give.h"
#include <stdexcept>
#include <type_traits>
#include "app/TfMain.h"

namespace {

float reel(const std::string& texte) {
    size_t lus = 0;
    const float valeur = std::stof(texte, &lus);
    if (lus != texte.size()) throw std::invalid_argument(texte);
    return valeur;
}

double reelDouble(const std::string& texte) {
    size_t lus = 0;
    const double valeur = std::stod(texte, &lus);
    if (lus != texte.size()) throw std::invalid_argument(texte);
    return valeur;
}

int entier(const std::string& texte) {
    size_t lus = 0;
    const int valeur = std::stoi(texte, &lus);
    if (lus != texte.size()) throw std::invalid_argument(texte);
    return valeur;
}

bool booleen(const std::string& texte) {
    if (texte == "1" || texte == "true") return true;
    if (texte == "0" || texte == "false") return false;
    throw std::invalid_argument(texte);
}

TDifficulte difficulte(const std::string& texte) {
    const int valeur = entier(texte);
    if (valeur < 0 || valeur > 2) throw std::invalid_argument(texte);
    return static_cast<TDifficulte>(valeur);
}

// The text as the field's own type; throws std::invalid_argument when it is not one.
template <class Champ>
void convertir(const std::string& texte, Champ& champ) {
    if constexpr (std::is_same_v<Champ, bool>) champ = booleen(texte);
    else if constexpr (std::is_same_v<Champ, int>) champ = entier(texte);
    else if constexpr (std::is_same_v<Champ, float>) champ = reel(texte);
    else if constexpr (std::is_same_v<Champ, double>) champ = reelDouble(texte);
    else if constexpr (std::is_same_v<Champ, TDifficulte>) champ = difficulte(texte);
    else champ = texte;
}

// Sets the field called `nom` of `record`; false when the record has no such field.
template <class Record>
bool donnerChamp(Record& record, const std::string& nom, const std::string& texte) {
    bool trouve = false;
    visiterChamps(record, [&](const char* champNom, auto& champ) {
        if (trouve || nom != champNom) return;
        trouve = true;
        convertir(texte, champ);
    });
    return trouve;
}

bool commencePar(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

// The key on the window's records; false for an unknown key.
bool donner(Progress& progress, Settings& settings, InputBindings& bindings, const std::string& cle,
            const std::string& texte) {
    if (cle == "useJoypad") {
        bindings.useJoypad = booleen(texte);
        return true;
    }
    if (commencePar(cle, "settings.")) return donnerChamp(settings, cle.substr(9), texte);
    return donnerChamp(progress, commencePar(cle, "progress.") ? cle.substr(9) : cle, texte);
}

}  // namespace

void verifierDon(const std::string& cle, const std::string& valeur) {
    // The conversion is tried on scratch records: the real window does not exist yet.
    Progress progress;
    Settings settings;
    InputBindings bindings;
    bool connu = false;
    try {
        connu = donner(progress, settings, bindings, cle, valeur);
    } catch (const std::exception&) {
        throw std::invalid_argument("--give: bad value \"" + valeur + "\" for " + cle);
    }
    if (!connu) throw std::invalid_argument("--give: unknown key \"" + cle + "\"");
}

void appliquerDon(TfMain& f, const std::string& cle, const std::string& valeur) {
    donner(f.progress, f.settings, f.input.bindings, cle, valeur);
    // What a level start derives from these values follows them.
    const std::string champ = commencePar(cle, "progress.") ? cle.substr(9) : cle;
    if (champ == "nbEnergie" && f.recMarqueurEnergie) f.recMarqueurEnergie->width = f.progress.nbEnergie;
    if (champ == "aSuperBottes") f.tPeutCourir.setEnabled(f.progress.aSuperBottes);   // arms the double tap
    if (champ == "tEnnemiToucheDelais") f.tEnnemiTouche.setInterval(f.progress.tEnnemiToucheDelais);
}
