// Field splitting and number parsing for the level's little texts.
// Numbers are read with a '.' decimal separator whatever the machine's locale.
#include "level/text_fields.h"
#include <cctype>
#include <charconv>
#include <cmath>

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find(separator, start);
        if (cut == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// from_chars takes no '+': one may stand before the digits, but "+-3" is no number.
static const char* afterPlusSign(const char* first, const char* last) {
    return last - first >= 2 && first[0] == '+' && first[1] != '-' ? first + 1 : first;
}

int parseIntOr(const std::string& text, int fallback) {
    const char* last = text.data() + text.size();
    const char* first = afterPlusSign(text.data(), last);
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return fallback;
    return value;
}

double parseNumberOr(const std::string& text, double fallback) {
    const char* last = text.data() + text.size();
    const char* first = afterPlusSign(text.data(), last);
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // from_chars also reads "nan" and "inf", which no level means and no duration or speed survives
    if (error != std::errc() || end != last || first == last || !std::isfinite(value)) return fallback;
    return value;
}
