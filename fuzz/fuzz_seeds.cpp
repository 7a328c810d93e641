// Writes the seeds the game's own writers make for the fuzzers of its files: config.dat, saved games
// (scrambled and plain) and a high-score table. Usage: fuzz_seeds CORPUS_DIR (one folder per target).
#include <filesystem>
#include <fstream>
#include <iostream>
#include "engine/random.h"
#include "menu/config_file.h"
#include "menu/high_scores.h"
#include "menu/save_game.h"

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so each target's folder exists before its first seed is
// written; binary mode keeps the bytes exactly as the writers made them.
void ecrire(const fs::path& fichier, const std::string& octets) {
    fs::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary) << octets;
}

void graines(const fs::path& corpus) {
    Settings reglages;
    // The default options give one seed; the changed ones below give a second with difficulty,
    // lives, opacity, display mode and joypad set away from the defaults.
    ecrire(corpus / "config" / "default.dat", ecrireConfig(reglages));
    reglages.difficulte = TDifficulte::difficile;
    reglages.nbVie = 5;
    reglages.opacity = 0.4f;
    reglages.resolution = "full screen";
    reglages.useJoypad = true;
    reglages.btnJump = "2";
    ecrire(corpus / "config" / "changed.dat", ecrireConfig(reglages));

    // One generator with a fixed seed serves both saves in turn, the new game's first.
    eng::Random hasard(11);
    Progress debut;
    debut.playerName = "Zorlin";
    Progress avance = debut;
    avance.nbVie = 7;
    avance.nbPoints = 12345;
    avance.difficulte = TDifficulte::difficile;
    // Each progress gives two seeds: the scrambled .save for the menu's path, and the plain .txt
    // for the fuzzer's direct read of the document.
    for (const auto& [nom, progress] : {std::pair{"new", debut}, std::pair{"advanced", avance}}) {
        const std::string document = documentSauvegarde(progress, "20261213", "Linux");
        ecrire(corpus / "save" / (std::string(nom) + ".save"), brouillerSauvegarde(document, hasard));
        ecrire(corpus / "save" / (std::string(nom) + ".txt"), document);
    }

    const fs::path scores = corpus / "high_scores" / "highscores.gdb";
    fs::create_directories(scores.parent_path());
    // Removes any table left by an earlier run, so the seed holds only the two entries added
    // below.
    fs::remove(scores);
    TableHighScores table(scores.string());
    table.ajouter({"Zorlin", 1250, 2026, 12, 13, 1});
    table.ajouter({"Elodie", 4000, 2025, 3, 5, 2});
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 when the corpus folder is not the single argument.
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS_DIR\n";
        return 2;
    }
    graines(argv[1]);
    return 0;
}
