// Writing and reading config.dat. Each line has one reader in a table indexed by line, so the file's order
// is written down once for reading; the writer lists the same keys in the same order.
#include "menu/config_file.h"
#include <array>
#include "level/text_fields.h"
#include "menu/key_names.h"
#include "menu/text_values.h"

namespace {

// Position i names line i; the writer's values and lineReaders use the same positions, so a new
// key needs an entry in all three.
constexpr std::array<std::string_view, 17> keys = {
    "difficulty", "life", "opacity", "up", "down", "left", "right", "jump", "action",
    "useJoypad", "btnJump", "btnAction", "btnPause", "musics", "sounds", "fullscreen", "showFPS"};

// The six bound keys, in the file's order.
constexpr std::array<int Settings::*, 6> keyFields = {&Settings::up,   &Settings::down, &Settings::left,
                                                      &Settings::right, &Settings::jump, &Settings::action};

std::string bit(bool value) { return value ? "1" : "0"; }

// The range test keeps the cast inside TDifficulte's three values.
void readDifficulty(std::string_view value, Settings& s) {
    const int number = readInteger(value).value_or(0);
    if (number >= 0 && number <= 2) s.difficulte = static_cast<TDifficulte>(number);
}

// Index picks the Settings field from keyFields, so readKey<0> fills up and readKey<5> fills
// action; a code that indexEntreeTouche cannot place becomes 0.
template <int Index>
void readKey(std::string_view value, Settings& s) {
    const int code = readInteger(value).value_or(0);
    s.*keyFields[Index] = indexEntreeTouche(code) == -1 ? 0 : code;
}

template <std::string Settings::*Field>
void readText(std::string_view value, Settings& s) { s.*Field = std::string(value); }

template <bool Settings::*Field>
void readSwitch(std::string_view value, Settings& s) { s.*Field = readBoolean(value); }

void readResolution(std::string_view value, Settings& s) {
    const std::string lowered = lowerCase(std::string(value));
    // older files held "on"/"off" here, for a window of the first size
    s.resolution = (lowered == "on" || lowered == "off") ? "1280x720" : lowered;
}

using LineReader = void (*)(std::string_view value, Settings&);

// Entry i reads line i, so the order must match keys; the lambdas give the life 3 and the opacity
// 0.4 when unreadable, and useJoypad is on only for the exact text "1".
constexpr std::array<LineReader, 17> lineReaders = {
    readDifficulty,
    [](std::string_view v, Settings& s) { s.nbVie = readInteger(v).value_or(3); },
    [](std::string_view v, Settings& s) { s.opacity = static_cast<float>(readDecimal(v).value_or(0.4)); },
    readKey<0>, readKey<1>, readKey<2>, readKey<3>, readKey<4>, readKey<5>,
    [](std::string_view v, Settings& s) { s.useJoypad = v == "1"; },
    readText<&Settings::btnJump>, readText<&Settings::btnAction>, readText<&Settings::btnPause>,
    readSwitch<&Settings::musics>, readSwitch<&Settings::sounds>,
    readResolution,
    readSwitch<&Settings::showFPS>,
};

}  // namespace

std::string ecrireConfig(const Settings& settings) {
    // A default-built Settings supplies each action's first-start key, written in place of a 0
    // code.
    static const Settings firstStart;
    std::array<std::string, 17> values = {
        std::to_string(static_cast<int>(settings.difficulte)), std::to_string(settings.nbVie),
        formatDecimal(settings.opacity)};
    // The key codes fill values 3 to 8, matching keys from "up" to "action".
    for (size_t i = 0; i < keyFields.size(); ++i) {
        const int code = settings.*keyFields[i];
        values[3 + i] = std::to_string(code == 0 ? firstStart.*keyFields[i] : code);
    }
    values[9] = bit(settings.useJoypad);
    values[10] = settings.btnJump;
    values[11] = settings.btnAction;
    values[12] = settings.btnPause;
    values[13] = bit(settings.musics);
    values[14] = bit(settings.sounds);
    values[15] = lowerCase(settings.resolution);
    values[16] = bit(settings.showFPS);
    std::string text;
    // Every line, the last included, ends with CR LF.
    for (size_t i = 0; i < keys.size(); ++i) text.append(keys[i]).append("=").append(values[i]).append("\r\n");
    return text;
}

void lireConfig(std::string_view texte, Settings& settings) {
    // Lines past the seventeenth are ignored, and a line in which valueOfLine finds no value is
    // skipped, leaving its field unchanged.
    const std::vector<std::string_view> lines = splitLines(texte);
    for (size_t i = 0; i < lines.size() && i < lineReaders.size(); ++i)
        if (const auto value = valueOfLine(lines[i])) lineReaders[i](*value, settings);
}
