// Shading laid over a composed plane picture: the earth darkens smoothly with its distance from the open air,
// and a gap in the front plane darkens downward from its rim so that it reads as a drop, not as a floor.
#pragma once
#include <string>
#include <vector>
#include "painter.h"
#include "terrain.h"

namespace levelc {

// Darkens the earth of `picture`, which shows the cells from (firstRow, firstColumn) on, by its distance in
// pixels from the nearest open cell of the whole grid; hidden rooms count as earth, their dark soil is left.
void shadeEarthByDepth(art::Canvas& picture, const std::vector<std::string>& rows, const std::vector<HiddenRoom>& rooms,
                       int tileSize, int firstRow = 0, int firstColumn = 0, bool shadeRooms = false);

// Over every gap of the front plane (open cells between ground at most `widestGap` tiles apart, two or more
// deep, below a surface), a dark gradient from the rim down.
constexpr int widestGap = 8;
void darkenGaps(art::Canvas& picture, const std::vector<std::string>& rows, int tileSize);

}  // namespace levelc
