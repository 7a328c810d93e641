// Reading a saved-game document back: into a copy of the progress, which replaces the player's only when every
// line is sound, so a damaged save loads nothing. Also the load panel's short description of a save.
#include <vector>
#include "menu/save_game.h"
#include "menu/save_lines.h"
#include "menu/text_values.h"

namespace {

using namespace save_lines;

// The document's lines by number, with the first damage met while reading them.
class DocumentReader {
public:
    // The lines are views into `document`, so the document must outlive the reader.
    explicit DocumentReader(std::string_view document) : lines_(splitLines(document)) {}
    size_t count() const { return lines_.size(); }
    const std::optional<std::string>& damage() const { return damage_; }

    std::string_view value(size_t line) const { return valueOfLine(lines_[line - 1]).value_or(""); }
    std::string_view whole(size_t line) const { return lines_[line - 1]; }
    // Anything but exactly "1" is false and records no damage, for example "0", "" or " 1".
    bool flag(size_t line) const { return value(line) == "1"; }

    // On failure the damage is recorded and 0 is returned, so reading goes on and the first fault
    // is reported once every line has been read.
    int integer(size_t line, std::string_view text) {
        const auto number = readInteger(text);
        if (!number) refuse(line, text, "a whole number");
        return number.value_or(0);
    }
    float decimal(size_t line, std::string_view text) {
        const auto number = readDecimal(text);
        if (!number) refuse(line, text, "a number");
        return static_cast<float>(number.value_or(0));
    }

private:
    // Only the first damage is kept; the quoted text is cut to its first 40 bytes.
    void refuse(size_t line, std::string_view text, std::string_view expected) {
        if (damage_) return;
        damage_ = "The saved game is damaged: line " + std::to_string(line) + " holds \"" +
                  std::string(text.substr(0, 40)) + "\" where " + std::string(expected) + " belongs.";
    }

    std::vector<std::string_view> lines_;
    std::optional<std::string> damage_;
};

void readFlags(const DocumentReader& in, Progress& p, const auto& table, size_t firstLine) {
    size_t line = firstLine;
    for (const FlagLine& flag : table) p.*flag.field = in.flag(line++);
}

// Level 2 sets the first two swords; any level outside 1..3, such as 0, 4 or -1, clears all three.
void readSwords(int level, Progress& p) {
    p.aEpee = level >= 1 && level <= 3;
    p.aEpee2 = level >= 2 && level <= 3;
    p.aEpee3 = level == 3;
}

void readLines(DocumentReader& in, Progress& p) {
    p.playerName = std::string(in.value(1));
    // A difficulty other than "0" to "2" leaves the copy's value as it was and records no damage.
    if (const std::string_view d = in.value(4); d == "0" || d == "1" || d == "2")
        p.difficulte = static_cast<TDifficulte>(d[0] - '0');
    // line 5 is a decimal when this game wrote a fractional maximum; older games wrote whole numbers
    p.maxEnergie = in.decimal(5, in.value(5));
    readSwords(in.integer(6, in.value(6)), p);
    in.integer(7, in.value(7));   // the boot is 1 or 0, checked as a number like the lines around it
    p.aSuperBottes = in.flag(7);
    p.nbVie = in.integer(8, in.value(8));
    readFlags(in, p, accessLines, firstAccessLine);
    p.puissanceEpee = in.integer(29, in.value(29));
    p.nbBonus = in.integer(30, in.value(30));
    readFlags(in, p, consoleLines, firstConsoleLine);
    if (in.count() > 43) p.maxEnergie = in.decimal(44, in.whole(44));
    if (in.count() > 44) p.endurance = in.decimal(45, in.whole(45));
    if (in.count() > 45) p.nbPoints = in.integer(46, in.whole(46));
    if (in.count() > 46) p.tEnnemiToucheDelais = readInteger(in.whole(47)).value_or(1000);
}

// "20250305" gives "05/03/2025"; anything but eight ASCII digits gives the empty text.
std::string dateShown(std::string_view yyyymmdd) {
    if (yyyymmdd.size() != 8 || yyyymmdd.find_first_not_of("0123456789") != std::string_view::npos) return {};
    return std::string(yyyymmdd.substr(6, 2)) + "/" + std::string(yyyymmdd.substr(4, 2)) + "/" +
           std::string(yyyymmdd.substr(0, 4));
}

}  // namespace

std::optional<std::string> chargerDocument(std::string_view document, Progress& progress) {
    DocumentReader in(document);
    if (in.count() < fewestLines)
        return "The saved game is damaged: it has " + std::to_string(in.count()) + " lines where " +
               std::to_string(fewestLines) + " at least belong.";
    // Fields the document does not hold, such as niveau and oneLife, keep their current values in
    // the copy.
    Progress read = progress;
    readLines(in, read);
    if (in.damage()) return in.damage();
    progress = read;
    return std::nullopt;
}

std::string infosSauvegarde(std::string_view document) {
    const std::vector<std::string_view> lines = splitLines(document);
    // A line past the document's end reads as empty, so a short document shows only the parts it
    // holds.
    const auto value = [&](size_t line) {
        return lines.size() >= line ? valueOfLine(lines[line - 1]).value_or("") : std::string_view();
    };
    constexpr std::string_view difficulties[] = {"easy", "normal", "hard"};
    std::string shown;
    if (const std::string_view d = value(4); d == "0" || d == "1" || d == "2")
        shown = "Difficulty:\r\n   " + std::string(difficulties[d[0] - '0']);
    // The blank line between the parts appears only when a difficulty was shown.
    if (const std::string date = dateShown(value(2)); !date.empty())
        shown += (shown.empty() ? "" : "\r\n\r\n") + std::string("Date: \r\n   ") + date;
    return shown;
}
