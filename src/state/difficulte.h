// The difficulty of a game: chosen in the options, carried by a game, written as its ordinal in files.
// Shown as "Easy", "Normal", "Hard"; stored as 0, 1, 2.
#pragma once

enum class TDifficulte { facile = 0, normal = 1, difficile = 2 };
