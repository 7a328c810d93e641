// Which zones a finished zone run opens, and the castle that opens once every other zone is open.
// Applied before saving, so the saved game remembers the way forward.
#pragma once
#include "state/progress.h"

// When the run's console was caught (`consoleAttrapee`), opens the zones that follow `niveau`:
// foret: jungle and village; village: grotte and jungle; jungle: montagnes; grotte: desert; desert: montagnes;
// montagnes: desert; chateau: none. Then, in every case, the castle is open exactly when the five others are.
void ouvrirZones(Progress& progress);
