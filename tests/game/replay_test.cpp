// Replay files: every accepted form, every refused line named with its number, and the round trip.
#include <gtest/gtest.h>
#include <sstream>
#include "game/replay.h"

namespace {

// Parses the text under the file name "test.replay", which each error message carries with the
// line number as "test.replay:N:".
std::vector<ReplayEvent> lire(const std::string& texte) {
    std::istringstream in(texte);
    return lireReplay(in, "test.replay");
}

// Comment and blank lines give no event, "\r\n" endings and leading spaces are accepted, a key
// name may hold a space ("Left Ctrl"), and click coordinates may be fractional; for text, the
// single space after "text" separates and the rest (" a b ") is the payload.
TEST(Replay, ReadsKeysClicksCommentsAndBlankLines) {
    const auto events =
        lire("# a walk\n\n0 down Right\r\n  12 up Right\n12 down Left Ctrl\n40 click 500 288.5\n41 text  a b \r\n");
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0], (ReplayEvent{0, ReplayEvent::Kind::Down, "Right", 0, 0}));
    EXPECT_EQ(events[1], (ReplayEvent{12, ReplayEvent::Kind::Up, "Right", 0, 0}));
    EXPECT_EQ(events[2], (ReplayEvent{12, ReplayEvent::Kind::Down, "Left Ctrl", 0, 0}));
    EXPECT_EQ(events[3], (ReplayEvent{40, ReplayEvent::Kind::Click, "", 500, 288.5f}));
    EXPECT_EQ(events[4], (ReplayEvent{41, ReplayEvent::Kind::Text, "", 0, 0, " a b "}));   // typed spaces kept
}

// Every case must throw ReplayError naming the offending line, and lines are counted over comments
// and blanks too: in "5 down Right\n# fine\n4 up Right\n" the refused line is 3.
TEST(Replay, RefusesBadLinesNamingThem) {
    struct Cas { const char* texte; const char* ligneAttendue; };
    const Cas cas[] = {
        {"0 down Right\nx down Right\n", "test.replay:2:"},
        {"-1 down Right\n", "test.replay:1:"},
        {"3 press Right\n", "test.replay:1:"},
        {"3 down\n", "test.replay:1:"},
        {"3 down NoSuchKey\n", "test.replay:1:"},
        {"3 click 10\n", "test.replay:1:"},
        {"3 click 10 y\n", "test.replay:1:"},
        {"5 down Right\n# fine\n4 up Right\n", "test.replay:3:"},   // ticks never go backwards
        {"7\n", "test.replay:1:"},
        {"0 down Right\n7 text\n", "test.replay:2:"},
        {"1 pad down 13\n", "test.replay:1:"},          // buttons run 0 to 12
        {"1 pad down\n", "test.replay:1:"},
        {"1 pad press 2\n", "test.replay:1:"},
        {"1 pad added -1\n", "test.replay:1:"},
        {"1 dpad 30\n", "test.replay:1:"},              // the d-pad's angles are steps of 45
        {"1 dpad 360\n", "test.replay:1:"},
        {"1 dpad\n", "test.replay:1:"},
        {"1 dpad let-go\n", "test.replay:1:"},
    };
    for (const Cas& c : cas) {
        // A case that parses without throwing is recorded as a failure; an exception of any other
        // type escapes and fails the whole test.
        try {
            lire(c.texte);
            ADD_FAILURE() << "accepted: " << c.texte;
        } catch (const ReplayError& erreur) {
            EXPECT_NE(std::string(erreur.what()).find(c.ligneAttendue), std::string::npos) << erreur.what();
        }
    }
}

// Formatting each event and reading the lines back must give an equal vector, covering every kind:
// non-ASCII text "ZOË 2", a click with a fractional x, pad ids and buttons at both ends of their
// range, a diagonal angle and the released direction.
TEST(Replay, FormattedEventsReadBackUnchanged) {
    const std::vector<ReplayEvent> events = {{0, ReplayEvent::Kind::Down, "Space", 0, 0},
                                             {3, ReplayEvent::Kind::Up, "Space", 0, 0},
                                             {9, ReplayEvent::Kind::Click, "", 12.5f, 300},
                                             {9, ReplayEvent::Kind::Text, "", 0, 0, "ZOË 2"},
                                             {10, ReplayEvent::Kind::PadAdded, "", 0, 0, "", 1},
                                             {10, ReplayEvent::Kind::PadDown, "", 0, 0, "", 12},
                                             {11, ReplayEvent::Kind::PadUp, "", 0, 0, "", 0},
                                             {12, ReplayEvent::Kind::Dpad, "", 0, 0, "", 315},
                                             {13, ReplayEvent::Kind::Dpad, "", 0, 0, "", eng::PAD_RELEASED},
                                             {14, ReplayEvent::Kind::PadLost, "", 0, 0, "", 0}};
    std::string texte;
    for (const auto& e : events) texte += formaterEvenementReplay(e) + "\n";
    EXPECT_EQ(lire(texte), events);
}

// Events at tick 0 come out together on the first call, tick 1 has none, and termine() turns true
// only once the tick-5 event has been handed out.
TEST(Replay, PlayerHandsOutEachTickOnce) {
    ReplayPlayer lecteur(lire("0 down A\n0 up A\n2 down B\n5 down C\n"));
    EXPECT_EQ(lecteur.prendreTick(0).size(), 2u);
    EXPECT_TRUE(lecteur.prendreTick(1).empty());
    EXPECT_EQ(lecteur.prendreTick(2).at(0).keyName, "B");
    EXPECT_FALSE(lecteur.termine());
    EXPECT_EQ(lecteur.prendreTick(9).at(0).keyName, "C");   // a late call still delivers what is due
    EXPECT_TRUE(lecteur.termine());
}

// A replay's controllers come and go as devices do: every one plugged in takes a new id, so one plugged back
// in is a new controller, and buttons and directions come from the last one still there.
TEST(Replay, ControllersTakeNewIdsAsTheyArePluggedIn) {
    // Traced: the first "added" becomes id 0, the one after its loss id 1, the next id 2; "pad
    // down 3" goes to id 1, "dpad released" and the loss go to id 2, and "pad up 3" then falls
    // back to id 1, the last one still present. Added and Lost carry 0 as their value.
    ManettesRejouees manettes;
    std::vector<eng::PadEvent> recus;
    for (const ReplayEvent& e : lire("0 pad added 0\n1 dpad 90\n2 pad lost 0\n3 pad added 0\n4 pad down 3\n"
                                     "5 pad added 1\n6 dpad released\n7 pad lost 2\n8 pad up 3\n")) {
        ASSERT_TRUE(manettes.estManette(e));
        recus.push_back(manettes.traduire(e));
    }
    using K = eng::PadEvent;
    const std::vector<eng::PadEvent> attendus = {{K::Added, 0, 0},      {K::Direction, 0, 90}, {K::Lost, 0, 0},
                                                 {K::Added, 1, 0},      {K::ButtonDown, 1, 3}, {K::Added, 2, 0},
                                                 {K::Direction, 2, eng::PAD_RELEASED}, {K::Lost, 2, 0},
                                                 {K::ButtonUp, 1, 3}};
    EXPECT_EQ(recus, attendus);
    // A keyboard event is not a controller event, so estManette refuses it.
    EXPECT_FALSE(manettes.estManette(lire("0 down A\n").at(0)));
}

// What the recorder writes plays back as the same events, whatever ids the device gave.
TEST(Replay, RecordedControllersPlayBackTheSame) {
    using K = eng::PadEvent;
    // The device's own ids 7 and 9 are recorded, then replayed as 0 and 1, so the replay does not
    // depend on which ids the device handed out.
    const std::vector<eng::PadEvent> appareil = {{K::Added, 7, 0}, {K::ButtonDown, 7, 0}, {K::Direction, 7, 180},
                                                 {K::Lost, 7, 0},  {K::Added, 9, 0},      {K::ButtonUp, 9, 0}};
    ManettesEnregistrees enregistrees;
    std::string texte;
    // Each device event goes through the recorder's translation before it is written as a line,
    // and the lines are read back as one replay file.
    for (const eng::PadEvent& e : appareil) texte += formaterEvenementReplay(enregistrees.traduire(e)) + "\n";
    ManettesRejouees rejouees;
    std::vector<eng::PadEvent> rejoues;
    for (const ReplayEvent& e : lire(texte)) rejoues.push_back(rejouees.traduire(e));
    const std::vector<eng::PadEvent> attendus = {{K::Added, 0, 0}, {K::ButtonDown, 0, 0}, {K::Direction, 0, 180},
                                                 {K::Lost, 0, 0},  {K::Added, 1, 0},      {K::ButtonUp, 1, 0}};
    EXPECT_EQ(rejoues, attendus);
}

}  // namespace
