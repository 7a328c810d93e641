// The resolution labels of the options: "WxH" or "full screen", their sizes, and the arrows that cycle them.
// The cycle: Full screen, 800x600, 1280x720, 1366x768, 1600x900, 1920x1080, back to Full screen.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Width and height of a "WxH" label (any letter case), each a whole number 1..16384; nullopt for
// "full screen" and for anything unusable ("on", "12x", "0x5", "1280x720x2").
std::optional<std::pair<int, int>> tailleResolution(std::string_view resolution);

// Whether a window can be made from the label: "full screen" in any case or a usable "WxH".
// The caller falls back to "1920x1080" for a label that is not.
bool resolutionValide(std::string_view resolution);

// The arrows' next and previous labels. The label is lowered and matched by what it contains, the first rule
// winning, so a label outside the cycle still leads into it (next: "1366x768"; previous: "1920x1080").
std::string resolutionSuivante(std::string_view label);
std::string resolutionPrecedente(std::string_view label);
