# Fails, naming file:line, when an #include in the source tree points from a lower layer to a higher one.
# The layers, lowest first:
#   engine  src/engine: the presentation layer, the only code that may include SDL or libpng;
#   rules   the files of the pure rules library, named with --rules (paths relative to the source root);
#   game    everything else under the source root (app/, level/, game/, screens/, fx/, menu/, input/, main.cpp).
# The rules, each checked on every #include "..." and #include <...> of every .h and .cpp:
#   1. A file may include files of its own layer or of lower layers, never of a higher one.
#   2. Outside the engine, no SDL or libpng header (<SDL...>, <png.h>), nor an engine header that reaches one
#      through its own includes: those are the engine's internals.
#   3. A quoted include must name a file under the source root (as "dir/file.h", or beside the includer).
# usage: check_layers.py SOURCE_ROOT [--rules FILE ...]   (exit 0: clean; 1: violations, one per line)
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PRIVATE_SYSTEM = re.compile(r'^(SDL2?/)?SDL[^/]*\.h$|^png\.h$')
LAYER_NAMES = ['engine', 'rules', 'game']


def source_files(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(('.h', '.hpp', '.cpp')):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def includes(root, path):
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as text:
        for number, line in enumerate(text, 1):
            found = INCLUDE.match(line)
            if found:
                yield number, found.group(1), found.group(2)


def resolve(root, includer, name):
    """The included file as a path under root, or None when it is not under root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(includer), name)).replace(os.sep, '/')
    for candidate in (beside, os.path.normpath(name).replace(os.sep, '/')):
        if not candidate.startswith('..') and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def layer_of(path, rules):
    if path.startswith('engine/'):
        return 0
    return 1 if path in rules else 2


def engine_internals(root, files):
    """Engine files that include SDL or libpng, directly or through other engine files."""
    reaches = {}

    def visit(path, seen):
        if path in reaches:
            return reaches[path]
        if path in seen:
            return False
        seen.add(path)
        result = False
        for _, kind, name in includes(root, path):
            target = resolve(root, path, name)
            if (kind == '<' and target is None and PRIVATE_SYSTEM.match(name)) or \
                    (target is not None and target.startswith('engine/') and visit(target, seen)):
                result = True
        reaches[path] = result
        return result

    return {path for path in files if path.startswith('engine/') and visit(path, set())}


def violations(root, rules):
    files = list(source_files(root))
    problems = [f'{path}: listed as a rules file but not found' for path in sorted(rules - set(files))]
    internals = engine_internals(root, files)
    for path in files:
        layer = layer_of(path, rules)
        for number, kind, name in includes(root, path):
            where = f'{path}:{number}: #include {kind}{name}{">" if kind == "<" else kind}'
            target = resolve(root, path, name)
            if target is None:
                if kind == '"':
                    problems.append(f'{where}: no such file under the source root')
                elif layer > 0 and PRIVATE_SYSTEM.match(name):
                    problems.append(f'{where}: SDL and libpng are private to src/engine')
                continue
            if layer > 0 and target in internals:
                problems.append(f'{where}: an engine internal that reaches SDL, outside src/engine')
            elif layer_of(target, rules) > layer:
                problems.append(f'{where}: the {LAYER_NAMES[layer]} layer includes the higher '
                                f'{LAYER_NAMES[layer_of(target, rules)]} layer')
    return problems


def main():
    parser = argparse.ArgumentParser(description='Check that includes point down the layers.')
    parser.add_argument('root', help='the source root (src/)')
    parser.add_argument('--rules', nargs='*', default=[], help='files of the rules library, relative to root')
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        print(f'{args.root}: not a folder', file=sys.stderr)
        return 2
    problems = violations(args.root, {path.replace(os.sep, '/') for path in args.rules})
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} include(s) against the layers', file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
