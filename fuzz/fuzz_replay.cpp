// Fuzzes the replay reader: any text is either events or one ReplayError naming the bad line; the
// events read must play back through the player tick by tick.
#include <sstream>
#include "fuzz_text.h"
#include "game/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(texteEntree(data, size));
    try {
        const std::vector<ReplayEvent> events = lireReplay(in, "fuzz.replay");
        for (const ReplayEvent& event : events) (void)formaterEvenementReplay(event);
        ReplayPlayer player(events);
        // The events' ticks, not every tick: a replay may name tick 2^62.
        for (const ReplayEvent& event : events) (void)player.prendreTick(event.tick);
    } catch (const ReplayError&) {
    }
    return 0;
}
