// Replays: reading, writing and handing out per-tick input events.
// Reading is strict: any malformed line stops with a message naming the line, never a guess.
#include "game/replay.h"
#include <charconv>
#include <sstream>
#include "engine/input.h"

namespace {

// The whole text must be a base-10 integer: from_chars rejects a leading '+' or space, "12x" fails
// the end check, and a number too large for int64 fails on the error code.
bool lireEntier(const std::string& texte, std::int64_t& valeur) {
    const char* debut = texte.data();
    const char* fin = debut + texte.size();
    auto [ptr, ec] = std::from_chars(debut, fin, valeur);
    return ec == std::errc() && ptr == fin;
}

// std::stof skips leading spaces, but any character left unread after the number fails the length
// check; its exceptions for non-numbers and out-of-range values become false.
bool lireReel(const std::string& texte, float& valeur) {
    try {
        size_t lus = 0;
        valeur = std::stof(texte, &lus);
        return lus == texte.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Messages read "source:line: reason: \"text\"", for example replay.txt:7: the tick is not a whole
// number >= 0: "x down A".
[[noreturn]] void refuser(const std::string& source, int numero, const std::string& ligne, const std::string& raison) {
    throw ReplayError(source + ":" + std::to_string(numero) + ": " + raison + ": \"" + ligne + "\"");
}

// "pad added|lost|down|up <number>" or "dpad <angle>|released", after the tick.
template <class Refus>
void lireManette(const std::vector<std::string>& champs, ReplayEvent& event, Refus refus) {
    // Every refus call throws through refuser, so the code after a check runs only on valid
    // fields.
    std::int64_t nombre = 0;
    if (champs[1] == "dpad") {
        event.kind = ReplayEvent::Kind::Dpad;
        if (champs.size() != 3) refus("a d-pad event needs <angle> or released");
        if (champs[2] == "released") { event.valeur = eng::PAD_RELEASED; return; }
        // 90 is accepted; 100 fails because 100 % 45 is 10, and 360 is above 315.
        if (!lireEntier(champs[2], nombre) || nombre < 0 || nombre > 315 || nombre % 45 != 0)
            refus("the d-pad's angle is 0, 45, ... 315 or released");
        event.valeur = static_cast<int>(nombre);
        return;
    }
    if (champs.size() != 4) refus("expected \"pad added|lost|down|up <number>\"");
    const std::string& quoi = champs[2];
    using K = ReplayEvent::Kind;
    if (quoi == "added") event.kind = K::PadAdded;
    else if (quoi == "lost") event.kind = K::PadLost;
    else if (quoi == "down") event.kind = K::PadDown;
    else if (quoi == "up") event.kind = K::PadUp;
    else refus("unknown pad event \"" + quoi + "\" (added, lost, down or up)");
    const bool bouton = event.kind == K::PadDown || event.kind == K::PadUp;
    // Button numbers run from 0 to PAD_BUTTONS - 1; added or lost device numbers from 0 to
    // 1000000.
    if (!lireEntier(champs[3], nombre) || nombre < 0 || nombre > (bouton ? eng::PAD_BUTTONS - 1 : 1000000))
        refus(bouton ? "a button is a number from 0 to 12" : "a device is a whole number >= 0");
    event.valeur = static_cast<int>(nombre);
}

ReplayEvent lireLigne(const std::string& ligne, const std::string& source, int numero) {
    std::istringstream mots(ligne);
    std::vector<std::string> champs;
    for (std::string mot; mots >> mot;) champs.push_back(mot);
    ReplayEvent event;
    if (champs.size() < 2) refuser(source, numero, ligne, "expected \"<tick> down|up <key>\" or \"<tick> click <x> <y>\"");
    if (!lireEntier(champs[0], event.tick) || event.tick < 0) refuser(source, numero, ligne, "the tick is not a whole number >= 0");
    const std::string& genre = champs[1];
    if (genre == "down" || genre == "up") {
        if (champs.size() < 3) refuser(source, numero, ligne, "missing key name");
        event.kind = genre == "down" ? ReplayEvent::Kind::Down : ReplayEvent::Kind::Up;
        // Key names may hold spaces ("Left Ctrl"): everything after the kind is the name.
        const size_t debutNom = ligne.find(genre) + genre.size();
        event.keyName = ligne.substr(ligne.find_first_not_of(" \t", debutNom));
        event.keyName.erase(event.keyName.find_last_not_of(" \t\r") + 1);
        const eng::KeyEvent touche = eng::keyEventFromName(event.keyName, true);
        // A name for which keyEventFromName gives neither a key code nor a character counts as
        // unknown.
        if (touche.keyCode == 0 && touche.keyChar == 0) refuser(source, numero, ligne, "unknown key name \"" + event.keyName + "\"");
    } else if (genre == "click") {
        if (champs.size() != 4) refuser(source, numero, ligne, "a click needs <x> <y>");
        event.kind = ReplayEvent::Kind::Click;
        if (!lireReel(champs[2], event.x) || !lireReel(champs[3], event.y)) refuser(source, numero, ligne, "bad click position");
    } else if (genre == "text") {
        // The characters are everything after "text " (spaces included), so a typed name comes back whole.
        const size_t debutTexte = ligne.find(genre) + genre.size() + 1;
        if (debutTexte > ligne.size()) refuser(source, numero, ligne, "missing the text typed");
        event.kind = ReplayEvent::Kind::Text;
        event.text = ligne.substr(debutTexte);
    } else if (genre == "pad" || genre == "dpad") {
        lireManette(champs, event, [&](const std::string& raison) { refuser(source, numero, ligne, raison); });
    } else {
        refuser(source, numero, ligne, "unknown event \"" + genre + "\" (down, up, click, text, pad or dpad)");
    }
    return event;
}

}  // namespace

// numero counts every line, blank and '#' lines included, so the numbers in messages match the
// file; equal ticks are allowed, only a decrease is refused.
std::vector<ReplayEvent> lireReplay(std::istream& in, const std::string& sourceName) {
    std::vector<ReplayEvent> events;
    std::string ligne;
    int numero = 0;
    while (std::getline(in, ligne)) {
        ++numero;
        // Trailing '\r' from CRLF files is dropped before parsing.
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        const size_t premier = ligne.find_first_not_of(" \t");
        if (premier == std::string::npos || ligne[premier] == '#') continue;
        ReplayEvent event = lireLigne(ligne.substr(premier), sourceName, numero);
        if (!events.empty() && event.tick < events.back().tick)
            refuser(sourceName, numero, ligne, "ticks go backwards");
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<ReplayEvent> lireReplayFichier(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ReplayError(path + ": cannot open the replay file");
    return lireReplay(in, path);
}

// Writes the same forms lireLigne reads, so recorded lines read back; clicks print with the
// stream's default six significant digits, 1234.567 becoming 1234.57.
std::string formaterEvenementReplay(const ReplayEvent& event) {
    std::ostringstream out;
    out << event.tick << ' ';
    switch (event.kind) {
        case ReplayEvent::Kind::Down: out << "down " << event.keyName; break;
        case ReplayEvent::Kind::Up: out << "up " << event.keyName; break;
        case ReplayEvent::Kind::Click: out << "click " << event.x << ' ' << event.y; break;
        case ReplayEvent::Kind::Text: out << "text " << event.text; break;
        case ReplayEvent::Kind::PadAdded: out << "pad added " << event.valeur; break;
        case ReplayEvent::Kind::PadLost: out << "pad lost " << event.valeur; break;
        case ReplayEvent::Kind::PadDown: out << "pad down " << event.valeur; break;
        case ReplayEvent::Kind::PadUp: out << "pad up " << event.valeur; break;
        case ReplayEvent::Kind::Dpad:
            if (event.valeur == eng::PAD_RELEASED) out << "dpad released";
            else out << "dpad " << event.valeur;
            break;
    }
    return out.str();
}

// Every event with a tick up to `tick` is handed out once, in file order; events of skipped ticks
// come together, and the result is empty when none is due.
std::vector<ReplayEvent> ReplayPlayer::prendreTick(std::int64_t tick) {
    std::vector<ReplayEvent> dus;
    while (next_ < events_.size() && events_[next_].tick <= tick) dus.push_back(events_[next_++]);
    return dus;
}

ReplayRecorder::ReplayRecorder(const std::string& path) : out_(path) {
    if (!out_) throw ReplayError(path + ": cannot create the replay file");
    // The header lines start with '#', which lireReplay skips, so a recorded file reads back
    // without them getting in the way.
    out_ << "# Zorlin replay: <tick> down|up <key>, <tick> click <x> <y>, <tick> text <characters>,\n"
            "# <tick> pad added|lost|down|up <number>, <tick> dpad <angle>|released\n";
}

void ReplayRecorder::enregistrer(const ReplayEvent& event) {
    out_ << formaterEvenementReplay(event) << '\n';
    // Flushing after each event keeps on disk everything recorded so far, even if the stream is
    // never closed.
    out_.flush();
}

bool ManettesRejouees::estManette(const ReplayEvent& event) const {
    using K = ReplayEvent::Kind;
    return event.kind == K::PadAdded || event.kind == K::PadLost || event.kind == K::PadDown ||
           event.kind == K::PadUp || event.kind == K::Dpad;
}

eng::PadEvent ManettesRejouees::traduire(const ReplayEvent& event) {
    using K = ReplayEvent::Kind;
    // Buttons and directions go to the most recently added pad still present, or to pad 0 when
    // none is present.
    const int derniere = presentes_.empty() ? 0 : presentes_.back();
    switch (event.kind) {
        case K::PadAdded:
            // Added pads get consecutive ids from prochainId_, the same numbering
            // ManettesEnregistrees gives recorded pads, so ids written in "pad lost" lines match.
            presentes_.push_back(prochainId_);
            return {eng::PadEvent::Added, prochainId_++, 0};
        case K::PadLost:
            // std::erase removes every entry equal to the lost id.
            std::erase(presentes_, event.valeur);
            return {eng::PadEvent::Lost, event.valeur, 0};
        case K::PadDown: return {eng::PadEvent::ButtonDown, derniere, event.valeur};
        case K::PadUp: return {eng::PadEvent::ButtonUp, derniere, event.valeur};
        default: return {eng::PadEvent::Direction, derniere, event.valeur};
    }
}

// Real device ids are mapped to consecutive replay ids at each addition. A lost pad is looked up
// in that mapping, where the last match wins; with no match the event's own value is kept. Button
// and direction events keep only their value, not which pad they came from.
ReplayEvent ManettesEnregistrees::traduire(const eng::PadEvent& e) {
    ReplayEvent event;
    event.valeur = e.value;
    switch (e.kind) {
        case eng::PadEvent::Added:
            ids_.emplace_back(e.gamepadId, prochainId_++);
            event.kind = ReplayEvent::Kind::PadAdded;
            event.valeur = 0;
            return event;
        case eng::PadEvent::Lost:
            event.kind = ReplayEvent::Kind::PadLost;
            for (const auto& [appareil, rejoue] : ids_)
                if (appareil == e.gamepadId) event.valeur = rejoue;
            return event;
        case eng::PadEvent::ButtonDown: event.kind = ReplayEvent::Kind::PadDown; return event;
        case eng::PadEvent::ButtonUp: event.kind = ReplayEvent::Kind::PadUp; return event;
        default: event.kind = ReplayEvent::Kind::Dpad; return event;
    }
}
