// The zone map as a table: each zone with the accesses its caught console opens.
// A zone missing from the table opens nothing; the castle rule is applied after.
#include "menu/zone_access.h"
#include <string_view>
#include <vector>

namespace {

struct ZoneOpening {
    std::string_view zone;
    std::vector<bool Progress::*> opens;
};

const ZoneOpening openings[] = {
    {"foret", {&Progress::accesJungle, &Progress::accesVillage}},
    {"village", {&Progress::accesGrotte, &Progress::accesJungle}},
    {"jungle", {&Progress::accesMontagnes}},
    {"grotte", {&Progress::accesDesert}},
    {"desert", {&Progress::accesMontagnes}},
    {"montagnes", {&Progress::accesDesert}},
    {"chateau", {}},
};

}  // namespace

void ouvrirZones(Progress& progress) {
    if (progress.consoleAttrapee)
        for (const ZoneOpening& opening : openings)
            if (opening.zone == progress.niveau)
                for (bool Progress::*access : opening.opens) progress.*access = true;
    progress.accesChateau = progress.accesVillage && progress.accesGrotte && progress.accesDesert &&
                            progress.accesMontagnes && progress.accesJungle;
}
