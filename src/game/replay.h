// Replays: the input events of a run with the game tick each arrived on, as plain text lines.
// "<tick> down <key>", "<tick> up <key>", "<tick> click <x> <y>", "<tick> text <characters>" (typed text,
// everything after one space); a controller's "<tick> pad added <index>", "<tick> pad lost <id>",
// "<tick> pad down <button>", "<tick> pad up <button>" (buttons 0-12) and "<tick> dpad <angle>" (0-315 in
// steps of 45) or "<tick> dpad released"; blank lines and "#" comments ignored.
#pragma once
#include <cstdint>
#include <fstream>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include "engine/input.h"

struct ReplayEvent {
    enum class Kind { Down, Up, Click, Text, PadAdded, PadLost, PadDown, PadUp, Dpad };
    std::int64_t tick = 0;   // game ticks from the first frame of the level
    Kind kind = Kind::Down;
    std::string keyName;     // SDL's key name ("Right", "Space", "A") for Down and Up
    float x = 0, y = 0;      // window pixels for Click
    std::string text;        // the characters typed, UTF-8, for Text
    int valeur = 0;          // the device index, the gamepad id, the button or the d-pad's angle (65535: released)
    bool operator==(const ReplayEvent&) const = default;
};

// A replay line that cannot be read; the message names the source and the line.
class ReplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole replay. Events keep their file order; ticks must never go backwards.
// Throws ReplayError naming `sourceName` and the 1-based line number of the first bad line.
std::vector<ReplayEvent> lireReplay(std::istream& in, const std::string& sourceName);
std::vector<ReplayEvent> lireReplayFichier(const std::string& path);

// One event as the line a replay file holds (without the line end).
std::string formaterEvenementReplay(const ReplayEvent& event);

// Hands the events of each tick over in order: call prendreTick(k) once per tick, k rising.
class ReplayPlayer {
public:
    explicit ReplayPlayer(std::vector<ReplayEvent> events) : events_(std::move(events)) {}
    std::vector<ReplayEvent> prendreTick(std::int64_t tick);
    bool termine() const { return next_ >= events_.size(); }
    std::int64_t dernierTick() const { return events_.empty() ? 0 : events_.back().tick; }
private:
    std::vector<ReplayEvent> events_;
    size_t next_ = 0;
};

// A replay's controllers as a device would give them: each "pad added" opens a controller that takes the next
// id, from 0 up as SDL numbers them (so one plugged back in comes with a new id); buttons and directions come
// from the controller added last that is still there.
class ManettesRejouees {
public:
    bool estManette(const ReplayEvent& event) const;
    eng::PadEvent traduire(const ReplayEvent& event);   // for a controller's event
private:
    int prochainId_ = 0;
    std::vector<int> presentes_;
};

// The recorder's side: a device's own ids as the ids the playback will give (the order of attachment).
class ManettesEnregistrees {
public:
    ReplayEvent traduire(const eng::PadEvent& event);   // its tick is left to the caller
private:
    int prochainId_ = 0;
    std::vector<std::pair<int, int>> ids_;   // device id, replay id
};

// Writes every event as it arrives, flushed line by line so a crash keeps what was played.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const std::string& path);  // throws ReplayError when it cannot be created
    void enregistrer(const ReplayEvent& event);
private:
    std::ofstream out_;
};
