// The player's name: whether it can name a save file, and the secret names that give a head start.
// A name is kept as typed (spaces around it too); it only has to be a safe, short file name.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "state/progress.h"

// Why the name cannot be used as "<name>.save" (a short English sentence), or nullopt when it can.
// Refused: empty once blanks and control characters are trimmed; control characters (below 0x20, 0x7F);
// "/" or "\"; "." or ".." or any "..", which could leave the saves folder; more than 32 characters
// (code points).
std::optional<std::string> raisonNomRefuse(std::string_view nom);

// The secret name's index 0..5, or -1: only an exact match, letter case and every character included, counts
// ("QUARZO " is an ordinary name). The names, in order: PLURVOKENTASH_BIRO, QUARZO, TRUFELMANK, SKANDIVORE!,
// BLIXTERSUN, HOLMWICK.
int indexCodeNom(std::string_view nom);

// What a secret name gives: 0 everything (every zone, the three swords, the boots, 300 diamonds, energy 125
// with 5 now), 1 every zone with the first sword and the boots, 2 the first sword and the boots,
// 3 300 diamonds, 4 30 lives, 5 the three swords. Any other index gives nothing.
void appliquerCodeNom(int index, Progress& progress);
