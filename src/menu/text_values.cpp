// Formatting and reading of the numbers and switches of config.dat and the saved games.
// Integers go through the level's one integer reader; decimals through from_chars, which ignores the locale.
#include "menu/text_values.h"
#include <charconv>
#include <cmath>
#include "engine/ascii.h"
#include "level/text_fields.h"

std::string formatDecimal(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::optional<int> readInteger(std::string_view text) {
    const std::string whole(text);
    // parseIntOr hands back its fallback for a text that is no integer: two fallbacks tell a real 0 apart
    const int value = parseIntOr(whole, 0);
    if (value == 0 && parseIntOr(whole, 1) != 0) return std::nullopt;
    return value;
}

std::optional<double> readDecimal(std::string_view text) {
    std::string number(text);
    for (char& c : number)
        if (c == ',') c = '.';
    const char* first = number.data();
    const char* const last = first + number.size();
    if (last - first >= 2 && first[0] == '+' && first[1] != '-') ++first;   // from_chars takes no '+'
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last || first == last || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool readBoolean(std::string_view text) {
    if (eng::sameIgnoringCase(text, "false")) return false;
    if (const auto number = readDecimal(text); number) return *number != 0;
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::optional<std::string_view> valueOfLine(std::string_view line) {
    const size_t first = line.find('=');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(first + 1);
    return rest.substr(0, rest.find('='));
}
