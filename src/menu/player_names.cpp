// Checking player names before they become file names, and the secret names' gifts.
// Names are refused with a reason the name screen shows as it is.
#include "menu/player_names.h"
#include <algorithm>
#include "menu/unicode_text.h"

namespace {

// Compared with codePointCount, so each broken UTF-8 byte counts as one character, and a name of
// 32 two-byte letters (64 bytes) still passes.
constexpr size_t longestName = 32;

// A name's position here is the index that indexCodeNom returns and appliquerCodeNom switches on,
// so reordering the list changes which gift each name gives.
constexpr std::string_view secretNames[] = {"PLURVOKENTASH_BIRO", "QUARZO", "TRUFELMANK", "SKANDIVORE!",
                                            "BLIXTERSUN", "HOLMWICK"};

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
bool isBlankOrControl(char c) { return c == ' ' || isControl(c); }

// Trims only ASCII blanks and control bytes, so a name made only of such bytes trims to empty and
// is refused as missing rather than for its control characters.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

void openEveryZone(Progress& p) {
    p.accesJungle = p.accesVillage = p.accesGrotte = p.accesDesert = p.accesMontagnes = p.accesChateau = true;
}

}  // namespace

std::optional<std::string> raisonNomRefuse(std::string_view nom) {
    if (trimmed(nom).empty()) return "Please type a name.";
    if (std::any_of(nom.begin(), nom.end(), isControl)) return "The name cannot hold control characters.";
    if (nom.find_first_of("/\\") != std::string_view::npos) return "The name cannot hold \"/\" or \"\\\".";
    // Checked after the slashes; "..." also holds "..", while "a.b" and ".x" pass, so a lone "."
    // is the only one-dot name refused.
    if (nom.find("..") != std::string_view::npos || nom == ".") return "The name cannot be \".\" or hold \"..\".";
    if (codePointCount(nom) > longestName) return "The name is too long: 32 characters at most.";
    return std::nullopt;
}

int indexCodeNom(std::string_view nom) {
    // Compares whole views byte by byte, with no trimming or case folding, so "quarzo" gives -1.
    const auto found = std::find(std::begin(secretNames), std::end(secretNames), nom);
    return found == std::end(secretNames) ? -1 : static_cast<int>(found - std::begin(secretNames));
}

void appliquerCodeNom(int index, Progress& p) {
    switch (index) {
    case 0:
        openEveryZone(p);
        p.aEpee = p.aSuperBottes = true;
        p.nbBonus = 300;
        p.maxEnergie = 125;
        p.nbEnergie = 5;
        p.aEpee2 = p.aEpee3 = true;
        break;
    case 1:
        openEveryZone(p);
        p.aEpee = p.aSuperBottes = true;
        break;
    case 2: p.aEpee = p.aSuperBottes = true; break;
    case 3: p.nbBonus = 300; break;
    case 4: p.nbVie = 30; break;
    case 5: p.aEpee = p.aEpee2 = p.aEpee3 = true; break;
    default: break;
    }
}
