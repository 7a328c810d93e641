// The earth's depth is a chamfer distance over the pixels of the grid (open cells are the source), so the
// shading follows every surface, slope and wall alike, with no edge where tiles meet.
#include "plane_shading.h"
#include <algorithm>
#include <limits>
#include "terrain_cells.h"

namespace levelc {
namespace {

using Rows = std::vector<std::string>;

constexpr float shadeStart = 40;     // pixels of earth that keep their own colour under the surface
constexpr float shadeSpan = 120;     // pixels over which the earth reaches its darkest
constexpr float deepest = 0.3f;      // darkening of the deepest earth
constexpr art::Color pitDark = art::rgb(22, 14, 12);
constexpr float pitRim = 0.3f, pitDarkest = 0.9f;  // opacity of the gap's gradient at its rim and at its bottom
constexpr float pitFade = 1.5f;                    // tiles from the rim to the darkest

bool roomCell(const std::vector<HiddenRoom>& rooms, int r, int c) {
    return std::any_of(rooms.begin(), rooms.end(), [&](const HiddenRoom& room) { return room.contains(r, c); });
}

// Distance in pixels from the nearest pixel of an open cell, measured inside the grid.
std::vector<float> earthDepth(const Rows& rows, const std::vector<HiddenRoom>& rooms, int tileSize, int& width) {
    const int cellsHigh = int(rows.size()), cellsWide = cellsHigh ? int(rows[0].size()) : 0;
    width = cellsWide * tileSize;
    const int height = cellsHigh * tileSize;
    std::vector<char> earth(size_t(cellsHigh) * cellsWide);
    for (int r = 0; r < cellsHigh; ++r)
        for (int c = 0; c < cellsWide; ++c) earth[size_t(r) * cellsWide + c] = looksSolid(cellAt(rows, r, c)) || roomCell(rooms, r, c);
    const float far = std::numeric_limits<float>::max() / 4;
    std::vector<float> d(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) d[size_t(y) * width + x] = earth[size_t(y / tileSize) * cellsWide + x / tileSize] ? far : 0;
    constexpr float side = 1, diagonal = 1.4142f;
    auto relax = [&](int x, int y, int dx, int dy, float step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
        float& here = d[size_t(y) * width + x];
        here = std::min(here, d[size_t(ny) * width + nx] + step);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            relax(x, y, -1, 0, side), relax(x, y, 0, -1, side);
            relax(x, y, -1, -1, diagonal), relax(x, y, 1, -1, diagonal);
        }
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x) {
            relax(x, y, 1, 0, side), relax(x, y, 0, 1, side);
            relax(x, y, 1, 1, diagonal), relax(x, y, -1, 1, diagonal);
        }
    return d;
}

bool openCell(const Rows& rows, int r, int c) { return cellAt(rows, r, c) == Cell::empty; }

// The nearest cell along the row that is not open, `step` -1 or +1, within widestGap; -1 when none.
int flank(const Rows& rows, int r, int c, int step) {
    for (int k = 1; k <= widestGap; ++k)
        if (!openCell(rows, r, c + step * k)) return c + step * k;
    return -1;
}

bool betweenGround(const Rows& rows, int r, int c) {
    if (!openCell(rows, r, c)) return false;
    const int left = flank(rows, r, c, -1), right = flank(rows, r, c, 1);
    return left >= 0 && right >= 0 && looksSolid(cellAt(rows, r, left)) && looksSolid(cellAt(rows, r, right)) &&
           right - left - 1 <= widestGap;
}

bool surfaceAt(const Rows& rows, int r, int c) { return c >= 0 && looksSolid(cellAt(rows, r, c)) && !looksSolid(cellAt(rows, r - 1, c)); }

}  // namespace

void shadeEarthByDepth(art::Canvas& picture, const Rows& rows, const std::vector<HiddenRoom>& rooms, int tileSize,
                       int firstRow, int firstColumn, bool shadeRooms) {
    int width = 0;
    const std::vector<float> depth = earthDepth(rows, rooms, tileSize, width);
    const int x0 = firstColumn * tileSize, y0 = firstRow * tileSize;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int gx = x + x0, gy = y + y0;
            if (gx >= width || size_t(gy) * width + gx >= depth.size()) continue;
            if (!shadeRooms && roomCell(rooms, gy / tileSize, gx / tileSize)) continue;
            const float amount = std::clamp((depth[size_t(gy) * width + gx] - shadeStart) / shadeSpan, 0.f, 1.f) * deepest;
            const art::Color c = picture.at(x, y);
            if (amount > 0 && art::alpha(c) != 0) picture.set(x, y, art::darken(c, amount));
        }
}

void darkenGaps(art::Canvas& picture, const Rows& rows, int tileSize) {
    const int cellsHigh = int(rows.size()), cellsWide = cellsHigh ? int(rows[0].size()) : 0;
    for (int c = 0; c < cellsWide; ++c)
        for (int r = 0; r < cellsHigh; ++r) {
            // A gap's mouth: between ground, below no other gap cell, with the surface on a side at this row.
            if (!betweenGround(rows, r, c) || betweenGround(rows, r - 1, c)) continue;
            if (!surfaceAt(rows, r, flank(rows, r, c, -1)) && !surfaceAt(rows, r, flank(rows, r, c, 1))) continue;
            int bottom = r;
            while (bottom + 1 < cellsHigh && betweenGround(rows, bottom + 1, c)) ++bottom;
            if (bottom == r) continue;  // a notch one tile deep is walked through, not fallen into
            const int rim = r * tileSize;
            const float fade = pitFade * tileSize;
            for (int y = rim; y < (bottom + 1) * tileSize; ++y) {
                const float opacity = pitRim + std::min(1.f, float(y - rim) / fade) * (pitDarkest - pitRim);
                for (int x = c * tileSize; x < (c + 1) * tileSize; ++x)
                    picture.blend(x, y, art::withAlpha(pitDark, int(opacity * 255)));
            }
        }
}

}  // namespace levelc
