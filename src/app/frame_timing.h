// What a windowed run costs, for the frame benchmark (--timing N): when the first frame showed, then the
// process's CPU time and the wall time of the frames after the first N, printed on standard error.
#pragma once
#include <chrono>
#include <ctime>
#include <iosfwd>

class FrameTiming {
public:
    explicit FrameTiming(int warmupFrames) : warmupFrames_(warmupFrames) {}

    void framePainted(std::ostream& out);   // after each frame is shown; prints the first frame's time
    void report(std::ostream& out) const;   // the frames after the warm-up: count, CPU and wall time

private:
    using Clock = std::chrono::steady_clock;
    int warmupFrames_;
    int frames_ = 0;
    Clock::time_point measuredFrom_;
    std::clock_t cpuFrom_ = 0;
    Clock::time_point lastFrame_;
    std::clock_t cpuLast_ = 0;
};
