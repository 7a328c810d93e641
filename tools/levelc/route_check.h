// A coarse walk through a compiled level on the tile grid, with the reach a level designer relies on:
// walk, step up one tile, fall, jump two tiles up or three tiles across, switch planes, ride platforms.
// It answers which exits the hero can reach from the start; enemies are left out (they can be jumped).
#pragma once
#include <set>
#include <string>
#include "level_model.h"

namespace levelc {

// A place the hero can stand: the plane (0 front, 1 back), the row of the surface under his feet and the
// column of his body; his body fills the two rows above the surface.
struct RouteSpot {
    int plane = 0, surfaceRow = 0, column = 0;
    auto operator<=>(const RouteSpot&) const = default;
};

// The destinations of the exits reachable from the level's start, without boots and without a sword.
std::set<std::string> reachableExits(const LevelModel& model);
// Every place the hero can stand on the way from the start, with the same reach.
std::set<RouteSpot> reachableSpots(const LevelModel& model);

}  // namespace levelc
