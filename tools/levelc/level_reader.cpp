// Reads the sections of a level source into the level model: header, scrollings, element tables,
// legend and grids. Every value is checked where it is written; the first fault stops the compile.
#include "level_reader.h"
#include <set>
#include "element_schema.h"
#include "terrain_cells.h"
#include "tile_catalog.h"
#include "value_parse.h"

namespace levelc {
namespace {

// Scans the entries in source order and returns the first one with this key, so if a key is
// written twice only its first value is seen here; returns nullptr when the key is absent.
const KeyValue* findEntry(const Section& section, const std::string& key) {
    for (const auto& entry : section.entries)
        if (entry.key == key) return &entry;
    return nullptr;
}

// Throws at the key's own position on the first entry whose key is not in `known`; it does not
// catch a key written twice.
void refuseUnknownKeys(const Section& section, const std::set<std::string>& known) {
    for (const auto& entry : section.entries)
        if (!known.count(entry.key))
            throw CompileError(entry.keyPos, "unknown key \"" + entry.key + "\" in [" + section.kind + "]");
}

// Turns the raw text into a Json value of the rule's type, passing `pos` so a parse failure points
// at the written value.
Json convertField(const FieldRule& rule, const std::string& text, const SourcePos& pos) {
    switch (rule.type) {
    case FieldType::text: return text;
    case FieldType::integer: return parseInt(text, pos);
    case FieldType::number: return parseNumber(text, pos);
    case FieldType::boolean: return parseBool(text, pos);
    }
    // Reached only when `rule.type` holds none of the listed cases; the text is kept unchanged.
    return text;
}

// Builds one element definition: the name check comes first, then unknown keys are refused, then
// every schema field is filled in schema order from the written value or the default. Only written
// values get an entry in `fieldPos`, so later checks can tell a default from a value the author
// wrote.
ElementDef readElement(ElementKind kind, const Section& section) {
    ElementDef def{kind, section.id, section.pos, Json::object(), {}};
    if (section.id.empty()) throw CompileError(section.pos, std::string("[") + kindWord(kind) + "] needs a name: [" + kindWord(kind) + " name]");
    std::set<std::string> known;
    for (const auto& rule : fieldsOf(kind)) known.insert(rule.key);
    refuseUnknownKeys(section, known);
    for (const auto& rule : fieldsOf(kind)) {
        const KeyValue* entry = findEntry(section, rule.key);
        // A field without a default must be written, and the error points at the section header
        // because there is no entry to point at.
        if (!entry && !rule.defaultValue)
            throw CompileError(section.pos, std::string("[") + kindWord(kind) + " " + section.id + "] needs \"" + rule.key + "\"");
        const SourcePos pos = entry ? entry->valuePos : section.pos;
        // Defaults pass through `codeForWord` exactly as written values do, so both reach
        // `convertField` in the same form.
        const std::string text = codeForWord(kind, rule.key, entry ? entry->value : rule.defaultValue);
        def.fields[rule.key] = convertField(rule, text, pos);
        if (entry) def.fieldPos[rule.key] = pos;
    }
    return def;
}

// Reads the sections in source order. Header, scrollings and element tables are filled at once,
// while legend entries and plane grids are queued and resolved after every section is read, so a
// legend may name an element defined further down. The queues hold pointers into `source_`, which
// must outlive `read()`.
class ModelReader {
public:
    ModelReader(const SourceText& source, const std::string& name) : source_(source) { model_.header.name = name; }

    // The order matters: legend entries need the complete tables, grids need the legend and the
    // header's width and height, and platform pictures need the checked tile size. The model is
    // moved out, so `read()` gives a useful result only once.
    LevelModel read() {
        for (const auto& section : source_.sections) readSection(section);
        if (!sawLevel_) throw CompileError(SourcePos{source_.files.front(), 1, 1}, "the source has no [level] section");
        for (const auto& [section, entry] : pendingLegend_) resolveLegend(*section, *entry);
        for (const auto& [plane, section] : pendingGrids_) readGrid(plane, *section);
        resolvePlatformPictures();
        return std::move(model_);
    }

private:
    // Returns from the first branch whose section kind matches; any other kind must be an element
    // kind, or the compile stops.
    void readSection(const Section& section) {
        ElementKind kind;
        if (section.kind == "level") return readHeader(section);
        if (section.kind == "scrolling") return readScrolling(section);
        if (section.kind == "legend") {
            for (const auto& entry : section.entries) pendingLegend_.emplace_back(&section, &entry);
            return;
        }
        if (section.kind == "plane") {
            // [plane 1] is stored at index 0 (front) and [plane 2] at index 1 (back); any other id
            // gives -1 and is refused.
            const int plane = section.id == "1" ? 0 : section.id == "2" ? 1 : -1;
            if (plane < 0) throw CompileError(section.pos, "planes are [plane 1] (front) and [plane 2] (back)");
            // The `present` flag doubles as the duplicate check, so a second [plane 1] fails even
            // though its grid is read only later.
            if (model_.planes[plane].present) throw CompileError(section.pos, "[plane " + section.id + "] is given twice");
            model_.planes[plane].present = true;
            pendingGrids_.emplace_back(plane, &section);
            return;
        }
        if (!kindFromWord(section.kind, kind)) throw CompileError(section.pos, "unknown section [" + section.kind + "]");
        // Names must be unique within one kind; the same name may appear under two kinds. Table
        // order is source order, and numeric legend references count in that order.
        auto& table = model_.tables[kind];
        for (const auto& def : table)
            if (def.id == section.id)
                throw CompileError(section.pos, std::string(kindWord(kind)) + " \"" + section.id + "\" is defined twice");
        // The definition is appended, so its index is the number of elements of this kind defined
        // before it.
        table.push_back(readElement(kind, section));
    }

    // Entries may come in any order, so required keys and sizes are checked only after the loop.
    // `h.pos` records every key that was written and serves as the presence test; a repeated key
    // keeps its last value and position.
    void readHeader(const Section& section) {
        sawLevel_ = true;
        refuseUnknownKeys(section, {"nom", "acte", "zone", "musique", "meteo", "night", "needConsole", "time", "start",
                                    "size", "grid", "gravity", "tileSize", "playerHitBox", "attaqueHitBox", "hero",
                                    "tileImage", "tilebackImage"});
        Header& h = model_.header;
        for (const auto& e : section.entries) {
            h.pos[e.key] = e.valuePos;
            const auto& v = e.value;
            if (e.key == "nom") h.nom = v;
            else if (e.key == "acte") h.acte = v;
            else if (e.key == "zone") h.zone = v;
            else if (e.key == "musique") h.musique = v;
            else if (e.key == "meteo") h.meteo = v;
            else if (e.key == "night") h.night = parseBool(v, e.valuePos);
            else if (e.key == "needConsole") h.needConsole = parseBool(v, e.valuePos);
            else if (e.key == "time") readTimes(v, e.valuePos);
            else if (e.key == "start") readPair(v, e.valuePos, h.startX, h.startY);
            else if (e.key == "size") readPair(v, e.valuePos, h.declaredWidth, h.declaredHeight);
            else if (e.key == "grid") readPair(v, e.valuePos, h.width, h.height);
            else if (e.key == "gravity") h.gravity = parseNumber(v, e.valuePos);
            else if (e.key == "tileSize") h.tileSize = parseInt(v, e.valuePos);
            else if (e.key == "playerHitBox") h.playerHitBox = v;
            else if (e.key == "attaqueHitBox") h.attaqueHitBox = parseInt(v, e.valuePos);
            else if (e.key == "hero") h.bonusHero = readHero(v, e.valuePos);
            else if (e.key == "tileImage") h.tileImage = v;
            else if (e.key == "tilebackImage") h.tilebackImage = v;
        }
        // Presence is tested through `h.pos`, which the loop fills for every written key.
        for (const char* key : {"nom", "musique", "time", "start", "size"})
            if (!h.pos.count(key)) throw CompileError(section.pos, std::string("[level] needs \"") + key + "\"");
        // Without "grid" the grid takes the declared size: "size" = "40 12" gives width 40 and
        // height 12.
        if (!h.pos.count("grid")) h.width = h.declaredWidth, h.height = h.declaredHeight;
        if (h.tileSize <= 0) throw CompileError(h.pos["tileSize"], "the tile size must be above 0");
        if (h.declaredWidth <= 0 || h.declaredHeight <= 0 || h.width <= 0 || h.height <= 0)
            throw CompileError(h.pos["size"], "the level size must be above 0 both ways");
    }

    // Takes exactly three integers and, for each one, finds its column in the text so the range
    // error points at the value itself. With "5 60 10", the second value starts at offset 2, which
    // is where the error is shifted to.
    void readTimes(const std::string& text, const SourcePos& pos) {
        const auto values = parseInts(text, 3, pos);
        size_t at = 0;
        for (int i = 0; i < 3; ++i) {
            at = text.find_first_not_of(' ', at);
            if (values[i] < 0 || values[i] > 59)
                throw CompileError(shifted(pos, int(at)), "time limit " + std::to_string(values[i]) +
                                                              " is out of range: minutes go from 0 to 59");
            model_.header.maxTime[i] = values[i];
            at = text.find(' ', at);
        }
    }

    // Both outputs are written only after `parseInts` succeeds, in the order they appear in the
    // text.
    static void readPair(const std::string& text, const SourcePos& pos, int& a, int& b) {
        const auto values = parseInts(text, 2, pos);
        a = values[0];
        b = values[1];
    }

    // Maps the two allowed words to `bonusHero`; anything else is a compile error.
    static bool readHero(const std::string& text, const SourcePos& pos) {
        if (text == "standard") return false;
        if (text == "bonus") return true;
        throw CompileError(pos, "hero is \"standard\" or \"bonus\"");
    }

    // "image" is required and read before the loop, so the loop only handles the optional keys.
    // Each [scrolling] section appends one layer, and layers keep source order.
    void readScrolling(const Section& section) {
        refuseUnknownKeys(section, {"image", "vitesse", "posY", "foreground", "continueY"});
        Scrolling layer;
        layer.pos = section.pos;
        const KeyValue* image = findEntry(section, "image");
        if (!image) throw CompileError(section.pos, "[scrolling] needs \"image\"");
        layer.image = image->value;
        for (const auto& e : section.entries) {
            if (e.key == "vitesse") layer.vitesse = parseNumber(e.value, e.valuePos);
            else if (e.key == "posY") layer.posY = parseInt(e.value, e.valuePos);
            else if (e.key == "foreground") layer.foreground = parseBool(e.value, e.valuePos);
            else if (e.key == "continueY") layer.continueY = parseBool(e.value, e.valuePos);
        }
        model_.scrollings.push_back(layer);
    }

    // A symbol must be exactly one character and must not be a terrain symbol. The value is split
    // on spaces with empty words dropped, so extra spaces are allowed. It takes the form "kind ref
    // [difficulty]", and strip elements cannot be placed. Difficulty defaults to `all`.
    void resolveLegend(const Section& section, const KeyValue& entry) {
        if (entry.key.size() != 1 || isTerrainSymbol(entry.key[0]))
            throw CompileError(entry.keyPos, "a legend symbol is one character other than the terrain symbols " +
                                                 std::string(terrainSymbols()));
        LegendEntry legend{entry.key[0], ElementKind::decor, 0, Difficulty::all, entry.valuePos};
        const auto words = splitOn(entry.value, ' ');
        std::vector<std::string> parts;
        for (const auto& w : words)
            if (!w.empty()) parts.push_back(w);
        if (parts.size() < 2 || parts.size() > 3 || !kindFromWord(parts[0], legend.kind) || legend.kind == ElementKind::strip)
            throw CompileError(entry.valuePos, "a legend entry is \"kind name\" (platform, decor, bonus, enemy, special), "
                                               "enemies may add \"normal\" or \"difficult\"");
        // The reference's error position is found by searching the value text for the second word.
        legend.index = resolveIndex(legend.kind, parts[1], shifted(entry.valuePos, int(entry.value.find(parts[1]))));
        if (parts.size() == 3) {
            const SourcePos at = shifted(entry.valuePos, int(entry.value.rfind(parts[2])));
            if (legend.kind != ElementKind::enemy) throw CompileError(at, "only enemies are placed by difficulty");
            if (parts[2] == "normal") legend.difficulty = Difficulty::normal;
            else if (parts[2] == "difficult") legend.difficulty = Difficulty::difficult;
            else throw CompileError(at, "difficulty is \"normal\" or \"difficult\"");
        }
        // The duplicate test runs after the entry is fully checked, so a second entry that is also
        // malformed reports its own fault first.
        if (model_.legend.count(legend.symbol))
            throw CompileError(entry.keyPos, std::string("legend symbol '") + legend.symbol + "' is given twice");
        model_.legend[legend.symbol] = legend;
        (void)section;
    }

    // A legend names an element by its name, or by its position in the table (a number).
    int resolveIndex(ElementKind kind, const std::string& ref, const SourcePos& pos) {
        // A reference starting with a digit or '-' is treated as an index: "-1", or "3" when the
        // table has 3 entries, both fail the range check. Anything else is looked up by name, and
        // since names are unique per kind, that match is the only one.
        const auto& table = model_.tables[kind];
        if (!ref.empty() && (std::isdigit(static_cast<unsigned char>(ref[0])) || ref[0] == '-')) {
            const int index = parseInt(ref, pos);
            if (index < 0 || index >= int(table.size()))
                throw CompileError(pos, std::string(kindWord(kind)) + " index " + ref + " is out of range: the table has " +
                                            std::to_string(table.size()) + " entries");
            return index;
        }
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].id == ref) return int(i);
        throw CompileError(pos, std::string("no ") + kindWord(kind) + " is named \"" + ref + "\"");
    }

    // The row count must equal the level height exactly, while rows may be shorter than the width.
    // Every character is checked before the spaces are turned into '.', and short rows are then
    // padded with '.', so each stored row is exactly `width` long. With width 5, "#  a" becomes
    // "#..a.".
    void readGrid(int plane, const Section& section) {
        const Header& h = model_.header;
        Grid& grid = model_.planes[plane];
        if (int(section.rows.size()) != h.height)
            throw CompileError(section.pos, "[plane " + section.id + "] has " + std::to_string(section.rows.size()) +
                                                " rows; the level is " + std::to_string(h.height) + " rows high");
        for (const auto& row : section.rows) {
            if (int(row.cells.size()) > h.width)
                throw CompileError(shifted(row.pos, h.width), "the row is longer than the level width of " +
                                                                  std::to_string(h.width) + " tiles");
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const char cell = row.cells[c];
                if (!isTerrainSymbol(cell) && !model_.legend.count(cell))
                    throw CompileError(shifted(row.pos, int(c)), std::string("'") + cell + "' is neither terrain nor in the legend");
            }
            std::string cells = row.cells;
            for (char& cell : cells)
                if (cell == ' ') cell = '.';
            cells.resize(size_t(h.width), '.');
            grid.rows.push_back(cells);
            grid.rowPos.push_back(row.pos);
        }
    }

    // The width in tiles is the platform's pixel width divided by the tile size (96 / 32 gives 3).
    // The image field is replaced only when `stripTiles` returns a non-empty list. This runs after
    // the header check, so the tile size is above 0.
    void resolvePlatformPictures() {
        for (auto& def : model_.tables[ElementKind::platform]) {
            const std::string image = def.fields["image"];
            const int width = def.fields["width"];
            const std::string tilesList = tiles::stripTiles(image, width / model_.header.tileSize);
            if (!tilesList.empty()) def.fields["image"] = tilesList;
        }
    }

    const SourceText& source_;
    LevelModel model_;
    bool sawLevel_ = false;
    // Pointers into `source_.sections` and their entries; they are valid only while `source_` is
    // unchanged.
    std::vector<std::pair<const Section*, const KeyValue*>> pendingLegend_;
    std::vector<std::pair<int, const Section*>> pendingGrids_;
};

}  // namespace

// A fresh reader for each call, so no state carries over between levels.
LevelModel readLevel(const SourceText& source, const std::string& levelName) {
    return ModelReader(source, levelName).read();
}

}  // namespace levelc
