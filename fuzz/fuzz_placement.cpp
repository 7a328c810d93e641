// Fuzzes the placement strings of a plane ("index:row:column;..." with random columns "r(a,w)") and the
// pixel positions the builders take from them, at the tile sizes levels use.
#include "fuzz_text.h"
#include "level/placement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const Placement& placement : parsePlacements(texteEntree(data, size))) {
        for (const int tileSize : {16, 32, 48}) {
            const int borne = placementDrawBound(placement, tileSize);
            const int tirage = borne > 0 ? borne - 1 : 0;   // the farthest draw
            (void)placementLeft(placement, tileSize, tirage);
            (void)placementTop(placement, tileSize, 64.0f);
        }
    }
    return 0;
}
