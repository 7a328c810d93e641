// The key list's names and codes: the eight named keys in one table, the letters by their own character.
// The same table answers both directions, so a name and its code cannot drift apart.
#include "menu/key_names.h"
#include <algorithm>
#include "engine/ascii.h"

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey namedKeys[] = {
    {"Up arrow", 38}, {"Down arrow", 40}, {"Left arrow", 37}, {"Right arrow", 39},
    {"Space", 32},    {"CTRL", 17},       {"SHIFT", 16},      {"ENTER", 13},
};

}  // namespace

int getCodeTouche(std::string_view entree) {
    for (const NamedKey& key : namedKeys)
        if (eng::sameIgnoringCase(entree, key.name)) return key.code;
    return entree.empty() ? 0 : static_cast<unsigned char>(eng::asciiLower(entree.front()));
}

std::string getNomTouche(int code) {
    for (const NamedKey& key : namedKeys)
        if (key.code == code) return std::string(key.name);
    if (code < 1 || code > 127) return {};
    return std::string(1, static_cast<char>(code));
}

int indexEntreeTouche(int code) {
    const std::string name = getNomTouche(code);
    if (name.empty()) return -1;
    const auto found = std::find(entreesTouches.begin(), entreesTouches.end(), name);
    return found == entreesTouches.end() ? -1 : static_cast<int>(found - entreesTouches.begin());
}

std::string getNomBoutonJoypad(std::string_view numero) {
    static constexpr std::array<std::string_view, 13> noms = {"A", "B", "X", "Y", "L1", "R1", "Opt", "Menu",
                                                             "LS", "RS", "Home", "L2", "R2"};
    if (numero.empty() || numero.size() > 2) return "";
    size_t bouton = 0;
    for (const char c : numero) {
        if (c < '0' || c > '9') return "";
        bouton = bouton * 10 + static_cast<size_t>(c - '0');
    }
    return bouton < noms.size() ? std::string(noms[bouton]) : std::string();
}
