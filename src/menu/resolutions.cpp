// Resolution labels: reading "WxH" and the two arrows' rules, each a table read top to bottom.
// The rules match parts of the label ("1920" and not "1920x1080") as the options screen always has.
#include "menu/resolutions.h"
#include "level/text_fields.h"
#include "menu/text_values.h"

namespace {

constexpr int largestSide = 16384;

struct ArrowRule {
    std::string_view contained;
    std::string_view result;
};

constexpr ArrowRule nextRules[] = {
    {"full screen", "800x600"}, {"1920", "Full screen"}, {"800", "1280x720"},
    {"1600", "1920x1080"},      {"1366", "1600x900"},    {"", "1366x768"},
};
constexpr ArrowRule previousRules[] = {
    {"800", "Full screen"}, {"1920", "1600x900"}, {"1280", "800x600"},
    {"1600", "1366x768"},   {"1366", "1280x720"}, {"", "1920x1080"},
};

template <std::size_t N>
std::string applyArrow(const ArrowRule (&rules)[N], std::string_view label) {
    const std::string lowered = lowerCase(std::string(label));
    for (const ArrowRule& rule : rules)
        if (lowered.find(rule.contained) != std::string::npos) return std::string(rule.result);
    return {};   // unreachable: the last rule's empty text is in every label
}

bool onlyDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<std::pair<int, int>> tailleResolution(std::string_view resolution) {
    const std::string lowered = lowerCase(std::string(resolution));
    const size_t cross = lowered.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const std::string_view width = std::string_view(lowered).substr(0, cross);
    const std::string_view height = std::string_view(lowered).substr(cross + 1);
    if (!onlyDigits(width) || !onlyDigits(height)) return std::nullopt;
    const auto w = readInteger(width), h = readInteger(height);
    if (!w || !h || *w < 1 || *h < 1 || *w > largestSide || *h > largestSide) return std::nullopt;
    return std::pair{*w, *h};
}

bool resolutionValide(std::string_view resolution) {
    return lowerCase(std::string(resolution)) == "full screen" || tailleResolution(resolution).has_value();
}

std::string resolutionSuivante(std::string_view label) { return applyArrow(nextRules, label); }
std::string resolutionPrecedente(std::string_view label) { return applyArrow(previousRules, label); }
