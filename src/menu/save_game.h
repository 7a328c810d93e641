// Saved games, "<playerName>.save": a 47-line document of the player's progress, scrambled on disk.
// The document is written whole; loading reads it into a copy and changes nothing when it is damaged.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "engine/random.h"
#include "state/progress.h"

// "<playerName>.save"; check the name first with raisonNomRefuse (player_names.h).
std::string nomFichierSauvegarde(std::string_view playerName);

// The 47 lines, each ended by CR LF: name, date (yyyymmdd), OS, difficulty, nbMaxEnergy, sword level, boot,
// nbVie, the six zone accesses, seven pairs of zone-run lines (only the pair of `progress.niveau` filled:
// "<zone>temps=hh:mm:ss" and "<zone>OneLife=-1|0", the others empty), puissanceEpee, nbBonus, the seven
// consoles, the six bonus stages, then without keys maxEnergie, endurance, nbPoints, tEnnemiToucheDelais.
// Call ouvrirZones (zone_access.h) before, so the zones the run opened are saved open.
std::string documentSauvegarde(const Progress& progress, std::string_view dateAAAAMMJJ, std::string_view nomOS);

// The file's bytes: the document scrambled (CLE_A, CLE_B, reversed) followed by CR LF; and back.
std::string brouillerSauvegarde(std::string_view document, eng::Random& hasard);
std::string debrouillerSauvegarde(std::string_view contenuFichier);

// Loads an unscrambled document into `progress`: nullopt on success, else a one-line message naming the
// damage, and `progress` is then untouched. A keyed line's value is the text between its first and second
// '=' (a name "AB=CD" comes back "AB"); a line without '=' has an empty value. Refused: fewer than 43 lines;
// lines 5 to 8, 29, 30 and 46 that are no whole number (line 5 may be a decimal, as this game writes it);
// lines 44 and 45 that are no decimal. Lines 44 to 47 are read only when present (line 47: 1000 when no
// number). The date, OS and zone-run lines are not read back, nor aFreeze, consoleAttrapee, oneLife, niveau
// and the times.
std::optional<std::string> chargerDocument(std::string_view document, Progress& progress);

// The load panel's description of a document: "Difficulty:\r\n   normal\r\n\r\nDate: \r\n   05/03/2025".
// A part that cannot be read (difficulty other than 0-2, a date that is not 8 digits) is left out.
std::string infosSauvegarde(std::string_view document);
