#!/usr/bin/env python3
# Takes the README's pictures with the game itself: headless runs that click their way through the front door
# (intro, menu and its panels, tutorial, story, map) and stand in the forest's and the village's levels, at
# 1000 x 576 and 1920 x 1080. usage: make_screenshots.py ZORLIN [OUT_DIR]   (default: the folder of this script)
import os
import sqlite3
import subprocess
import sys
import tempfile

SIZES = [(1000, 576), (1920, 1080)]
# Window pixels of the default 1000 x 576 window; the screens zoom with the window and stay centred.
PLAY, CREDITS, SCORES, OPTIONS = (500, 263), (354, 335), (500, 335), (644, 335)
NEW_GAME, SKIP_TUTORIAL, SKIP_STORY = (500, 253), (500, 490), (260, 503)
MENU_AT = 904                          # the intro has handed over and the title has settled
TO_TUTORIAL = [(MENU_AT, PLAY), (MENU_AT + 40, NEW_GAME), (MENU_AT + 60, 'text anna'), (MENU_AT + 80, 'Return')]
TO_STORY = TO_TUTORIAL + [(1320, SKIP_TUTORIAL)]
TO_MAP = TO_STORY + [(1720, SKIP_STORY)]
SCREENS = [  # name, events, frames
    ('intro', [], 600),
    ('menu', [], MENU_AT + 36),
    ('menu_play', [(MENU_AT, PLAY)], MENU_AT + 60),
    ('menu_new_game', TO_TUTORIAL[:3], MENU_AT + 70),
    ('menu_credits', [(MENU_AT, CREDITS)], MENU_AT + 60),
    ('menu_high_scores', [(MENU_AT, SCORES)], MENU_AT + 60),
    ('menu_options', [(MENU_AT, OPTIONS)], MENU_AT + 60),
    ('tutorial', TO_TUTORIAL, 1290),
    ('story', TO_STORY, 1700),
    ('map', TO_MAP, 1790),
]
LEVELS = [('foretOuest', 90), ('foretNord', 90), ('foretSud', 90), ('foretEst', 90), ('bonusnes', 420),
          ('village', 90), ('maison1', 90), ('maison2', 90), ('maison3', 90), ('maison4', 90), ('maison5', 90),
          ('taverne', 90), ('villageBoss', 90), ('bonusms', 330)]
SCORES_SHOWN = [('ANNA', 12450, '2026-11-28', 2), ('BORIS', 9870, '2026-12-01', 1), ('CLARA', 7320, '2026-12-05', 1),
                ('DAVID', 4210, '2026-12-09', 0)]


def window_point(point, width, height):
    """A point of the 1000 x 576 layout in a window of this size: the screens zoom by the smaller ratio (never
    below 1) and stay centred."""
    zoom = max(1.0, min(width / 1000, height / 576))
    return (round((point[0] + (width / zoom - 1000) / 2) * zoom), round((point[1] + (height / zoom - 576) / 2) * zoom))


def replay_lines(events, width, height):
    lines = []
    for tick, what in events:
        if isinstance(what, tuple):
            lines.append('%d click %d %d' % ((tick,) + window_point(what, width, height)))
        elif what.startswith('text '):
            lines.append('%d %s' % (tick, what))
        else:
            lines += ['%d down %s' % (tick, what), '%d up %s' % (tick + 2, what)]
    return '\n'.join(lines) + '\n'


def seed_high_scores(data):
    """A few finished games, so that the high-score panel shows its rows and medals."""
    os.makedirs(os.path.join(data, 'saves'), exist_ok=True)
    with sqlite3.connect(os.path.join(data, 'saves', 'highscores.gdb')) as db:
        db.execute('CREATE TABLE IF NOT EXISTS HighScores (Nom TEXT, Score INTEGER, date TEXT, Difficulte INTEGER)')
        db.executemany('INSERT INTO HighScores VALUES (?, ?, ?, ?)', SCORES_SHOWN)


def shoot(zorlin, out, name, width, height, frames, events=None, level=None):
    with tempfile.TemporaryDirectory() as data:
        seed_high_scores(data)
        command = [zorlin, '--headless', '--data-dir', data, '--window', '%dx%d' % (width, height),
                   '--frames', str(frames), '--screenshot', os.path.join(out, '%s_%dx%d.png' % (name, width, height))]
        if level:
            command += ['--level', level]
        if events:
            replay = os.path.join(data, 'shot.replay')
            with open(replay, 'w') as f:
                f.write(replay_lines(events, width, height))
            command += ['--replay', replay]
        subprocess.run(command, check=True, timeout=300)


def main():
    zorlin = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.dirname(os.path.abspath(__file__))
    for width, height in SIZES:
        for name, events, frames in SCREENS:
            shoot(zorlin, out, name, width, height, frames, events)
        for level, frames in LEVELS:
            shoot(zorlin, out, level, width, height, frames, level=level)
        print('%d x %d: done' % (width, height))


if __name__ == '__main__':
    main()
