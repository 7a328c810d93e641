// The scrambling of saved games: each UTF-16 code unit becomes a shifted decimal number followed by
// one to three random fillers, so a save is not plain text to edit. Unscrambling needs only the keys.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "engine/random.h"

inline constexpr std::uint16_t CLE_A = 58;
inline constexpr std::int32_t CLE_B = 91;

// The fillers put after every number: "#", "!", "$" and "¤" (U+00A4).
inline constexpr std::string_view fillersBrouillage = "#!$\u00A4";

// The text's UTF-16 code units (reversed first when `reverse`), each written as the decimal of
// unit + 2*cleA + 3*cleB followed by 1 to 3 fillers drawn from `hasard`. No line break appears in the result.
// The keys must keep that sum at 0 or more (the game's keys make it 389 and up).
std::string brouillerTexte(std::string_view texteUtf8, std::uint16_t cleA, std::int32_t cleB, bool reverse,
                           eng::Random& hasard);

// The inverse: every run of ASCII digits ended by any other byte is a number, and number - 2*cleA - 3*cleB
// the code unit; other bytes only end numbers, so any filler (the two bytes of "¤", a lone 0xA4, CR LF) is
// accepted. Digits at the very end are dropped. A number that is no code unit, and an unpaired surrogate,
// become U+FFFD; very long numbers are capped, never overflowed.
std::string debrouillerTexte(std::string_view texte, std::uint16_t cleA, std::int32_t cleB, bool reverse);

// `nombre` characters drawn one by one from the characters (code points) of `jeu`; empty for an empty `jeu`.
std::string getCaracteresAleatoires(int nombre, std::string_view jeu, eng::Random& hasard);
