"""The dictionary. Its files, taken in the order of their names, run from familiar idioms to rare ones."""

import re
import unicodedata
from typing import NamedTuple

from .source import FOLDER, read_records, require, require_count

IDIOM_LENGTH = 4
UNKNOWN_DERIVATION = "不详"

_IDIOM = re.compile(r"[\u4e00-\u9fff]{%d}" % IDIOM_LENGTH)
_SYLLABLE = re.compile(r"[a-zü]*[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜaeiou][a-z]*")


class Entry(NamedTuple):
    name: str
    pinyin: str
    explanation: str
    derivation: str
    example: str

    @property
    def abbreviation(self):
        """The first letter of each syllable, without its tone mark."""
        return "".join(unicodedata.normalize("NFD", syllable)[0] for syllable in self.pinyin.split())


def dictionary_files(folder=FOLDER):
    return sorted((folder / "dictionary").glob("*.txt"))


def read_dictionary(folder=FOLDER):
    """Every entry by its idiom, the most familiar first."""
    dictionary = {}

    def add(fields):
        entry = _parse_entry(fields)
        require(entry.name not in dictionary, f"{entry.name} is already in the dictionary")
        dictionary[entry.name] = entry

    for path in dictionary_files(folder):
        read_records(path, add)
    return dictionary


def _parse_entry(fields):
    require_count(fields, len(Entry._fields))
    entry = Entry(*fields)
    require(_IDIOM.fullmatch(entry.name), f"{entry.name} is not four Chinese characters")
    require(_is_pinyin(entry.pinyin), f"'{entry.pinyin}' is not four syllables with tone marks, a blank between each")
    require(entry.explanation, "the explanation is missing")
    require(entry.derivation == UNKNOWN_DERIVATION or "《" in entry.derivation,
            f"the derivation must name a work in 《》 or read {UNKNOWN_DERIVATION}")
    require(entry.name in entry.example, f"the example does not use {entry.name}")
    return entry


def _is_pinyin(text):
    syllables = text.split(" ")
    has_tones = not text.isascii()  # A single syllable may be toneless, but never all four.
    return len(syllables) == IDIOM_LENGTH and has_tones and all(map(_SYLLABLE.fullmatch, syllables))
