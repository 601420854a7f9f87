"""Builds the packaged content database, quillan.db, from the text sources in this folder."""

import sqlite3
from contextlib import closing
from pathlib import Path

import rebuses

from .crosswords import LEVEL_FILE, read_levels
from .idioms import dictionary_files, read_dictionary
from .settings import configuration_files, read_rows
from .source import FOLDER, require

# The game replaces its installed copy only when that copy's version sorts below DB_CONTENT_VERSION: raise both.
CONTENT_VERSION = "5.5.0"

_SCHEMA = FOLDER / "schema.sql"


def inputs():
    """Every file that the database depends on."""
    code = [*FOLDER.glob("*.py"), *(FOLDER.parent / "rebuses").rglob("*.py")]
    return sorted([*code, _SCHEMA, FOLDER / LEVEL_FILE, *dictionary_files(), *configuration_files()])


def build(path, folder=FOLDER):
    """Writes the database at `path`. A malformed source raises SourceError and leaves `path` as it was."""
    dictionary = read_dictionary(folder)
    with closing(sqlite3.connect(":memory:")) as database:
        database.executescript(_SCHEMA.read_text(encoding="utf-8"))
        _insert(database, "db_version", [{"name": "database", "versionnum": CONTENT_VERSION}])
        _insert(database, "chengyu_base", _dictionary_rows(dictionary))
        _insert(database, "chengyu_words", _filler_rows(dictionary))
        _insert(database, "chengyu_level_item", _crossword_rows(read_levels(dictionary, folder), dictionary))
        _insert(database, "chengyucai_level", _picture_rows(rebuses.levels(), dictionary))
        for source in configuration_files(folder):
            _insert(database, source.stem, read_rows(source, _column_types(database, source.stem)))
        database.commit()
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(database.serialize())


def _insert(database, table, rows):
    for row in rows:
        database.execute(f"insert into {table} ({', '.join(row)}) values ({', '.join('?' * len(row))})",
                         list(row.values()))


def _column_types(database, table):
    return dict(database.execute("select name, type from pragma_table_info(?)", [table]))


def _dictionary_rows(dictionary):
    return (entry._asdict() | {"abbreviation": entry.abbreviation} for entry in dictionary.values())


def _filler_rows(dictionary):
    return ({"word": char} for char in sorted(set("".join(dictionary))))


def _crossword_rows(levels, dictionary):
    for level_number, level in enumerate(levels, start=1):
        for sequence, placement in enumerate(level, start=1):
            yield {"level_num": level_number, "frist_chengyu": level[0].idiom, "seq_num": sequence,
                   "name": placement.idiom, "name_split": "|".join(placement.idiom),
                   "isvertical": int(placement.down), "fromrow": placement.row, "fromcol": placement.col,
                   "chenyu_pinyin": dictionary[placement.idiom].pinyin, **_blank_columns(placement)}


def _blank_columns(placement):
    """The table counts positions from 1, and 0 blanks nothing."""
    unused = (0, "")
    first, second, *_ = [(position + 1, placement.idiom[position]) for position in placement.blanks] + [unused] * 2
    return dict(zip(("invisible_index", "invisible_word", "sourcword_index", "soruceword"), first + second))


def _picture_rows(levels, dictionary):
    for idiom, image_name in levels:
        require(idiom in dictionary, f"{idiom} has a rebus but is not in the dictionary")
        entry = dictionary[idiom]
        yield {"resulttext": idiom, "resulttext_split": "|".join(idiom), "imagename": image_name,
               "chenyu_pinyin": entry.pinyin, "chenyu_descr": entry.explanation}
