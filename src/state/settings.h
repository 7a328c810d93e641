// The options as config.dat holds them: difficulty, lives, opacity, music, sounds, frame rate, resolution,
// the six key codes, the input choice and the three gamepad buttons. Plain values owned by the main window.
#pragma once
#include <string>
#include <type_traits>
#include <nlohmann/json_fwd.hpp>
#include "state/difficulte.h"

struct Settings {
    TDifficulte difficulte = TDifficulte::normal;
    int nbVie = 3;
    float opacity = 1.0f;
    // Key codes: arrows 37-40, space 32, ctrl 17, shift 16, enter 13, letters by their lower-case character.
    int up = 38, down = 40, left = 37, right = 39, jump = 32, action = 97;
    bool useJoypad = false;
    std::string btnJump, btnAction, btnPause;   // gamepad button numbers as decimal text
    bool musics = true;
    bool sounds = true;
    std::string resolution = "1920x1080";       // "WxH" or "full screen", in lower case
    bool showFPS = false;

    bool operator==(const Settings&) const = default;
};

// Every field with its name, in declaration order: the JSON conversion and --give walk this one list,
// so a new field is added here once. `visit(name, field)` is called for each.
template <class Self, class Visit>
    requires std::is_same_v<std::remove_const_t<Self>, Settings>
void visiterChamps(Self& s, Visit&& visit) {
    visit("difficulte", s.difficulte);
    visit("nbVie", s.nbVie);
    visit("opacity", s.opacity);
    visit("up", s.up);
    visit("down", s.down);
    visit("left", s.left);
    visit("right", s.right);
    visit("jump", s.jump);
    visit("action", s.action);
    visit("useJoypad", s.useJoypad);
    visit("btnJump", s.btnJump);
    visit("btnAction", s.btnAction);
    visit("btnPause", s.btnPause);
    visit("musics", s.musics);
    visit("sounds", s.sounds);
    visit("resolution", s.resolution);
    visit("showFPS", s.showFPS);
}

// Both the plain and the key-ordered JSON (the state dump keeps the fields in declaration order).
void to_json(nlohmann::json& j, const Settings& s);
void to_json(nlohmann::ordered_json& j, const Settings& s);
void from_json(const nlohmann::json& j, Settings& s);
