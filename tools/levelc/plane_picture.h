// Composes a plane's picture from its grid and the zone tileset: ground tiles chosen by which sides are
// open, slopes, ledges, little plants on the grass, earth shaded by depth, and the dark soil of hidden rooms
// with their masks. The front plane darkens its gaps; the back plane dims its ledges that copy the front.
#pragma once
#include <string>
#include <vector>
#include "painter.h"
#include "terrain.h"

namespace levelc {

art::Canvas composePlane(const std::vector<std::string>& rows, const std::vector<HiddenRoom>& rooms,
                         const art::Canvas& tileset, int tileSize, int seed,
                         const std::vector<std::string>* frontCover = nullptr);
// The front grid as the back plane sees it: terrain, with '=' over every cell a platform element covers.
std::vector<std::string> frontCoverOf(const std::vector<std::string>& front, const std::vector<std::pair<int, int>>& platformCells);
// The foreground mask of a hidden room: the ground as it would look if the room were solid.
art::Canvas composeMask(const std::vector<std::string>& rows, const HiddenRoom& room, const art::Canvas& tileset,
                        int tileSize);

}  // namespace levelc
