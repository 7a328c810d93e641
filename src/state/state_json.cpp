// JSON conversion of the plain state records: each record's field list (visiterChamps) read and written
// by name, so the state dump, --give and the saved files all see the same names.
#include <nlohmann/json.hpp>
#include "state/hero_state.h"
#include "state/level_info.h"
#include "state/progress.h"
#include "state/settings.h"

// Templated on the JSON type so one writer serves both nlohmann::json and ordered_json; with
// ordered_json the keys keep the order left, top, width, height, while plain json stores them
// sorted.
template <class Json>
void to_json(Json& j, const IntRect& r) {
    j = {{"left", r.left}, {"top", r.top}, {"width", r.width}, {"height", r.height}};
}
// Each key read with j.value and the field's current value as the default, so a missing key leaves
// that coordinate as it was.
void from_json(const nlohmann::json& j, IntRect& r) {
    r.left = j.value("left", r.left);
    r.top = j.value("top", r.top);
    r.width = j.value("width", r.width);
    r.height = j.value("height", r.height);
}
// Same pattern as IntRect: three jump flags written by name and read back with the current values
// as defaults.
template <class Json>
void to_json(Json& j, const HeroGroundFlags& f) {
    j = {{"sautEnCours", f.sautEnCours}, {"enMontee", f.enMontee}, {"enDescente", f.enDescente}};
}
void from_json(const nlohmann::json& j, HeroGroundFlags& f) {
    f.sautEnCours = j.value("sautEnCours", f.sautEnCours);
    f.enMontee = j.value("enMontee", f.enMontee);
    f.enDescente = j.value("enDescente", f.enDescente);
}

template <class Json>
void to_json(Json& j, const DecorTouche& d) {
    j = {{"nom", d.nom}, {"parLaGauche", d.parLaGauche}, {"ecart", d.ecart}, {"plusLargeQueHaut", d.plusLargeQueHaut}};
}
// As for the other small records, an absent key keeps the field's current value rather than
// resetting it.
void from_json(const nlohmann::json& j, DecorTouche& d) {
    d.nom = j.value("nom", d.nom);
    d.parLaGauche = j.value("parLaGauche", d.parLaGauche);
    d.ecart = j.value("ecart", d.ecart);
    d.plusLargeQueHaut = j.value("plusLargeQueHaut", d.plusLargeQueHaut);
}

namespace {

template <class Json, class Record>
void ecrireChamps(Json& j, const Record& record) {
    // The target is reset to an empty object first, so converting into a json that already holds
    // keys or another kind of value does not mix old content into the result.
    j = Json::object();
    // Each field is assigned through its own to_json, so nested records such as IntRect and the
    // difficulty enum use their own conversions, and the key order of an ordered_json follows
    // visiterChamps.
    visiterChamps(record, [&j](const char* nom, const auto& champ) { j[nom] = champ; });
}

// A key that is absent keeps the field's value, so an older dump or file still reads.
template <class Record>
void lireChamps(const nlohmann::json& j, Record& record) {
    visiterChamps(record, [&j](const char* nom, auto& champ) {
        // get_to converts into the existing field, so a nested record read here goes through its
        // own from_json and also keeps its absent sub-keys.
        if (const auto trouve = j.find(nom); trouve != j.end()) trouve->get_to(champ);
    });
}

}  // namespace

// One writer per JSON flavour and one reader per record; the readers accept only plain json.
void to_json(nlohmann::json& j, const Progress& p) { ecrireChamps(j, p); }
void to_json(nlohmann::ordered_json& j, const Progress& p) { ecrireChamps(j, p); }
void from_json(const nlohmann::json& j, Progress& p) { lireChamps(j, p); }
void to_json(nlohmann::json& j, const Settings& s) { ecrireChamps(j, s); }
void to_json(nlohmann::ordered_json& j, const Settings& s) { ecrireChamps(j, s); }
void from_json(const nlohmann::json& j, Settings& s) { lireChamps(j, s); }
void to_json(nlohmann::json& j, const HeroState& h) { ecrireChamps(j, h); }
void to_json(nlohmann::ordered_json& j, const HeroState& h) { ecrireChamps(j, h); }
void from_json(const nlohmann::json& j, HeroState& h) { lireChamps(j, h); }
void to_json(nlohmann::json& j, const LevelInfo& l) { ecrireChamps(j, l); }
void to_json(nlohmann::ordered_json& j, const LevelInfo& l) { ecrireChamps(j, l); }
void from_json(const nlohmann::json& j, LevelInfo& l) { lireChamps(j, l); }
