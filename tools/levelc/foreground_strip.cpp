// Foreground strips placed by their posY: the strip's own picture, from the art generator's backdrops,
// drawn that far down a clear picture of the strip's width.
#include "foreground_strip.h"
#include <filesystem>
#include "catalogue.h"
#include "route_check.h"

namespace levelc {

bool isPlacedForeground(const Scrolling& layer) { return layer.foreground && !layer.continueY && layer.posY > 0; }

std::string placedForegroundFile(const std::string& levelBase, const Scrolling& layer) {
    return levelBase + "_" + std::filesystem::path(layer.image).stem().string() + ".png";
}

art::Canvas composePlacedForeground(const Scrolling& layer) {
    const std::string wanted = std::filesystem::path(layer.image).stem().string();
    for (const art::Picture& picture : art::paintBackdrops()) {
        if (picture.name != wanted) continue;
        art::Canvas placed(picture.sheet.width(), layer.posY + picture.sheet.height());
        placed.draw(picture.sheet, 0, layer.posY);
        return placed;
    }
    throw CompileError(layer.pos, "the foreground strip \"" + layer.image + "\" is not a backdrop the art generator paints");
}

void checkPlacedForeground(const LevelModel& model, const Scrolling& layer, int stripHeight) {
    const int tile = model.header.tileSize, levelBottom = model.header.height * tile;
    const int top = layer.posY, bottom = layer.posY + stripHeight;
    const std::string strip = "the foreground strip \"" + layer.image + "\"";
    // The camera holds the view on the level's bottom edge only there: anywhere higher, the strip would
    // cross the view as the hero climbs and falls.
    if (bottom < levelBottom)
        throw CompileError(layer.pos, strip + " ends at " + std::to_string(bottom) + ", above the level's bottom edge (" +
                                          std::to_string(levelBottom) + "): set posY to " +
                                          std::to_string(levelBottom - stripHeight) + " or leave the strip out");
    // The back plane is drawn half a tile higher than the front.
    for (const RouteSpot& spot : reachableSpots(model)) {
        const int feet = spot.surfaceRow * tile - (spot.plane == 1 ? tile / 2 : 0), head = feet - 2 * tile;
        if (feet > top && head < bottom)
            throw CompileError(layer.pos, strip + " covers the hero standing on row " + std::to_string(spot.surfaceRow) +
                                              " at column " + std::to_string(spot.column) +
                                              (spot.plane == 1 ? " of the back plane" : ""));
    }
}

}  // namespace levelc
