// Fuzzes the level document on its own: the JSON parse, the typed lookups of the level's values and the
// reading of every element table. Bad data may only raise the game's typed errors.
#include "engine/errors.h"
#include "fuzz_text.h"
#include "level/level_tables.h"

namespace {

// Runs one lookup; a typed error is the reader's refusal, a sound answer.
template <class Lookup> void essayer(Lookup lookup) {
    try {
        lookup();
    } catch (const eng::GameError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = LevelDocument::parse("fuzz", texteEntree(data, size));
    if (!document) return 0;
    const LevelDocument& d = *document;
    for (const char* cle : {"nom", "tileImage", "tilebackImage", "musique", "meteo", "playerHitBox",
                            "niveau.decor", "niveau.bonus", "niveau.ennemis", "niveau2.plateformes"})
        essayer([&] { (void)d.string(cle); });
    for (const char* cle : {"tileSize", "width", "height", "playerStartPosX", "playerStartPosY", "attaqueHitBox"})
        essayer([&] { (void)d.integer(cle); });
    for (const char* cle : {"gravity", "maxTimeEasy"}) essayer([&] { (void)d.number(cle); });
    for (const char* cle : {"needConsole", "night"}) essayer([&] { (void)d.boolean(cle); });
    for (const char* cle : {"maxTimeEasy", "maxTimeNormal", "maxTimeDifficult"}) essayer([&] { (void)d.minutes(cle); });
    essayer([&] { (void)d.array("scrollings"); });
    essayer([&] { (void)lireDecors(d); });
    essayer([&] { (void)lireDecorsTileset(d); });
    essayer([&] { (void)lirePlateformes(d); });
    essayer([&] { (void)lireBonus(d); });
    essayer([&] { (void)lireEnnemis(d); });
    essayer([&] { (void)lireSpeciaux(d); });
    return 0;
}
