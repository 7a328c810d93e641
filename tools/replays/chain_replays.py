#!/usr/bin/env python3
# Chains the replays of consecutive levels into one run from the front door: each level's replay counts its
# ticks from that level's first frame, so it is shifted by the tick the game reports for that start.
# usage: chain_replays.py ZORLIN START.replay OUT.replay LEVEL.replay...
# The run starts with START.replay (from the front door to the first level's start); each following replay is
# appended once the game, played up to there, reports its level's start ("--verbose": "game loop starts at tick
# N in LEVEL"). The game runs headless at 1000 x 576 on a fresh per-user folder.
import os
import re
import subprocess
import sys
import tempfile

START_LINE = re.compile(r'^game loop starts at tick (\d+) in (\S*)$')
LENGTH_LINE = re.compile(r'^# (?:next|outcome): \S+ after (\d+) frames')
WINDOW = '1000x576'


def events(path):
    """The replay's event lines (comments and blank lines dropped), as (tick, rest of line)."""
    with open(path) as f:
        lines = [l.strip() for l in f]
    return [(int(l.split(None, 1)[0]), l.split(None, 1)[1]) for l in lines if l and not l.startswith('#')]


def length(path):
    """The frames a level's replay lasts, from its "# next: LEVEL after N frames" header."""
    with open(path) as f:
        for line in f:
            match = LENGTH_LINE.match(line)
            if match:
                return int(match.group(1))
    sys.exit('%s: no "# next: ... after N frames" header' % path)


def write(path, chained, header=''):
    with open(path, 'w') as f:
        f.write(header)
        f.writelines('%d %s\n' % event for event in chained)


def run(zorlin, chained, frames, data, dump=None, setup=None):
    """Plays the chained events headless for `frames` ticks in the per-user folder `data`; returns the
    (tick, level) of every level start the game reports. `setup(data)`, when given, prepares the folder and
    returns the extra command-line arguments of the run (a saved game to load, for example)."""
    replay = os.path.join(data, 'chain.replay')
    os.makedirs(data, exist_ok=True)
    write(replay, chained)
    extra = setup(data) if setup else []
    command = [zorlin, '--headless', '--verbose', '--window', WINDOW, '--data-dir', data, '--replay', replay,
               '--frames', str(frames)] + extra + (['--dump-state', dump] if dump else [])
    result = subprocess.run(command, capture_output=True, text=True, timeout=900)
    if result.returncode != 0:
        sys.exit('the game failed: ' + result.stderr)
    return [(int(m.group(1)), m.group(2)) for m in map(START_LINE.match, result.stderr.splitlines()) if m]


def chain(zorlin, start, levels, work, setup=None):
    """The events of START followed by each level's, shifted to its start; and the last level's end tick.
    Each level's start is found by playing what is chained so far up to a little past the previous end."""
    chained, end = events(start), 0
    end = chained[-1][0] + 600
    for level in levels:
        last = chained[-1][0] if chained else 0
        data = tempfile.mkdtemp(dir=work)
        starts = [s for s in run(zorlin, chained, end, data, setup=setup) if s[0] > last]
        if not starts:
            sys.exit('no level starts between ticks %d and %d, before %s' % (last, end, level))
        offset, name = starts[0]
        print('%s: %s starts at tick %d' % (os.path.basename(level), name, offset))
        chained += [(tick + offset, rest) for tick, rest in events(level)]
        end = offset + length(level) + 600   # the exit's transition and the next stage's Ready and Go
    return chained, end - 600


def main():
    zorlin, start, out, levels = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with tempfile.TemporaryDirectory() as work:
        chained, _ = chain(zorlin, start, levels, work)
    header = ('# Chained by tools/replays/chain_replays.py from %s and, in order, %s.\n'
              % (os.path.basename(start), ', '.join(os.path.basename(l) for l in levels)))
    write(out, chained, header)


if __name__ == '__main__':
    main()
