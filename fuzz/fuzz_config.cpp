// Fuzzes the reading of config.dat into the options, then writes them back as the options panel does.
#include "fuzz_text.h"
#include "menu/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Settings settings;
    lireConfig(texteEntree(data, size), settings);
    (void)ecrireConfig(settings);
    return 0;
}
