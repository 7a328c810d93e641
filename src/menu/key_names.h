// The keys a player can bind in the options: the entries of the key lists, their codes and back.
// Codes are the ones config.dat stores: arrows 37-40, space 32, ctrl 17, shift 16, enter 13, letters 97-122.
#pragma once
#include <array>
#include <string>
#include <string_view>

// The entries of every key list, in the order the lists show them.
inline constexpr std::array<std::string_view, 34> entreesTouches = {
    "Up arrow", "Down arrow", "Left arrow", "Right arrow", "Space", "CTRL", "SHIFT", "ENTER",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

// The code of a list entry, in any letter case; any other text gives the code of its first (lowered) byte,
// the empty text 0.
int getCodeTouche(std::string_view entree);

// The entry text of a code: the eight named keys by name, codes 1..127 as their one character,
// anything else (0, negative, beyond ASCII) as the empty text.
std::string getNomTouche(int code);

// The position in `entreesTouches` of the code's entry, or -1 when no entry shows it (the list then has
// no selection): 0 and upper-case letters give -1.
int indexEntreeTouche(int code);

// The name a gamepad button shows, from its number as decimal text: 0 "A", 1 "B", 2 "X", 3 "Y", 4 "L1", 5 "R1",
// 6 "Opt", 7 "Menu", 8 "LS", 9 "RS", 10 "Home", 11 "L2", 12 "R2"; any other text gives the empty name.
std::string getNomBoutonJoypad(std::string_view numero);
