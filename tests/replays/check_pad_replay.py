# A level played on a game controller ends as the same play on the keyboard: the pad replay made from a
# keyboard replay (tools/replays/keys_to_pad.py) leaves every value of the state dump the same, but the
# controller's own id.
# usage: check_pad_replay.py ZORLIN KEYBOARD.replay PAD.replay LEVEL FRAMES WORK_DIR
import json
import os
import subprocess
import sys


def flatten(value, prefix=''):
    if isinstance(value, dict):
        flat = {}
        for key, inner in value.items():
            flat.update(flatten(inner, prefix + key + '.'))
        return flat
    return {prefix.rstrip('.'): value}


def play(zorlin, replay, level, frames, work, name):
    dump = os.path.join(work, name + '.json')
    command = [zorlin, '--headless', '--data-dir', os.path.join(work, name + '.data'), '--level', level,
               '--frames', frames, '--replay', replay, '--dump-state', dump]
    run = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise SystemExit('%s failed: %s %s' % (' '.join(command), run.stdout, run.stderr))
    with open(dump) as f:
        return flatten(json.load(f))


def main():
    zorlin, keyboard, pad, level, frames, work = sys.argv[1:7]
    os.makedirs(work, exist_ok=True)
    by_keys = play(zorlin, keyboard, level, frames, work, 'keys')
    by_pad = play(zorlin, pad, level, frames, work, 'pad')
    if by_pad.get('gamepad.gamepadId') != 0:
        print('the controller was never attached: gamepadId is %s' % by_pad.get('gamepad.gamepadId'))
        return 1
    ignored = {'gamepad.gamepadId'}
    differences = [k for k in sorted(set(by_keys) | set(by_pad)) if k not in ignored and by_keys.get(k) != by_pad.get(k)]
    for key in differences:
        print('%s: keyboard %r, controller %r' % (key, by_keys.get(key), by_pad.get(key)))
    print('%d values compared, %d differ' % (len(by_keys), len(differences)))
    return 1 if differences else 0


if __name__ == '__main__':
    sys.exit(main())
