#!/usr/bin/python3
"""Builds the game's packaged resources from their sources in this folder.

Every output has a fingerprint of what it is made from, and is made again only when that changes.
"""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import pkgutil
import subprocess
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

from fontTools.ttLib import TTFont

import kit
import pictures
import sounds
from kit import output
from words import database

HERE = Path(__file__).resolve().parent
FINGERPRINTS = ".fingerprints.json"
DATABASE = "quillan.db"
FONT = "fonts/SourceHanSansCN-Normal.ttf"


def digest(*things):
    """A fingerprint of values and of the contents of files."""
    hasher = hashlib.sha1()
    for thing in things:
        hasher.update(thing.read_bytes() if isinstance(thing, Path) else repr(thing).encode())
    return hasher.hexdigest()


def sources(*folders):
    files = (file for folder in folders for file in (HERE / folder).rglob("*"))
    return sorted(file for file in files if file.is_file() and "__pycache__" not in file.parts)


# A recipe returns its output's fingerprint and a function that writes the output to a given path.

def picture_recipe(picture):
    job = picture.svg(), picture.pixels()
    return digest(job, Path(output.__file__)), partial(output.render, *job)


def font_recipe():
    file, index = kit.PLAIN
    return digest(Path(file), index), lambda target: TTFont(file, fontNumber=index, recalcTimestamp=False).save(target)


def sound_recipe(name):
    return digest(*sources("sounds")), partial(sounds.build, name)


def database_recipe():
    return digest(*database.inputs()), database.build


def recipes():
    """Every output by its name, the slow ones first so that the workers finish together."""
    for module in pkgutil.iter_modules(pictures.__path__):
        importlib.import_module(f"pictures.{module.name}")
    found = {FONT: font_recipe, DATABASE: database_recipe}
    found.update({name: partial(sound_recipe, name) for name in sounds.SOUNDS})
    found.update({name: partial(picture_recipe, picture) for name, picture in kit.PICTURES.items()})
    return found


RECIPES = recipes()


def make(folder, known, name):
    target = folder / name
    try:
        fingerprint, write = RECIPES[name]()
        if fingerprint != known.get(name) or not target.exists():
            # Written aside first, so that an interrupted build leaves no half of a file.
            draft = target.with_name(".draft-" + target.name)
            draft.parent.mkdir(parents=True, exist_ok=True)
            draft.unlink(missing_ok=True)
            write(draft)
            draft.replace(target)
    except Exception as error:
        raise RuntimeError(f"cannot make {name}") from error
    return name, fingerprint


def build(folder, names, jobs):
    record = folder / FINGERPRINTS
    known = json.loads(record.read_text()) if record.exists() else {}
    for name in known.keys() - RECIPES.keys():
        (folder / name).unlink(missing_ok=True)
        del known[name]
    folder.mkdir(parents=True, exist_ok=True)
    try:
        with multiprocessing.get_context("fork").Pool(jobs) as pool:
            for name, fingerprint in pool.imap_unordered(partial(make, folder, dict(known)), names):
                known[name] = fingerprint
    finally:
        record.write_text(json.dumps(known, indent=0, sort_keys=True))


def install_icons():
    if not (HERE / "node_modules/@iconify-json").exists():
        subprocess.run(["npm", "ci", "--silent", "--no-audit", "--no-fund"], cwd=HERE, check=True)


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the resources go")
    parser.add_argument("--web-host", default="localhost", help="the host that the invitation's QR code leads to")
    parser.add_argument("--only", action="append", metavar="GLOB", help="build only these names; may be repeated")
    parser.add_argument("--sheet", type=Path, metavar="PNG", help="also lay the pictures out on a contact sheet")
    parser.add_argument("--jobs", type=int, default=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or os.cpu_count())
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    kit.settings.web_host = arguments.web_host
    names = [name for name in RECIPES if any(fnmatch(name, glob) for glob in arguments.only or ["*"])]
    install_icons()
    build(arguments.folder, names, arguments.jobs)
    if arguments.sheet:
        chosen = {name: kit.PICTURES[name] for name in names if name in kit.PICTURES}
        output.contact_sheet(arguments.folder, chosen, arguments.sheet)


if __name__ == "__main__":
    main()
