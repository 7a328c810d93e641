#!/usr/bin/env python3
"""Runs each fuzz target on its corpus for a bounded number of executions and sums up what each found.

Usage: run_fuzzers.py BUILD_DIR RUNS MAX_SECONDS TARGET... Logs go to BUILD_DIR/fuzz-logs/<target>.log, inputs
that crash to BUILD_DIR/fuzz-findings/<target>/. A target stops at its first finding (libFuzzer's rule); the
exit status is 1 when any target found something.
"""
import os
import pathlib
import re
import subprocess
import sys

EXECUTIONS = re.compile(r"stat::number_of_executed_units:\s*(\d+)")


def run(build: pathlib.Path, target: str, runs: str, seconds: str):
    corpus = build / "fuzz-corpus" / target
    findings = build / "fuzz-findings" / target
    logs = build / "fuzz-logs"
    for folder in (corpus, findings, logs):
        folder.mkdir(parents=True, exist_ok=True)
    command = [str(build / "bin" / f"fuzz_{target}"), f"-runs={runs}", f"-max_total_time={seconds}",
               "-timeout=60", "-rss_limit_mb=3072", "-print_final_stats=1", f"-artifact_prefix={findings}/", str(corpus)]
    # A small quarantine: the whole-scene target keeps every shipped picture decoded, and ASan's default
    # quarantine of freed levels on top of that would reach the memory limit.
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "quarantine_size_mb=64"))
    with open(logs / f"{target}.log", "w") as log:
        status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT, env=env).returncode
    text = (logs / f"{target}.log").read_text(errors="replace")
    counts = EXECUTIONS.findall(text)
    executions = int(counts[-1]) if counts else 0
    found = sorted(p.name for p in findings.iterdir())
    return executions, status, found


def main() -> int:
    build = pathlib.Path(sys.argv[1])
    runs, seconds = sys.argv[2], sys.argv[3]
    failed = False
    rows = []
    for target in sys.argv[4:]:
        print(f"fuzzing {target} ...", flush=True)
        executions, status, found = run(build, target, runs, seconds)
        failed |= bool(found) or status != 0
        rows.append((target, executions, status, found))
        print(f"  {executions} executions, exit {status}, findings: {', '.join(found) or 'none'}", flush=True)
    print("\ntarget           executions  findings")
    for target, executions, status, found in rows:
        print(f"{target:16} {executions:10}  {len(found)}{'' if status == 0 else f' (exit {status})'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
