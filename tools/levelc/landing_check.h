// Landing zones: the two tiles where the hero comes down off a slope or across a gap stay free of enemies,
// so that a player who follows the path is never hit the moment he lands.
#pragma once
#include "level_model.h"

namespace levelc {

constexpr int landingTiles = 2;

// Refuses an enemy standing on a landing zone or patrolling into one, naming its cell in the grid.
void checkLandings(const LevelModel& model);

}  // namespace levelc
