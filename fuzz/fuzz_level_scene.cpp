// Fuzzes the whole level build as the player meets it: the document written as a level resource, entered as
// an exit enters a level (pictures, planes, elements, hero, weather), then a few game ticks, headless.
// A broken level must end in the game's own error report; any other exception or crash is a finding.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include "app/game_runner.h"
#include "engine/errors.h"
#include "fuzz_text.h"
#include "level/level_cli.h"

namespace {

constexpr int TICKS_PER_INPUT = 3;

struct Partie {
    std::filesystem::path dossier;
    CommandLine options;
    std::unique_ptr<GameRunner> runner;

    Partie() {
        dossier = std::filesystem::temp_directory_path() / ("zorlin-fuzz-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier / "data");
        options.headless = true;
        options.dataDir = (dossier / "data").string();
        options.resourcesDir = dossier.string();   // fuzz.json; the shipped pictures come after it
        options.level = "fuzz";
        runner = std::make_unique<GameRunner>(options);
        runner->fenetre().resources.addSearchDir(ZORLIN_FIXTURES "/replays");
        eng::setErrorHandler([](const std::string&) {});   // refused levels are expected, and quiet
        runner->fenetre().FormCreate();
        runner->fenetre().FormShow();
    }
    ~Partie() {
        runner->fenetre().FormDestroy();
        runner.reset();
        std::filesystem::remove_all(dossier);
    }
};

Partie& partie() {
    static Partie instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Partie& p = partie();
    std::ofstream(p.dossier / "fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The first level starts as --level starts it; the next ones as an exit from the previous one.
    static bool premier = true;
    if (premier) demarrerNiveauDirect(p.runner->fenetre(), p.options);
    else p.runner->fenetre().lancerNiveau("fuzz", -1, -1, 1);
    premier = false;
    for (int k = 0; k < TICKS_PER_INPUT; ++k) {
        p.runner->manualClock()->advance(GameRunner::TICK_MS);
        p.runner->engine().step();
    }
    return 0;
}
