// Landing zones on each plane: the first tiles of ground at the foot of a slope, both sides of a gap of at most
// four tiles (a walking jump lands just past the edge), and the ground of one plane around a sign of the other
// (a sign on one plane is where the hero is told to jump to the other). Enemies on the same
// surface are measured over the whole stretch they patrol; flying enemies and the console are left out.
#include "landing_check.h"
#include <algorithm>
#include <cmath>
#include "terrain_cells.h"
#include "value_parse.h"

namespace levelc {
namespace {

using Rows = std::vector<std::string>;

struct Zone {
    int surfaceRow, first, last;  // columns, inclusive
    const char* what;
};

bool standsOn(const Rows& rows, int s, int c) {
    const Cell cell = cellAt(rows, s, c);
    return (cell == Cell::ground || cell == Cell::ledge) && !isSolid(cellAt(rows, s - 1, c));
}

bool open(const Rows& rows, int s, int c) {
    return !isSolid(cellAt(rows, s, c)) && cellAt(rows, s, c) != Cell::ledge && !isSolid(cellAt(rows, s - 1, c));
}

int surfaceFrom(const Rows& rows, int r, int c) {
    for (int s = std::max(r, 0); s < int(rows.size()); ++s)
        if (standsOn(rows, s, c)) return s;
    return -1;
}

// Around each sign of the other plane, on the surface below it on `plane`.
void signZones(const LevelModel& model, int plane, std::vector<Zone>& zones) {
    const auto specials = model.tables.find(ElementKind::special);
    const Rows& rows = model.planes[plane].rows;
    if (specials == model.tables.end() || !model.planes[1 - plane].present) return;
    const Rows& signRows = model.planes[1 - plane].rows;
    for (int r = 0; r < int(signRows.size()); ++r)
        for (int c = 0; c < int(signRows[r].size()); ++c) {
            const auto found = model.legend.find(signRows[r][c]);
            if (found == model.legend.end() || found->second.kind != ElementKind::special) continue;
            if (specials->second[found->second.index].fields["message"].get<std::string>().empty()) continue;
            if (const int s = surfaceFrom(rows, r + 1, c); s >= 0)
                zones.push_back({s, c - landingTiles, c + landingTiles, "the landing below a sign of the other plane"});
        }
}

std::vector<Zone> landingZones(const LevelModel& model, int plane) {
    const Rows& rows = model.planes[plane].rows;
    std::vector<Zone> zones;
    const int height = int(rows.size()), width = height ? int(rows[0].size()) : 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // The foot of a slope: the ground beyond its lowest cell.
            const Cell cell = cellAt(rows, r, c);
            if (cell == Cell::slopeDown && cellAt(rows, r + 1, c + 1) != Cell::slopeDown && standsOn(rows, r + 1, c + 1))
                zones.push_back({r + 1, c + 1, c + landingTiles, "the foot of the slope"});
            if (cell == Cell::slopeUp && cellAt(rows, r + 1, c - 1) != Cell::slopeUp && standsOn(rows, r + 1, c - 1))
                zones.push_back({r + 1, c - landingTiles, c - 1, "the foot of the slope"});
            // A gap of one to four tiles in a surface: a jump across lands on either side.
            if (!standsOn(rows, r, c) || !open(rows, r, c + 1)) continue;
            int far = c + 1;
            while (far < width && far - c <= 5 && open(rows, r, far)) ++far;
            if (far - c > 5 || !standsOn(rows, r, far)) continue;
            zones.push_back({r, far, far + landingTiles - 1, "the far side of the gap"});
            zones.push_back({r, c - landingTiles + 1, c, "the near side of the gap"});
        }
    signZones(model, plane, zones);
    return zones;
}

// The columns an enemy's box covers over its patrol.
std::pair<int, int> patrolColumns(const Json& fields, int column, int tileSize) {
    const auto box = splitOn(fields["hitBox"].get<std::string>(), ':');
    const int right = box.size() == 4 ? std::atoi(box[0].c_str()) + std::atoi(box[2].c_str()) : tileSize;
    const int widthTiles = std::max(1, int(std::ceil(right / double(tileSize))));
    const auto movement = splitOn(fields["deplacement"].get<std::string>(), ':');
    const int amount = movement.size() >= 3 && movement[0] == "x" ? std::atoi(movement[2].c_str()) : 0;
    return {column + std::min(0, amount), column + std::max(0, amount) + widthTiles - 1};
}

bool walksTheGround(const Json& fields) {
    const int consoleCode = -1;
    return fields["path"].get<std::string>().empty() && fields["pv"].get<int>() != consoleCode;
}

}  // namespace

void checkLandings(const LevelModel& model) {
    const auto enemies = model.tables.find(ElementKind::enemy);
    if (enemies == model.tables.end()) return;
    for (int p = 0; p < 2; ++p) {
        const Grid& grid = model.planes[p];
        if (!grid.present) continue;
        const std::vector<Zone> zones = landingZones(model, p);
        for (int r = 0; r < int(grid.rows.size()); ++r)
            for (int c = 0; c < int(grid.rows[r].size()); ++c) {
                const auto found = model.legend.find(grid.rows[r][c]);
                if (found == model.legend.end() || found->second.kind != ElementKind::enemy) continue;
                const ElementDef& def = enemies->second[found->second.index];
                if (!walksTheGround(def.fields)) continue;
                const auto [left, right] = patrolColumns(def.fields, c, model.header.tileSize);
                for (const Zone& zone : zones) {
                    if (zone.surfaceRow != r + 1 || right < zone.first || left > zone.last) continue;
                    SourcePos pos = grid.rowPos[r];
                    pos.column += c;
                    throw CompileError(pos, "the enemy \"" + def.id + "\" patrols " + zone.what + " (columns " +
                                                std::to_string(zone.first) + "-" + std::to_string(zone.last) + ", row " +
                                                std::to_string(zone.surfaceRow) + "): keep " +
                                                std::to_string(landingTiles) + " tiles clear where the hero lands");
                }
            }
    }
}

}  // namespace levelc
