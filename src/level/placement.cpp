// Parsing placement strings and turning a placement into the element's pixel position.
// A field that is not a decimal integer counts as 0, as level designers' strings sometimes have stray text.
#include "level/placement.h"
#include <algorithm>
#include <cstdint>
#include <limits>
#include "level/overlap.h"
#include "level/text_fields.h"

static void parseRandomColumn(Placement& placement) {
    const size_t open = placement.columnText.find("r(");
    if (open == std::string::npos) return;
    placement.randomColumn = true;
    const size_t close = placement.columnText.find(')', open);
    const std::string inside = placement.columnText.substr(open + 2, close == std::string::npos
                                                                         ? std::string::npos
                                                                         : close - open - 2);
    const auto parts = splitFields(inside, ',');
    placement.randomStart = parseIntOr(parts[0], 0);
    placement.randomWidth = parts.size() > 1 ? parseIntOr(parts[1], 0) : 0;
}

std::vector<Placement> parsePlacements(const std::string& text) {
    std::vector<Placement> placements;
    if (text.empty()) return placements;
    for (const std::string& entry : splitFields(text, ';')) {
        if (entry.empty()) continue;   // a trailing ";" names no element
        const auto fields = splitFields(entry, ':');
        Placement placement;
        placement.index = parseIntOr(fields[0], 0);
        placement.row = fields.size() > 1 ? parseIntOr(fields[1], 0) : 0;
        placement.columnText = fields.size() > 2 ? fields[2] : std::string();
        placement.column = parseIntOr(placement.columnText, 0);
        parseRandomColumn(placement);
        placements.push_back(placement);
    }
    return placements;
}

// Rows and columns come from level files: their pixel positions are worked out wide, then held in range.
static int pixelsEnInt(std::int64_t pixels) {
    return static_cast<int>(std::clamp<std::int64_t>(pixels, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int placementDrawBound(const Placement& placement, int tileSize) {
    return pixelsEnInt(std::max<std::int64_t>(0, std::int64_t{2} * placement.randomWidth * tileSize));
}

int placementLeft(const Placement& placement, int tileSize, int randomDraw) {
    if (!placement.randomColumn) return pixelsEnInt(std::int64_t{placement.column} * tileSize);
    return pixelsEnInt(std::int64_t{placement.randomStart} * tileSize + roundHalfEven(randomDraw * 0.5));
}

float placementTop(const Placement& placement, int tileSize, float height) {
    return static_cast<float>(std::int64_t{placement.row} * tileSize) - height;
}
