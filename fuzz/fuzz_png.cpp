// Fuzzes PNG decoding as pictures are read: a broken file is a ResourceError, never a crash.
#include <vector>
#include "engine/bitmap.h"
#include "engine/errors.h"
#include "fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)eng::Bitmap::decodePng(std::vector<std::uint8_t>(data, data + size), "fuzz.png");
    } catch (const eng::GameError&) {
    }
    return 0;
}
