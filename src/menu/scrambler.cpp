// Scrambling and unscrambling of saved games over UTF-16 code units, the unit the saves were made in.
// Unscrambling never fails: damaged text gives damaged text, which the save reader then refuses.
#include "menu/scrambler.h"
#include <algorithm>
#include <vector>
#include "menu/unicode_text.h"

namespace {

// Far above any code unit plus any 16/32-bit keys, far below int64's end: longer digit runs stop growing here.
constexpr std::int64_t numberCap = 1'000'000'000'000'000LL;

std::int64_t shift(std::uint16_t cleA, std::int32_t cleB) {
    return 2 * static_cast<std::int64_t>(cleA) + 3 * static_cast<std::int64_t>(cleB);
}

char16_t unitOf(std::int64_t number, std::int64_t keys) {
    const std::int64_t unit = number - keys;
    return unit >= 0 && unit <= 0xFFFF ? static_cast<char16_t>(unit) : u'\uFFFD';
}

}  // namespace

std::string getCaracteresAleatoires(int nombre, std::string_view jeu, eng::Random& hasard) {
    std::vector<std::string_view> choices;
    for (std::string_view rest = jeu; !rest.empty();) {
        const std::string_view one = firstCodePoints(rest, 1);
        choices.push_back(one);
        rest.remove_prefix(one.size());
    }
    std::string drawn;
    if (choices.empty()) return drawn;
    for (int i = 0; i < nombre; ++i) drawn.append(choices[hasard.nextInt(static_cast<int>(choices.size()))]);
    return drawn;
}

std::string brouillerTexte(std::string_view texteUtf8, std::uint16_t cleA, std::int32_t cleB, bool reverse,
                           eng::Random& hasard) {
    std::u16string units = toUtf16(texteUtf8);
    if (reverse) std::reverse(units.begin(), units.end());
    const std::int64_t keys = shift(cleA, cleB);
    std::string scrambled;
    for (const char16_t unit : units) {
        scrambled += std::to_string(unit + keys);
        scrambled += getCaracteresAleatoires(hasard.range(1, 3), fillersBrouillage, hasard);
    }
    return scrambled;
}

std::string debrouillerTexte(std::string_view texte, std::uint16_t cleA, std::int32_t cleB, bool reverse) {
    const std::int64_t keys = shift(cleA, cleB);
    std::u16string units;
    std::int64_t number = 0;
    bool inNumber = false;
    for (const char c : texte) {
        if (c >= '0' && c <= '9') {
            number = std::min(number * 10 + (c - '0'), numberCap);
            inNumber = true;
        } else if (inNumber) {
            units.push_back(unitOf(number, keys));
            number = 0;
            inNumber = false;
        }
    }
    if (reverse) std::reverse(units.begin(), units.end());
    return toUtf8(units);
}
