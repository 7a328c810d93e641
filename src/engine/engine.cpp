// One iteration of the event loop (input, due timers, animations, drawing) and the real-time loop
// around it; the same step serves the window and the headless tests.
#include "engine.h"
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>
#include <utility>
#include "platform.h"

namespace eng {

// The scheduler reads the same clock as the engine, and the random source starts from the run's
// seed. The root keeps 1000 x 576 until a caller copies in the window's size.
Engine::Engine(Clock& clock, std::uint64_t seed, Platform* platform)
    : clock_(clock), scheduler_(clock), seed_(seed), random_(seed), platform_(platform) {
    root_.width = 1000;
    root_.height = 576;
    root_.name = "root";
    // The animator is reset to the clock's reading at construction, so the first step advances it
    // from that moment.
    animator_.reset(clock_.nowMs());
}

void Engine::queueKey(const KeyEvent& e) { pendingKeys_.push_back(e); }

void Engine::queueMouse(const MouseEvent& e) { pendingMouse_.push_back(e); }

void Engine::queueText(const std::string& text) { pendingText_.push_back(text); }

void Engine::queuePad(const PadEvent& e) { pendingPads_.push_back(e); }

void Engine::dispatchQueuedInput() {
    // Take the queues first: handlers may queue more input, which waits for the next step.
    const std::vector<KeyEvent> keys = std::exchange(pendingKeys_, {});
    const std::vector<MouseEvent> mice = std::exchange(pendingMouse_, {});
    const std::vector<std::string> texts = std::exchange(pendingText_, {});
    const std::vector<PadEvent> pads = std::exchange(pendingPads_, {});
    // Dispatch order is keys, then typed text, then pads, then mouse, whatever order the events
    // arrived in.
    for (const KeyEvent& e : keys)
        if (onKey) onKey(e);
    for (const std::string& text : texts)
        if (onText) onText(text);
    for (const PadEvent& e : pads)
        if (onPad) onPad(e);
    for (const MouseEvent& e : mice) {
        // The engine's own hit testing runs before onMouse, so the window handler sees the mouse
        // event after any click or hover it caused.
        dispatchMouse(e);
        if (onMouse) onMouse(e);
    }
}

// Layout is realigned even when headless, so a run without a platform lays out the same scene.
// onPaint fires only after a real present, so headless runs never call it.
void Engine::drawFrame() {
    root_.realign();
    if (!platform_) return;
    platform_->renderer().draw(root_, background);
    platform_->renderer().present();
    if (onPaint) onPaint();
}

void Engine::step() {
    if (platform_) {
        PlatformEvents handlers;
        // Platform events are queued rather than dispatched at once, so live input and injected
        // input (queueKey and the rest) go through the same dispatch in the same step.
        handlers.onKey = [this](const KeyEvent& e) { queueKey(e); };
        handlers.onMouse = [this](const MouseEvent& e) { queueMouse(e); };
        handlers.onText = [this](const std::string& text) { queueText(text); };
        handlers.onPad = [this](const PadEvent& e) { queuePad(e); };
        handlers.onResize = [this](int w, int h) { if (onResize) onResize(w, h); };
        // With no onQuit handler, closing the window stops the loop.
        handlers.onQuit = [this] { if (onQuit) onQuit(); else quit(); };
        platform_->pollEvents(handlers);
    }
    // Input runs before timers, so a tick firing in this step already sees this step's input.
    // Animations are advanced to the current time before the frame is drawn.
    dispatchQueuedInput();
    scheduler_.fireDue();
    animator_.advance(root_, clock_.nowMs());
    drawFrame();
}

void Engine::run() {
    constexpr std::int64_t kLongestWaitMs = 16;  // animations need frames even when no timer is due
    while (!quitting_) {
        step();
        if (quitting_) break;
        // The wait is the time until the next due timer, clamped to 0..16 ms, or 16 ms when
        // nothing is scheduled. Due in 5 ms waits 5; overdue by 3 gives -3, clamped to 0, so the
        // next step runs at once; due in 40 waits 16.
        const std::int64_t untilDue = scheduler_.nextDueMs() == INT64_MAX
                                          ? kLongestWaitMs
                                          : scheduler_.nextDueMs() - clock_.nowMs();
        const int waitMs = static_cast<int>(std::clamp<std::int64_t>(untilDue, 0, kLongestWaitMs));
        if (waitMs <= 0) continue;
        if (platform_) platform_->waitEvents(waitMs);
        else std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    }
}

}  // namespace eng
