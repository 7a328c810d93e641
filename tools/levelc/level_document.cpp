// Assembles the level document: header keys in the game's order, element tables with the generated
// platforms, strips and masks appended, and the "index:row:column" placement strings of both planes.
#include "level_document.h"
#include <map>
#include <tuple>
#include "foreground_strip.h"
#include "hero_sheets.h"
#include "terrain_cells.h"

namespace levelc {
namespace {

// Lowercases byte by byte; the cast to unsigned char keeps std::tolower defined for bytes above
// 127. The result is the base of every picture file name the level writes.
std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Builds one placement entry; for example, index 3 at row 5, column 12 gives "3:5:12".
std::string placement(int index, int row, int column) {
    return std::to_string(index) + ":" + std::to_string(row) + ":" + std::to_string(column);
}

// Puts ";" only between entries, so "" then "a" gives "a", and then "b" gives "a;b". It never
// leaves a leading or trailing separator.
void append(std::string& list, const std::string& entry) {
    if (!list.empty()) list += ";";
    list += entry;
}

// The element tables as the document holds them, growing as generated entries are needed.
class Tables {
public:
    // Gives every kind an array, even one the model lacks, so take() always yields an array.
    // Copies the model's definitions first so that their positions match the indices the legend
    // uses. Generated entries come after them.
    explicit Tables(const LevelModel& model) {
        for (const auto kind : {ElementKind::platform, ElementKind::strip, ElementKind::decor, ElementKind::bonus,
                                ElementKind::enemy, ElementKind::special}) {
            Json& table = tables_[kind] = Json::array();
            const auto found = model.tables.find(kind);
            if (found == model.tables.end()) continue;
            for (const auto& def : found->second) table.push_back(entry(kind, def.fields, def.id));
        }
    }

    // Reuses one entry for each (width, height, style); two runs of the same size and style share
    // an index. Style 0 is named "ground", 1 "slope down", and any other style "slope up". Returns
    // the entry's position in the platform table.
    int platform(int width, int height, int style) {
        const auto key = std::make_tuple(width, height, style);
        const auto found = platforms_.find(key);
        if (found != platforms_.end()) return found->second;
        Json fields = {{"width", width}, {"height", height}, {"image", ""}, {"animation", "none"}, {"style", style}};
        const std::string name = style == 0 ? "ground" : style == 1 ? "slope down" : "slope up";
        return platforms_[key] = add(ElementKind::platform, fields, name);
    }

    // Deduplicated like platform(), keyed by length and orientation; a vertical strip is named
    // "wall" and a horizontal one "ceiling".
    int strip(int length, bool vertical) {
        const auto key = std::make_pair(length, vertical);
        const auto found = strips_.find(key);
        if (found != strips_.end()) return found->second;
        Json fields = {{"width", length}, {"vertical", vertical}, {"bloquer", true}, {"devant", false}};
        return strips_[key] = add(ElementKind::strip, fields, vertical ? "wall" : "ceiling");
    }

    // Not deduplicated: every call adds a new special, because each hidden room has its own
    // picture file. "masquerPremierPlan" is true and the message is empty.
    int mask(const std::string& image) {
        Json fields = {{"image", image},   {"count", 1},           {"rowcount", 1},
                       {"duration", 1},    {"opacity", 1},         {"deplacement", "none"},
                       {"finNiveau", false}, {"musique", false},   {"niveauSuivant", "none"},
                       {"message", ""},    {"masquerPremierPlan", true}};
        return add(ElementKind::special, fields, "hidden room");
    }

    // Moves the table out. buildDocument calls it once per kind, after both planes have added
    // their generated entries.
    Json take(ElementKind kind) { return std::move(tables_[kind]); }

private:
    // Returns size - 1, the position of the entry just pushed. This matches the "indice" that
    // entry() read before the push.
    int add(ElementKind kind, const Json& fields, const std::string& name) {
        Json& table = tables_[kind];
        table.push_back(entry(kind, fields, name));
        return int(table.size()) - 1;
    }

    // "indice" is the table's size before the push, so it equals the entry's own position. Only
    // platform, decor and strip entries carry a "name". An enemy whose "path" is empty loses its
    // "durationPath" key.
    Json entry(ElementKind kind, const Json& fields, const std::string& name) {
        Json out = Json::object();
        out["indice"] = int(tables_[kind].size());
        if (kind == ElementKind::platform || kind == ElementKind::decor || kind == ElementKind::strip) out["name"] = name;
        for (const auto& [key, value] : fields.items()) {
            if (kind == ElementKind::enemy && key == "durationPath" && fields["path"] == "") continue;
            out[key] = value;
        }
        return out;
    }

    // One JSON array per kind, in document form.
    std::map<ElementKind, Json> tables_;
    // Maps (width, height, style) to a platform index, so repeated sizes share one entry.
    std::map<std::tuple<int, int, int>, int> platforms_;
    // Maps (length, vertical) to a strip index.
    std::map<std::pair<int, bool>, int> strips_;
};

// One plane's semicolon-joined placement lists. toJson emits them under the document's keys in a
// fixed order.
struct PlaneStrings {
    std::string decor, decorImage, decorFromTileSet, plateformes, bonus, ennemis, ennemisNormal, ennemisDifficile,
        speciaux;
    Json toJson() const {
        return Json{{"decor", decor},         {"decorImage", decorImage},     {"decorFromTileSet", decorFromTileSet},
                    {"plateformes", plateformes}, {"bonus", bonus},           {"ennemis", ennemis},
                    {"ennemisNormal", ennemisNormal}, {"ennemisDifficile", ennemisDifficile}, {"speciaux", speciaux}};
    }
};

// Elements from the legend, in reading order (row by row, left to right): the letter marks the cell at
// the element's bottom-left corner.
void placeLegendElements(const LevelModel& model, const Grid& grid, PlaneStrings& out) {
    // Records row r + 1 because the letter marks the element's bottom-left cell. For example, a
    // letter at row 4, column 7 for table index 2 gives "2:5:7". Legend strips are skipped;
    // enemies go to the list of their difficulty.
    for (int r = 0; r < int(grid.rows.size()); ++r)
        for (int c = 0; c < int(grid.rows[r].size()); ++c) {
            const auto found = model.legend.find(grid.rows[r][c]);
            if (found == model.legend.end()) continue;
            const LegendEntry& e = found->second;
            const std::string p = placement(e.index, r + 1, c);
            switch (e.kind) {
            case ElementKind::decor: append(out.decor, p); break;
            case ElementKind::platform: append(out.plateformes, p); break;
            case ElementKind::bonus: append(out.bonus, p); break;
            case ElementKind::special: append(out.speciaux, p); break;
            case ElementKind::enemy:
                append(e.difficulty == Difficulty::all      ? out.ennemis
                       : e.difficulty == Difficulty::normal ? out.ennemisNormal
                                                            : out.ennemisDifficile,
                       p);
                break;
            case ElementKind::strip: break;
            }
        }
}

// Json is ordered_json, so keys appear in the order written here. "acte" is left out when empty. A
// missing tile image defaults from the zone: zone "foret" gives "foret_tiles.png" and
// "foret_tiles_back.png".
void addHeader(const Header& h, Json& doc) {
    doc["nom"] = h.nom;
    if (!h.acte.empty()) doc["acte"] = h.acte;
    doc["tileImage"] = !h.tileImage.empty() ? h.tileImage : h.zone + "_tiles.png";
    doc["tilebackImage"] = !h.tilebackImage.empty() ? h.tilebackImage : h.zone + "_tiles_back.png";
    doc["musique"] = h.musique;
    doc["needConsole"] = h.needConsole;
    doc["tileSize"] = h.tileSize;
    doc["night"] = h.night;
    doc["meteo"] = h.meteo;
    doc["width"] = h.declaredWidth;
    doc["height"] = h.declaredHeight;
    doc["playerStartPosX"] = h.startX;
    doc["playerStartPosY"] = h.startY;
    doc["gravity"] = h.gravity;
    doc["maxTimeEasy"] = h.maxTime[0];
    doc["maxTimeNormal"] = h.maxTime[1];
    doc["maxTimeDifficult"] = h.maxTime[2];
    doc["playerHitBox"] = h.playerHitBox;
    doc["attaqueHitBox"] = h.attaqueHitBox;
    // A bonus stage changes only "player-idle"; every other hero sheet is written as heroSheets()
    // gives it.
    for (const auto& [key, sheet] : heroSheets())
        doc[key] = (h.bonusHero && std::string(key) == "player-idle") ? bonusHeroSheet : sheet;
}

// A foreground strip placed by its posY is replaced by its own picture, which holds that offset.
Json scrollingsJson(const std::vector<Scrolling>& layers, const std::string& levelBase,
                    std::vector<ForegroundPicture>& placed) {
    // A placed foreground is recorded in `placed` so that its picture can be produced. Its entry
    // then names that file with posY 0, because the offset is already drawn into the picture.
    Json out = Json::array();
    for (const auto& s : layers) {
        std::string image = s.image;
        int posY = s.posY;
        if (isPlacedForeground(s)) {
            placed.push_back(ForegroundPicture{s, placedForegroundFile(levelBase, s)});
            image = placed.back().fileName;
            posY = 0;
        }
        out.push_back(Json{{"image", image}, {"vitesse", s.vitesse}, {"posY", posY},
                           {"foreground", s.foreground}, {"continueY", s.continueY}});
    }
    return out;
}

}  // namespace

// One Tables object serves both planes, so a platform size used on both planes gets a single
// entry. A plane that is not present keeps empty strings but is still written as "niveau" or
// "niveau2".
CompiledLevel buildDocument(const LevelModel& model) {
    CompiledLevel out;
    Tables tables(model);
    std::array<PlaneStrings, 2> planes;
    const std::string base = lower(model.header.name);
    for (int p = 0; p < 2; ++p) {
        const Grid& grid = model.planes[p];
        if (!grid.present) continue;
        PlaneStrings& s = planes[p];
        // The analysis is stored in the result and also used below through this reference.
        Terrain& terrain = out.terrain[p] = analyseTerrain(grid.rows, model.header.tileSize);
        placeLegendElements(model, grid, s);
        // The flats at slope feet, the slopes, then the other flats (why: Terrain).
        const auto appendPlatform = [&](const PlatformRun& run) {
            append(s.plateformes, placement(tables.platform(run.width, run.height, run.style), run.row, run.column));
        };
        for (const auto& run : terrain.flats)
            if (run.atSlopeFoot) appendPlatform(run);
        for (const auto& run : terrain.slopes) appendPlatform(run);
        for (const auto& run : terrain.flats)
            if (!run.atSlopeFoot) appendPlatform(run);
        for (const auto& strip : terrain.strips)
            append(s.decorFromTileSet, placement(tables.strip(strip.length, strip.vertical), strip.row, strip.column));
        // Masks go last: the first special the hero touches is the one that speaks, and a mask never does.
        for (size_t i = 0; i < terrain.hiddenRooms.size(); ++i) {
            const HiddenRoom& room = terrain.hiddenRooms[i];
            // For example, a level named "Forest1" on the front plane, second room, gives
            // "forest1_front_mask2.png".
            const std::string file = base + (p == 0 ? "_front" : "_back") + "_mask" + std::to_string(i + 1) + ".png";
            // Uses bottom + 1, the same bottom-left row convention as the legend placements.
            append(s.speciaux, placement(tables.mask(file), room.bottom + 1, room.left));
            out.maskPictures.push_back(MaskPicture{p, room, file});
        }
        // Each present plane is drawn to its own picture, named like "forest1_front.png", and that
        // name is also listed as a PlanePicture to produce.
        s.decorImage = base + (p == 0 ? "_front.png" : "_back.png");
        out.planePictures.push_back(PlanePicture{p, s.decorImage});
    }
    // The tables are taken only after both planes are done, so generated entries from either plane
    // are included.
    Json& doc = out.document = Json::object();
    addHeader(model.header, doc);
    doc["scrollings"] = scrollingsJson(model.scrollings, base, out.foregroundPictures);
    doc["plateformElement"] = tables.take(ElementKind::platform);
    doc["decorElementFromTileSet"] = tables.take(ElementKind::strip);
    doc["decorElement"] = tables.take(ElementKind::decor);
    doc["bonusElement"] = tables.take(ElementKind::bonus);
    doc["ennemiElement"] = tables.take(ElementKind::enemy);
    doc["specialElement"] = tables.take(ElementKind::special);
    doc["niveau"] = planes[0].toJson();
    doc["niveau2"] = planes[1].toJson();
    return out;
}

std::string documentText(const Json& document) {
    const std::string text = document.dump(2, ' ', true);
    std::string crlf;
    // Reserves about one extra byte per 20 for the inserted carriage returns.
    crlf.reserve(text.size() + text.size() / 20);
    for (const char c : text) {
        // Turns each LF into CRLF. The return then adds a final CRLF after the closing brace.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf + "\r\n";
}

}  // namespace levelc
