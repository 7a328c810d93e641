// Fuzzes a saved game as the menu reads it: unscrambled, described in the load panel, then loaded into the
// progress (or refused with a message). The raw unscrambler is fuzzed with the game's keys too.
#include "fuzz_text.h"
#include "menu/save_game.h"
#include "menu/scrambler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string contenu = texteEntree(data, size);
    const std::string document = debrouillerSauvegarde(contenu);
    (void)infosSauvegarde(document);
    Progress progress;
    (void)chargerDocument(document, progress);
    // The document itself, as if the scrambling had been undone by hand.
    Progress brut;
    (void)chargerDocument(contenu, brut);
    (void)infosSauvegarde(contenu);
    (void)debrouillerTexte(contenu, CLE_A, CLE_B, false);
    return 0;
}
