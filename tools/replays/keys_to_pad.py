#!/usr/bin/env python3
# Turns a keyboard replay into the same play on a game controller: the arrows become the d-pad (the arrow
# pressed last wins, as a thumb moves from one to the other), Space the jump button (A, 0) and the A key the
# action button (X, 2). A controller is plugged in at tick 0. Comments are kept; other keys are refused.
# usage: keys_to_pad.py IN.replay OUT.replay
import sys

ANGLES = {'Up': 0, 'Right': 90, 'Down': 180, 'Left': 270}
BUTTONS = {'Space': 0, 'A': 2}


def convert(lines):
    out, held = ['0 pad added 0'], []
    for line in lines:
        text = line.strip()
        if not text or text.startswith('#'):
            out.append(line.rstrip('\n'))
            continue
        tick, kind, key = text.split(None, 2)
        if key in BUTTONS:
            out.append('%s pad %s %d' % (tick, kind, BUTTONS[key]))
            continue
        if key not in ANGLES:
            raise SystemExit('%s: no controller equivalent for the key %r' % (text, key))
        before = held[-1] if held else None
        if key in held:
            held.remove(key)
        if kind == 'down':
            held.append(key)
        now = held[-1] if held else None
        if now != before:
            out.append('%s dpad %s' % (tick, ANGLES[now] if now else 'released'))
    return out


def main():
    source, target = sys.argv[1:3]
    with open(source) as f:
        lines = f.readlines()
    header = [l.rstrip('\n') for l in lines if l.startswith('# next') or l.startswith('# outcome')]
    body = [l for l in lines if not (l.startswith('# next') or l.startswith('# outcome'))]
    with open(target, 'w') as f:
        f.write('\n'.join(header + ['# The same play on a game controller (made by tools/replays/keys_to_pad.py).']
                          + convert(body)) + '\n')


if __name__ == '__main__':
    main()
