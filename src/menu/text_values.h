// Numbers, yes/no values and lines as the game's own text files hold them (config.dat, saved games).
// Written with a '.' decimal separator whatever the machine's locale; read with '.' or ','.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shortest general form with up to 15 significant digits of the value widened to double
// (C's "%.15g"): 0.4f gives "0.400000005960464", 1 gives "1", 1e-5 gives "1e-05".
std::string formatDecimal(double value);

// A whole text that is a decimal integer fitting an int ("12", "+3", "-4"), else nullopt.
std::optional<int> readInteger(std::string_view text);

// A whole text that is a finite decimal number, '.' or ',' before the fraction ("0,5", "1e-05"), else nullopt.
std::optional<double> readDecimal(std::string_view text);

// "true"/"false" in any case; a number is true unless it is zero; anything else, the empty text too, is true:
// an unreadable switch stays on.
bool readBoolean(std::string_view text);

// The lines of a text, ended by CR LF or LF. What follows the last line end is a line only when it is not
// empty, so "a\r\nb\r\n" and "a\nb" both have two lines and "" has none.
std::vector<std::string_view> splitLines(std::string_view text);

// The value of a "key=value" line: the text between the first and the second '=' ("up=38=5" gives "38",
// "name=" gives ""); nullopt for a line without '='.
std::optional<std::string_view> valueOfLine(std::string_view line);
