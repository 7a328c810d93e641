// The forest tileset, painted in code: ground for every combination of open sides, slopes, ledges,
// crumbling planks, small plants and stones, and the dark soil of hidden rooms. Deterministic.
#pragma once
#include <string>
#include "painter.h"

namespace levelc {

// The ground's two materials: the soil and the cap on its top (grass, cobbles, floorboards), with the soil's
// texture, the same in every tile so that neighbouring tiles meet without a seam.
struct GroundLook {
    GroundLook(const art::Ramp& soil, const art::Ramp& top);
    art::Ramp dirt, cap;
    art::Canvas texture;
};
// The ground tiles (every combination of open sides), both slopes and the soil of hidden rooms.
void paintGroundTiles(art::Canvas& sheet, const GroundLook& look);
// The ledge strips (a cap over a body) and the cracked planks that fall.
void paintLedgeStrips(art::Canvas& sheet, const art::Ramp& cap, const art::Ramp& body);
void paintCrackedPlanks(art::Canvas& sheet);
// A stone buried in the soil, drawn over deep ground here and there.
art::Canvas buriedStoneTile(const art::Ramp& stone);
// Draws a tile picture at its number in the sheet.
void place(art::Canvas& sheet, int tile, const art::Canvas& picture);

// One row-major sheet of 32-unit tiles laid out as tile_catalog.h numbers them.
art::Canvas paintForestTileset();
// The same tiles as seen on the back plane: hazier, bluer and darker, so the front plane reads first.
art::Canvas backPlaneTileset(const art::Canvas& front, art::Color haze = art::forest::skyMiddle);
// The colour a zone's back plane fades toward: its sky, or the wall of an interior.
art::Color zoneHaze(const std::string& zone);
// The village's tiles: cobbled streets, or (inside) floorboards over a stone footing. Defined in village_tileset.
art::Canvas paintVillageTileset(bool indoors);
// The tileset of a zone by its key ("foret"); throws std::invalid_argument for a zone without one.
art::Canvas paintZoneTileset(const std::string& zone);

}  // namespace levelc
