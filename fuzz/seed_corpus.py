#!/usr/bin/env python3
"""Seeds one corpus folder per fuzz target from the shipped levels and the test fixtures.

Usage: seed_corpus.py SOURCE_DIR BUILD_DIR CORPUS_DIR. Levels (compiled into BUILD_DIR/bin/resources and the
fixtures' documents) seed the level targets; their animation and placement strings seed those parsers; the
replays of the tests seed the replay reader; small pictures seed the PNG decoder. The game's own writers
(fuzz_seeds) seed config.dat, the saved games and the high-score table. Existing corpus files are kept.
"""
import hashlib
import json
import pathlib
import re
import subprocess
import sys

SMALL_PICTURE = 64 * 1024          # bigger pictures only slow the decoder's fuzzing down
PLACEMENT = re.compile(r"^-?\w+:-?\w+:")   # "index:row:column;..."


def add(corpus: pathlib.Path, data: bytes) -> None:
    corpus.mkdir(parents=True, exist_ok=True)
    (corpus / hashlib.sha1(data).hexdigest()).write_bytes(data)


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings_of(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_of(item)


def seed_levels(levels, corpus: pathlib.Path) -> None:
    for level in levels:
        data = level.read_bytes()
        add(corpus / "level_document", data)
        add(corpus / "level_scene", data)
        try:
            document = json.loads(data)
        except ValueError:
            continue
        for text in strings_of(document):
            if text.count(":") >= 6 or text.lower() == "none":
                add(corpus / "animation", text.encode())
            elif PLACEMENT.match(text):
                add(corpus / "placement", text.encode())


def main() -> int:
    source, build, corpus = (pathlib.Path(arg) for arg in sys.argv[1:4])
    shipped = sorted(p for p in (build / "bin" / "resources").glob("*.json"))
    fixtures = sorted((source / "tests" / "fixtures").rglob("*.json"))
    seed_levels(shipped + fixtures, corpus)
    for replay in sorted((source / "tests").rglob("*.replay")):
        add(corpus / "replay", replay.read_bytes())
    pictures = sorted((source / "tests" / "fixtures").rglob("*.png")) + \
        sorted((build / "bin" / "resources").glob("*.png"))
    for picture in pictures:
        if picture.stat().st_size <= SMALL_PICTURE:
            add(corpus / "png", picture.read_bytes())
    subprocess.run([str(build / "bin" / "fuzz_seeds"), str(corpus)], check=True)
    for target in sorted(p for p in corpus.iterdir() if p.is_dir()):
        print(f"corpus {target.name}: {sum(1 for _ in target.iterdir())} seeds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
