// config.dat: the options as 17 "key=value" lines ended by CR LF, written whole and read back line by line.
// Lines, in order: difficulty, life, opacity, up, down, left, right, jump, action, useJoypad, btnJump,
// btnAction, btnPause, musics, sounds, fullscreen (the resolution label), showFPS.
#pragma once
#include <string>
#include <string_view>
#include "state/settings.h"

// The exact bytes of config.dat. Booleans are 1/0, the opacity a decimal ("0.400000005960464" for 0.4f),
// the resolution lowered. A key code of 0 (a key list with no selection) is written as that action's
// first-start key, so the list falls back to its default.
std::string ecrireConfig(const Settings& settings);

// Updates `settings` from config.dat's text, line by line in the order above; the value of a line is the text
// between its first and second '='. A missing line (a short file) and a line without '=' leave their field as
// it is, so an empty text changes nothing. Unreadable values:
//  - difficulty: no integer counts as 0 (easy); a number other than 0, 1, 2 keeps the difficulty;
//  - life: 3 when no integer, otherwise taken as is (not limited); opacity: 0.4 when no decimal;
//  - keys: 0 when no integer, and 0 too (no selection) for a code no key list shows;
//  - useJoypad: on only for "1"; musics, sounds, showFPS: see readBoolean (unreadable is on);
//  - fullscreen: "on" or "off" in any case (older files) gives "1280x720", anything else is kept, lowered.
void lireConfig(std::string_view texte, Settings& settings);
