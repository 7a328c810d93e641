// The frame benchmark's figures, taken inside the game so they start and stop exactly at frames: the CPU time
// is the whole process's (every thread, the renderer's included), the clock the system's monotonic one.
#include "app/frame_timing.h"
#include <ostream>

namespace {

double millisecondsSinceEpoch(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

double cpuMilliseconds(std::clock_t ticks) { return 1000.0 * static_cast<double>(ticks) / CLOCKS_PER_SEC; }

}  // namespace

void FrameTiming::framePainted(std::ostream& out) {
    lastFrame_ = Clock::now();
    cpuLast_ = std::clock();
    // The monotonic time lets a launcher on the same clock subtract the moment it started the program.
    if (frames_ == 0)
        out << "timing: first frame at " << std::fixed << millisecondsSinceEpoch(lastFrame_)
            << " ms (monotonic), cpu " << cpuMilliseconds(cpuLast_) << " ms" << std::endl;
    if (frames_ == warmupFrames_) {
        measuredFrom_ = lastFrame_;
        cpuFrom_ = cpuLast_;
    }
    ++frames_;
}

void FrameTiming::report(std::ostream& out) const {
    const int measured = frames_ - 1 - warmupFrames_;
    if (measured <= 0) return;
    const double wallMs = std::chrono::duration<double, std::milli>(lastFrame_ - measuredFrom_).count();
    out << "timing: " << measured << " frames in " << std::fixed << wallMs << " ms, cpu "
        << cpuMilliseconds(cpuLast_ - cpuFrom_) << " ms" << std::endl;
}
