// Typed reading of a level document by key path, with errors that name the level, the key and the type.
// Integer keys take JSON integers only; number keys take integers or decimals.
#include "level/level_document.h"
#include <limits>
#include "engine/errors.h"
#include "engine/resource_rules.h"
#include "level/text_fields.h"

std::optional<LevelDocument> LevelDocument::parse(const std::string& levelName, const std::string& text) {
    // With exceptions off, malformed text yields a discarded value instead of throwing. Bad syntax
    // and a non-object root both end as nullopt.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    LevelDocument document;
    document.levelName_ = levelName;
    document.root_ = std::move(root);
    return document;
}

void LevelDocument::typeError(const std::string& path, const char* expected) const {
    // With path "niveau.decor" and expected "a string", the message reads: Level "name": key
    // "niveau.decor" must be a string.
    throw eng::JsonError("Level \"" + levelName_ + "\": key \"" + path + "\" must be " + expected);
}

// The path is walked one dotted key at a time from the root, so "niveau.decor" reads "niveau" and
// then "decor" inside it. A step that is not an object, or that lacks its key, reports the whole
// path.
const nlohmann::json& LevelDocument::at(const std::string& path) const {
    const nlohmann::json* node = &root_;
    for (const std::string& key : splitFields(path, '.')) {
        if (!node->is_object() || !node->contains(key)) {
            throw eng::JsonError("Level \"" + levelName_ + "\": key \"" + path + "\" is missing");
        }
        // This line is reached only after contains has succeeded, so the const lookup never meets
        // a missing key.
        node = &(*node)[key];
    }
    return *node;
}

std::string LevelDocument::stringOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path) {
    if (!v.is_string()) doc.typeError(path, "a string");
    return v.get<std::string>();
}

int LevelDocument::integerOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path) {
    // is_number_integer accepts signed and unsigned JSON integers but no decimals, so 3.0 is
    // rejected here although numberOf takes it.
    if (!v.is_number_integer()) doc.typeError(path, "an integer");
    // Unsigned values are clamped to the long long maximum before the cast. Without the clamp,
    // 18446744073709551615 would wrap to -1 and pass as an int.
    const auto wide = v.is_number_unsigned() ? static_cast<long long>(std::min<unsigned long long>(
                                                   v.get<unsigned long long>(), std::numeric_limits<long long>::max()))
                                             : v.get<long long>();
    // 3000000000 fits long long but exceeds the int maximum of 2147483647, so it is reported as
    // not a 32-bit integer.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        doc.typeError(path, "a 32-bit integer");
    }
    return static_cast<int>(wide);
}

double LevelDocument::numberOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path) {
    // Any JSON number is accepted and read as a double, whether an integer or a decimal.
    if (!v.is_number()) doc.typeError(path, "a number");
    return v.get<double>();
}

bool LevelDocument::booleanOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path) {
    if (!v.is_boolean()) doc.typeError(path, "true or false");
    return v.get<bool>();
}

int LevelDocument::integerInOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path, int low,
                               int high) {
    // The type and 32-bit checks come first, so a decimal is reported as a type error before any
    // range error. The bounds are inclusive: with 1 to 3, the value 4 gives "is 4, outside 1 to
    // 3".
    const int value = integerOf(doc, v, path);
    if (value < low || value > high) {
        throw eng::JsonError("Level \"" + doc.levelName_ + "\": key \"" + path + "\" is " + std::to_string(value) +
                             ", outside " + std::to_string(low) + " to " + std::to_string(high));
    }
    return value;
}

std::string LevelDocument::pictureOf(const LevelDocument& doc, const nlohmann::json& v, const std::string& path) {
    // The value is read as a string first, so a non-string fails as a type error before the name
    // check.
    std::string name = stringOf(doc, v, path);
    if (!eng::isResourceName(name)) {
        throw eng::JsonError("Level \"" + doc.levelName_ + "\": key \"" + path + "\" is \"" + name +
                             "\", a path: pictures are named, never located");
    }
    return name;
}

int LevelDocument::tilesToPixels(const std::string& path, long long tiles, int tileSize) const {
    // 100000 tiles of 32 pixels give 3200000, which fits. 100000000 tiles give 3200000000, above
    // the int maximum, and are rejected.
    const long long pixels = tiles * tileSize;   // both within int: the product fits 64 bits
    if (pixels < std::numeric_limits<int>::min() || pixels > std::numeric_limits<int>::max()) {
        throw eng::JsonError("Level \"" + levelName_ + "\": key \"" + path + "\" holds " + std::to_string(tiles) +
                             " tiles of \"tileSize\" " + std::to_string(tileSize) + " pixels, beyond any position");
    }
    return static_cast<int>(pixels);
}

// The path readers resolve the path through at and then share the static checkers with Entry. Both
// therefore raise the same messages.
std::string LevelDocument::string(const std::string& path) const { return stringOf(*this, at(path), path); }
int LevelDocument::integer(const std::string& path) const { return integerOf(*this, at(path), path); }
double LevelDocument::number(const std::string& path) const { return numberOf(*this, at(path), path); }
bool LevelDocument::boolean(const std::string& path) const { return booleanOf(*this, at(path), path); }
int LevelDocument::integerIn(const std::string& path, int low, int high) const {
    return integerInOf(*this, at(path), path, low, high);
}
std::string LevelDocument::picture(const std::string& path) const { return pictureOf(*this, at(path), path); }

// The array returned refers into root_, so it stays valid only while this document lives.
const nlohmann::json& LevelDocument::array(const std::string& path) const {
    const nlohmann::json& v = at(path);
    if (!v.is_array()) typeError(path, "an array");
    return v;
}

double LevelDocument::minutes(const std::string& path) const {
    // integer() already rejects decimals, so only whole minutes reach the range check. Thirty
    // minutes gives 30 / 1440, about 0.0208 of a day.
    const int value = integer(path);
    if (value < 0 || value > 59) {
        throw eng::TimeEncodingError("Level \"" + levelName_ + "\": key \"" + path + "\" is " +
                                     std::to_string(value) + " minutes, outside 0 to 59");
    }
    return value / (24.0 * 60.0);
}

// forEachEntry rejects entries that are not objects, so value_ here is always an object and
// contains applies.
const nlohmann::json& LevelDocument::Entry::member(const std::string& key) const {
    if (!value_.contains(key)) {
        throw eng::JsonError("Level \"" + document_.levelName() + "\": key \"" + path_ + "." + key + "\" is missing");
    }
    return value_[key];
}

std::string LevelDocument::Entry::string(const std::string& key) const {
    // Each Entry reader extends the entry's path with the key, so "bonusElement[2]" and "point"
    // give "bonusElement[2].point" in any error.
    return stringOf(document_, member(key), path_ + "." + key);
}
int LevelDocument::Entry::integer(const std::string& key) const {
    return integerOf(document_, member(key), path_ + "." + key);
}
double LevelDocument::Entry::number(const std::string& key) const {
    return numberOf(document_, member(key), path_ + "." + key);
}
bool LevelDocument::Entry::boolean(const std::string& key) const {
    return booleanOf(document_, member(key), path_ + "." + key);
}
int LevelDocument::Entry::integerIn(const std::string& key, int low, int high) const {
    return integerInOf(document_, member(key), path_ + "." + key, low, high);
}
std::string LevelDocument::Entry::picture(const std::string& key) const {
    return pictureOf(document_, member(key), path_ + "." + key);
}
