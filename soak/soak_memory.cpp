// Loads one level again and again in one headless game, as an exit to another level does, and measures resident
// memory after each load: it must stay within a bound of the first measured load's. Usage: soak_memory LEVEL LOADS MB.
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include "app/game_runner.h"
#include "level/level_cli.h"

namespace {

constexpr int TICKS_PER_LOAD = 30;   // the level's first half second: the start sequence and the first frames
// The renderer keeps a texture for 600 frames after its last use (about ten seconds), so the textures of the
// levels left behind fill that window over the first loads: the measured loads come after it.
constexpr int WARMUP_LOADS = 600 / TICKS_PER_LOAD + 1;

double residentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " LEVEL LOADS MB\n";
        return 2;
    }
    const int loads = std::stoi(argv[2]);
    const double allowedMb = std::stod(argv[3]);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zorlin-soak-memory-" + std::to_string(::getpid()));
    CommandLine options;
    options.headless = true;
    options.dataDir = data.string();
    options.level = argv[1];
    double first = 0, highest = 0, last = 0;
    {
        GameRunner runner(options);
        TfMain& f = runner.fenetre();
        f.FormCreate();
        f.FormShow();
        demarrerNiveauDirect(f, options);   // the first load as --level makes it, the others as an exit to it
        for (int load = 1 - WARMUP_LOADS; load <= loads; ++load) {
            if (load > 1 - WARMUP_LOADS) f.lancerNiveau(options.level, -1, -1, 1);
            for (int k = 0; k < TICKS_PER_LOAD; ++k) {
                runner.manualClock()->advance(GameRunner::TICK_MS);
                runner.engine().step();
            }
            if (load < 1) continue;   // warming up
            last = residentMb();
            if (load == 1) first = last;
            highest = std::max(highest, last);
            if (load == 1 || load % 10 == 0) std::printf("load %d: resident %.1f MB\n", load, last);
        }
        f.FormDestroy();
    }
    std::filesystem::remove_all(data);
    std::printf("%s: %d loads after %d to warm up, resident %.1f MB after the first, %.1f MB at most, "
                "%.1f MB after the last\n", argv[1], loads, WARMUP_LOADS, first, highest, last);
    if (highest - first > allowedMb) {
        std::printf("resident memory grew by %.1f MB (allowed %.1f MB)\n", highest - first, allowedMb);
        return 1;
    }
    return 0;
}
