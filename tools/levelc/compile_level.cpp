// The compiler's pipeline for one level: source text, model, checks, document, pictures, files.
// The pictures are composed from the zone tileset painted in memory, the same one written beside them.
#include "compile_level.h"
#include <algorithm>
#include <filesystem>
#include "forest_tileset.h"
#include "foreground_strip.h"
#include "landing_check.h"
#include "level_checks.h"
#include "level_document.h"
#include "level_reader.h"
#include "plane_picture.h"
#include "source_text.h"

namespace levelc {
namespace {

// The cells the platform elements of a plane's grid cover: their bottom row, as wide as the platform.
std::vector<std::pair<int, int>> platformCells(const LevelModel& model, int plane) {
    // For each legend character naming a platform, adds that cell and the cells to its right:
    // width divided by tileSize, at least 1, so a 96-wide platform on 32-pixel tiles covers 3
    // cells and a 20-wide one still covers 1. A level with no platform table gives none.
    std::vector<std::pair<int, int>> cells;
    const auto platforms = model.tables.find(ElementKind::platform);
    if (platforms == model.tables.end()) return cells;
    const auto& rows = model.planes[plane].rows;
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(rows[r].size()); ++c) {
            const auto found = model.legend.find(rows[r][c]);
            if (found == model.legend.end() || found->second.kind != ElementKind::platform) continue;
            const int wide = std::max(1, platforms->second[found->second.index].fields["width"].get<int>() / model.header.tileSize);
            for (int k = 0; k < wide; ++k) cells.emplace_back(r, c + k);
        }
    return cells;
}

std::string outputPath(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / name).string();
}

// The path is recorded in result.written whether or not writeFileIfChanged rewrote the file.
void writeText(const std::string& path, const std::string& text, CompileResult& result) {
    art::writeFileIfChanged(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    result.written.push_back(path);
}

void writePicture(const std::string& path, const art::Canvas& picture, CompileResult& result) {
    art::writeFileIfChanged(path, art::encodePng(picture));
    result.written.push_back(path);
}

}  // namespace

CompileResult compileLevel(const std::string& sourcePath, const std::string& outDir) {
    const SourceText source = readSourceText(sourcePath);
    // The level's name is the source file's stem; it also names the JSON file.
    const std::string name = std::filesystem::path(sourcePath).stem().string();
    const LevelModel model = readLevel(source, name);
    // Every check runs before the output directory is created, so a refused level writes nothing.
    checkLevel(model);
    checkLandings(model);
    const CompiledLevel level = buildDocument(model);
    checkPlacements(model, level.document);

    CompileResult result;
    std::filesystem::create_directories(outDir);
    // Composed before anything is written: a refused strip leaves no document behind.
    std::vector<art::Canvas> foregrounds;
    for (const auto& strip : level.foregroundPictures) {
        foregrounds.push_back(composePlacedForeground(strip.layer));
        // Canvas height minus posY is the backdrop picture's own height, the strip height the
        // check needs.
        checkPlacedForeground(model, strip.layer, foregrounds.back().height() - strip.layer.posY);
    }
    writeText(outputPath(outDir, name + ".json"), documentText(level.document), result);
    for (size_t i = 0; i < foregrounds.size(); ++i)
        writePicture(outputPath(outDir, level.foregroundPictures[i].fileName), foregrounds[i], result);
    // Without plane pictures the zone tileset is never painted.
    if (level.planePictures.empty()) return result;
    const art::Canvas front = paintZoneTileset(model.header.zone);
    const art::Canvas back = backPlaneTileset(front, zoneHaze(model.header.zone));
    const int tileSize = model.header.tileSize;
    // The front plane's cover, platform cells included, is passed only to back-plane pictures; the
    // front plane gets nullptr.
    const auto frontCover = frontCoverOf(model.planes[0].rows, platformCells(model, 0));
    for (const auto& picture : level.planePictures) {
        const auto& rows = model.planes[picture.plane].rows;
        // Plane 0 composes from the front tileset and every other plane from the hazed back one.
        writePicture(outputPath(outDir, picture.fileName),
                     composePlane(rows, level.terrain[picture.plane].hiddenRooms, picture.plane == 0 ? front : back,
                                  tileSize, picture.plane + 1, picture.plane == 0 ? nullptr : &frontCover), result);
    }
    // Masks pick their tileset by plane the same way.
    for (const auto& mask : level.maskPictures)
        writePicture(outputPath(outDir, mask.fileName),
                     composeMask(model.planes[mask.plane].rows, mask.room, mask.plane == 0 ? front : back, tileSize), result);
    return result;
}

// Paints the zone's front tileset once and writes it with the back tileset derived from it, as
// zone_tiles.png and zone_tiles_back.png.
CompileResult writeTilesets(const std::string& zone, const std::string& outDir) {
    CompileResult result;
    std::filesystem::create_directories(outDir);
    const art::Canvas front = paintZoneTileset(zone);
    writePicture(outputPath(outDir, zone + "_tiles.png"), front, result);
    writePicture(outputPath(outDir, zone + "_tiles_back.png"), backPlaneTileset(front, zoneHaze(zone)), result);
    return result;
}

}  // namespace levelc
