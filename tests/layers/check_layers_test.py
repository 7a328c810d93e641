# Runs check_layers.py on small made-up source trees: a clean one must pass, and each tree with one include
# against the layers must fail naming that include's file and line. Keeps the layer check itself honest.
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')

# A tree that keeps every rule: the engine hides SDL behind its own header, a rules unit uses the engine,
# game files use both, and a level file that is a method of the main window includes app/.
CLEAN = {
    'engine/geometry.h': '#pragma once\n#include <vector>\n',
    'engine/sdl_handles.h': '#pragma once\n#include <SDL.h>\n#include <SDL_mixer.h>\n',
    'engine/renderer_sdl.h': '#pragma once\n#include "sdl_handles.h"\n',
    'engine/png.cpp': '#include <png.h>\n#include "engine/renderer_sdl.h"\n#include "geometry.h"\n',
    'level/text_fields.h': '#pragma once\n#include <string>\n',
    'level/placement.h': '#pragma once\n#include "engine/geometry.h"\n#include "level/text_fields.h"\n',
    'level/placement.cpp': '#include "level/placement.h"\n#include <nlohmann/json.hpp>\n',
    'app/TfMain.h': '#pragma once\n#include "engine/geometry.h"\n#include "level/placement.h"\n',
    'level/level_build.cpp': '#include "app/TfMain.h"\n#include "level/text_fields.h"\n',
    'main.cpp': '#include "app/TfMain.h"\n',
}
RULES = ['level/text_fields.h', 'level/placement.h', 'level/placement.cpp']

# One include against the layers each: (file, its second line, what the report must name).
VIOLATIONS = [
    ('engine/node.cpp', '#include "app/TfMain.h"', 'engine/node.cpp:2:'),
    ('engine/node.cpp', '#include "level/placement.h"', 'engine/node.cpp:2:'),
    ('engine/node.cpp', '#include "../level/level_build.cpp"', 'engine/node.cpp:2:'),
    ('level/placement.cpp', '#include "app/TfMain.h"', 'level/placement.cpp:2:'),
    ('level/placement.cpp', '#include <app/TfMain.h>', 'level/placement.cpp:2:'),
    ('level/text_fields.h', '#include "level/level_build.cpp"', 'level/text_fields.h:2:'),
    ('level/placement.cpp', '#include "level/missing.h"', 'level/placement.cpp:2:'),
    ('level/placement.cpp', '#include <SDL.h>', 'level/placement.cpp:2:'),
    ('app/stages.cpp', '#include <SDL.h>', 'app/stages.cpp:2:'),
    ('app/stages.cpp', '#include <SDL2/SDL_ttf.h>', 'app/stages.cpp:2:'),
    ('app/stages.cpp', '#  include <png.h>', 'app/stages.cpp:2:'),
    ('app/stages.cpp', '#include "engine/sdl_handles.h"', 'app/stages.cpp:2:'),
    ('app/stages.cpp', '#include "engine/renderer_sdl.h"', 'app/stages.cpp:2:'),
]


def run(tree, rules):
    with tempfile.TemporaryDirectory() as root:
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as out:
                out.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root, '--rules', *rules], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        self.assertEqual(run(CLEAN, RULES), (0, ''))

    def test_each_include_against_the_layers_is_named(self):
        for path, line, expected in VIOLATIONS:
            with self.subTest(path=path, line=line):
                tree = dict(CLEAN)
                tree[path] = '// first line\n' + line + '\n' + tree.get(path, '')
                code, report = run(tree, RULES)
                self.assertEqual(code, 1)
                self.assertEqual(len(report.splitlines()), 1, report)
                self.assertTrue(report.startswith(expected), report)

    def test_a_rules_file_that_does_not_exist_fails(self):
        code, report = run(CLEAN, RULES + ['game/physics.cpp'])
        self.assertEqual(code, 1)
        self.assertIn('game/physics.cpp', report)


if __name__ == '__main__':
    unittest.main()
