// Fuzzes the high-score table's file: any bytes as highscores.gdb are opened (or moved aside as damaged),
// read, and take one more entry. Each run starts from an empty folder.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include "fuzz_text.h"
#include "menu/high_scores.h"

namespace {

const std::filesystem::path& dossier() {
    static const std::filesystem::path chemin = [] {
        const char* shm = "/dev/shm";
        const std::filesystem::path base = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
        return base / ("zorlin-fuzz-scores-" + std::to_string(::getpid()));
    }();
    return chemin;
}

}  // namespace

// The table's notes about damaged files go to stderr; here nearly every input is one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::ostringstream sansNotes;
    std::cerr.rdbuf(sansNotes.rdbuf());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::remove_all(dossier());
    std::filesystem::create_directories(dossier());
    const std::string fichier = (dossier() / "highscores.gdb").string();
    std::ofstream(fichier, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        TableHighScores table(fichier);
        (void)table.meilleurs(10);
        table.ajouter({"Fuzz", 1250, 2026, 12, 13, 1});
        (void)table.meilleurs(10);
    }
    std::filesystem::remove_all(dossier());
    return 0;
}
