// Fuzzes the animation descriptions of level files: the moving elements' and the turning platforms'.
// Both parsers take any text: nothing may throw.
#include "fuzz_text.h"
#include "level/animation_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte = texteEntree(data, size);
    (void)parseAnimationDescription(texte);
    (void)parseTurningDescription(texte);
    (void)typeInterpolation(texte);
    (void)typeAnimation(texte);
    return 0;
}
