#!/usr/bin/env python3
"""The soak: every shipped level played headless under ASan and UBSan with seeded random input, then one
level loaded again and again with its resident memory measured.

Usage: soak.py SOURCE_DIR BUILD_DIR MINUTES SEED. Each level runs MINUTES of game time (16 ms ticks) from a
random replay (arrows, jump, action, now and then a pause), with lives enough to keep playing through deaths
and expired countdowns. Any sanitizer report, leak or non-zero exit fails the soak. The memory part loads the
largest level (most tiles) 100 times and allows 5 MB of growth after the first load.
"""
import json
import os
import pathlib
import random
import subprocess
import sys
import time

TICK_MS = 16
KEYS = ["Left", "Right", "Right", "Up", "Down", "Space", "Space", "A"]   # mostly onwards, jumping
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: ")
MEMORY_LOADS, MEMORY_MB = 100, 5


def random_replay(seed: int, ticks: int) -> str:
    """Key presses of random length, several keys held at once, and a rare pause resumed a little later."""
    draw = random.Random(seed)
    lines = [f"# soak input, seed {seed}"]
    releases = {}   # key -> tick it is let go
    tick = 0
    while tick < ticks:
        for key, up in sorted(releases.items()):
            if up <= tick:
                lines.append(f"{tick} up {key}")
                del releases[key]
        if draw.random() < 0.0002:
            pause = draw.randint(30, 300)
            lines += [f"{tick} down Escape", f"{tick + 1} up Escape",
                      f"{tick + pause} down Escape", f"{tick + pause + 1} up Escape"]
            tick += pause + 2
            continue
        if draw.random() < 0.15:
            key = draw.choice(KEYS)
            if key not in releases:
                lines.append(f"{tick} down {key}")
                releases[key] = tick + draw.randint(1, 120)
        tick += 1
    return "\n".join(lines) + "\n"


def sanitizer_env(extra: str = "") -> dict:
    return dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                ASAN_OPTIONS="detect_leaks=1:halt_on_error=1" + extra,
                UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")


def soak_level(build: pathlib.Path, work: pathlib.Path, level: str, minutes: float, seed: int) -> bool:
    ticks = int(minutes * 60_000 / TICK_MS)
    replay = work / f"{level}.replay"
    replay.write_text(random_replay(seed, ticks))
    command = [str(build / "bin" / "zorlin"), "--headless", "--level", level, "--frames", str(ticks),
               "--seed", str(seed), "--replay", str(replay), "--give", "nbVie=999",
               "--data-dir", str(work / "data")]
    start = time.monotonic()
    result = subprocess.run(command, capture_output=True, text=True, errors="replace", env=sanitizer_env())
    spent = time.monotonic() - start
    reports = [line for line in result.stderr.splitlines() if any(mark in line for mark in REPORTS)]
    (work / f"{level}.log").write_text(result.stderr)
    sound = result.returncode == 0 and not reports
    print(f"{level}: {minutes:g} game minutes ({ticks} ticks) in {spent:.0f} s, exit {result.returncode}, "
          f"{'no report' if sound else 'FAILED: ' + '; '.join(reports[:3])}", flush=True)
    return sound


def largest_level(resources: pathlib.Path, levels) -> str:
    def tiles(level):
        document = json.loads((resources / f"{level}.json").read_text())
        return document["width"] * document["height"]
    return max(levels, key=tiles)


def main() -> int:
    source, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    minutes, seed = float(sys.argv[3]), int(sys.argv[4])
    work = build / "soak-runs"
    work.mkdir(parents=True, exist_ok=True)
    levels = sorted(p.stem for p in (source / "assets" / "levels-src").glob("*.lvl"))
    sound = all([soak_level(build, work, level, minutes, seed) for level in levels])

    largest = largest_level(build / "bin" / "resources", levels)
    # No quarantine: freed memory is reused at once, so the resident size shows what the game really keeps.
    result = subprocess.run([str(build / "bin" / "soak_memory"), largest, str(MEMORY_LOADS), str(MEMORY_MB)],
                            capture_output=True, text=True, errors="replace",
                            env=sanitizer_env(":quarantine_size_mb=0"))
    print(result.stdout.strip(), flush=True)
    reports = [line for line in result.stderr.splitlines() if any(mark in line for mark in REPORTS)]
    if result.returncode != 0 or reports:
        print(f"memory soak FAILED: exit {result.returncode}; " + "; ".join(reports[:3]))
        sound = False
    print("soak: " + ("no report, no leak, memory flat" if sound else "FAILED (logs in " + str(work) + ")"))
    return 0 if sound else 1


if __name__ == "__main__":
    sys.exit(main())
