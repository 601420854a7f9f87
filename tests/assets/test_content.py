"""Checks the built content database, read as the game reads it. CIZORA_ASSETS names the built assets folder."""

import os
import shutil
import sqlite3
import sys
import tempfile
import unittest
from collections import Counter, defaultdict
from contextlib import closing
from itertools import combinations, pairwise
from pathlib import Path
from statistics import mean

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from words import database, source
from words.placement import Placement
from words.solver import has_one_solution, wide_vocabulary
from words.variants import OTHER_FORMS
from words.word_index import WordIndex

ASSETS = Path(os.environ["CIZORA_ASSETS"])
LEVEL_COUNT = 1000


def query(sql, *values):
    with closing(sqlite3.connect((ASSETS / "quillan.db").resolve().as_uri() + "?mode=ro", uri=True)) as connection:
        connection.row_factory = sqlite3.Row
        return connection.execute(sql, values).fetchall()


def column(sql, *values):
    return [row[0] for row in query(sql, *values)]


def idioms():
    return column("select name from chengyu_base order by id")


class Board:
    """A level laid out from its rows by the game's rules, with no help from the code that wrote them."""

    def __init__(self, rows):
        self.placements = [self._placement(row) for row in rows]
        self.idioms = [placement.idiom for placement in self.placements]
        self.characters_at = defaultdict(list)
        self.blanks = set()
        for placement in self.placements:
            for position, cell in enumerate(placement.cells):
                if position in placement.blanks and cell not in self.characters_at:
                    self.blanks.add(cell)
                self.characters_at[cell].append(placement.idiom[position])
        self.crossings = {cell for cell, characters in self.characters_at.items() if len(characters) > 1}

    @staticmethod
    def _placement(row):
        return Placement("".join(row["name_split"].split("|")), row["isvertical"] == 1, row["fromrow"], row["fromcol"],
                         blanks=(row["invisible_index"] - 1, row["sourcword_index"] - 1))

    def neighbours(self):
        """Every pair of cells that lie side by side."""
        return [((row, col), other) for row, col in self.characters_at
                for other in ((row + 1, col), (row, col + 1)) if other in self.characters_at]

    def is_connected(self):
        reached = set(self.placements[0].cells)
        for _ in self.placements:
            reached.update(*(p.cells for p in self.placements if reached.intersection(p.cells)))
        return reached == self.characters_at.keys()


class Dictionary(unittest.TestCase):
    def test_holds_enough_complete_entries(self):
        entries = query("select * from chengyu_base")
        self.assertGreaterEqual(len(entries), 1500)
        for entry in entries:
            with self.subTest(entry["name"]):
                self.assertTrue(all(entry))
                self.assertRegex(entry["abbreviation"], "^[a-z]{4}$")

    def test_abbreviation_drops_the_tone_marks(self):
        entry, = query("select pinyin, abbreviation from chengyu_base where name = '爱不释手'")
        self.assertEqual(tuple(entry), ("ài bù shì shǒu", "abss"))

    def test_fillers_are_distinct_characters_of_the_idioms(self):
        fillers = column("select word from chengyu_words")
        self.assertGreaterEqual(len(set(fillers)), 1000)
        self.assertEqual(len(set(fillers)), len(fillers))
        self.assertLessEqual(set(fillers), set("".join(idioms())))


class Crosswords(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        rows = defaultdict(list)
        for row in query("select * from chengyu_level_item where status = 1 order by level_num, seq_num"):
            rows[row["level_num"]].append(row)
        cls.boards = {number: Board(level) for number, level in rows.items()}

    def assert_of_every_level(self, rule):
        self.assertEqual([number for number, board in self.boards.items() if not rule(board)], [])

    def test_levels_are_numbered_without_a_gap(self):
        self.assertEqual(list(self.boards), list(range(1, LEVEL_COUNT + 1)))

    def test_explanations_come_from_the_dictionary(self):
        self.assertEqual(column("""select name from chengyu_level_item where chenyu_descr != ''
                                   or name not in (select name from chengyu_base)
                                   or name != replace(name_split, '|', '') or name_split not like '_|_|_|_'"""), [])

    def test_each_is_one_crossword_within_the_grid(self):
        self.assert_of_every_level(Board.is_connected)
        self.assert_of_every_level(lambda board: all(1 <= n <= 9 for cell in board.characters_at for n in cell))

    def test_idioms_agree_where_they_cross_and_touch_nowhere_else(self):
        self.assert_of_every_level(lambda board: all(len(set(chars)) == 1 for chars in board.characters_at.values()))
        self.assert_of_every_level(lambda board: Counter(board.neighbours()) == Counter(
            pair for placement in board.placements for pair in pairwise(placement.cells)))
        self.assert_of_every_level(lambda board: all(
            a.down != b.down for a, b in combinations(board.placements, 2) if set(a.cells) & set(b.cells)))

    def test_blanks_fit_the_candidate_rows_and_leave_every_idiom_a_clue(self):
        self.assert_of_every_level(lambda board: len(board.blanks) <= 24)
        self.assert_of_every_level(lambda board: all(
            1 <= len(board.blanks.intersection(placement.cells)) <= 3 for placement in board.placements))

    def test_each_has_exactly_one_solution(self):
        index = WordIndex({*wide_vocabulary(), *idioms()})
        self.assert_of_every_level(lambda board: has_one_solution(board.placements, index))

    def test_the_solver_sees_a_second_solution(self):
        index = WordIndex(["千山万水", "万水千山", "万山千水", "千军万马", "一心一意", "三心二意", "一心二意", "三心一意"])
        cases = {"(千)山(万)水 across 1,1": False,
                 "(千)山(万)水 across 1,1 | 千军万(马) down 1,1": True,
                 "(一)心(一)意 across 1,1": True,
                 "(一)心一意 across 2,1 | (三)心二意 down 1,2": False}
        for text, expected in cases.items():
            with self.subTest(text):
                self.assertEqual(has_one_solution(list(map(Placement.parse, text.split(" | "))), index), expected)

    def test_the_solver_takes_the_other_form_of_an_idiom_for_a_word(self):
        self.assertLessEqual({idiom for idiom, _ in OTHER_FORMS}, set(idioms()))
        index = WordIndex({*wide_vocabulary(), *idioms()})
        cases = {"(恼)(羞)成怒 across 1,1": False, "(恼)羞成(怒) across 1,1": True}
        for text, expected in cases.items():
            with self.subTest(text):
                self.assertEqual(has_one_solution([Placement.parse(text)], index), expected)

    def test_no_idiom_returns_within_thirty_levels(self):
        last_seen = {}
        for number, board in self.boards.items():
            for idiom in board.idioms:
                if idiom in last_seen:
                    self.assertGreater(number - last_seen[idiom], 30, f"{idiom} in level {number}")
                last_seen[idiom] = number

    def test_the_first_level_suits_the_tutorial(self):
        first = self.boards[1]
        self.assertEqual(len(first.idioms), 2)
        self.assertLessEqual(set(first.idioms), set(idioms()[:50]))
        self.assertGreaterEqual(len(first.blanks), 3)

    def test_difficulty_climbs(self):
        rarity = {idiom: rank for rank, idiom in enumerate(idioms())}
        measures = {"idioms": lambda board: len(board.idioms),
                    "rarity": lambda board: mean(rarity[idiom] for idiom in board.idioms),
                    "blank crossings": lambda board: len(board.blanks & board.crossings)}
        stages = [range(start, end) for start, end in pairwise((1, 20, 100, 300, LEVEL_COUNT + 1))]
        for name, measure in measures.items():
            means = [mean(measure(self.boards[number]) for number in stage) for stage in stages]
            self.assertTrue(all(a < b for a, b in pairwise(means)), f"{name}: {means}")
        self.assertIn(len(self.boards[LEVEL_COUNT].idioms), range(9, 13))
        self.assert_of_every_level(lambda board: len(board.idioms) <= 12)


class PictureLevels(unittest.TestCase):
    def test_are_enough_different_idioms_numbered_without_a_gap(self):
        levels = query("select id, resulttext from chengyucai_level order by id")
        self.assertGreaterEqual(len(levels), 150)
        self.assertEqual([level["id"] for level in levels], list(range(1, len(levels) + 1)))
        self.assertEqual(len({level["resulttext"] for level in levels}), len(levels))

    def test_each_has_its_picture_and_its_dictionary_entry(self):
        for level in query("select * from chengyucai_level left join chengyu_base on name = resulttext"):
            with self.subTest(level["resulttext"]):
                self.assertEqual(level["resulttext_split"].split("|"), list(level["resulttext"]))
                self.assertEqual(level["chenyu_pinyin"], level["pinyin"])
                self.assertEqual(level["chenyu_descr"], level["explanation"])
                with Image.open(ASSETS / "caiLevelImages" / level["imagename"]) as picture:
                    width, height = picture.size
                self.assertGreaterEqual(width, 572)
                self.assertAlmostEqual(width / height, 572 / 418, delta=0.005)


class Configuration(unittest.TestCase):
    def test_the_file_has_its_version_and_every_table(self):
        self.assertEqual(column("select versionnum from db_version where name = 'database'"), ["5.5.0"])
        self.assertEqual(len(query("select name from sqlite_master where type = 'table'")), 11)

    def test_grades_cover_every_level_and_the_one_after_the_last(self):
        grades = query("select * from grade_config where status = 1 and id > 0 order by grade")
        self.assertEqual(grades[0]["beginnum"], 1)
        self.assertGreater(grades[-1]["endnum"], LEVEL_COUNT)
        for lower, higher in pairwise(grades):
            self.assertEqual(higher["beginnum"], lower["endnum"] + 1)

    def test_both_modes_have_their_rules_and_no_interstitials(self):
        for mode in (1, 2):
            in_use = column("select name from app_config where status = 1 and type = ? and startnum > 0", mode)
            self.assertCountEqual(in_use, ["redPaper", "coinClick", "successCoin", "comment", "enjoy"])

    def test_only_the_ads_that_a_player_asks_for_are_on(self):
        text, = column("select config_params from app_config where status = 1 and type = 3 and name = 'params_config'")
        switches = dict(pair.split("=") for pair in text.split("&"))
        on = {key for key, value in switches.items() if key.startswith("open_") and value == "1"}
        self.assertEqual({key for key in on if "rewardvideo" not in key}, {"open_rainadd", "open_coindouble"})

    def test_tiers_cost_what_the_wallet_shows_and_one_is_for_new_players(self):
        tiers = query("select * from cash_config where status = 1")
        self.assertEqual([tier["goldcoin"] for tier in tiers], [tier["price"] * 100 for tier in tiers])
        self.assertEqual(sum(tier["is_new"] for tier in tiers), 1)

    def test_the_referral_row_is_in_force(self):
        self.assertEqual(len(query("select id from friend_config where status = 1 and id > 0")), 1)


class MalformedSources(unittest.TestCase):
    CASES = [
        ("dictionary/1.txt", "天地玄黄|tiān dì xuán huáng|解释|不详", "expected 5 fields"),
        ("dictionary/1.txt", "天地玄|tiān dì xuán huáng|解释|不详|天地玄", "four Chinese characters"),
        ("dictionary/1.txt", "天地玄黄|tian1 di4 xuan2 huang2|解释|不详|天地玄黄", "tone marks"),
        ("dictionary/1.txt", "天地玄黄|tiān dì xuán huáng|解释|不详|宇宙洪荒", "example"),
        ("dictionary/1.txt", "一心一意|yī xīn yī yì|解释|不详|一心一意", "already"),
        ("crosswords.txt", "7 | 一(心)一意 across 1,1", "expected level 1001"),
        ("crosswords.txt", "1001 | 一(心)一意 across 1,7", "leaves the grid"),
        ("crosswords.txt", "1001 | (一)(心)(一)意 across 1,1", "more than 2 blanks"),
        ("crosswords.txt", "1001 | 天(地)玄黄 across 1,1", "not in the dictionary"),
        ("crosswords.txt", "1001 | 一(心)一意 across 1,1 | 三(心)二意 down 1,1", "disagrees"),
        ("configuration/cash_config.txt", "many | 1元 | 1万金币 | 10000 | 0", "many"),
    ]

    def test_a_bad_line_stops_the_build_with_its_file_and_number(self):
        for name, line, reason in self.CASES:
            with self.subTest(line), tempfile.TemporaryDirectory() as scratch:
                folder = shutil.copytree(source.FOLDER, Path(scratch) / "words")
                lines = [*(folder / name).read_text(encoding="utf-8").splitlines(), line]
                (folder / name).write_text("\n".join(lines), encoding="utf-8")
                with self.assertRaisesRegex(source.SourceError, f"{name}:{len(lines)}: .*{reason}"):
                    database.build(folder / "quillan.db", folder)
                self.assertFalse((folder / "quillan.db").exists())


if __name__ == "__main__":
    unittest.main()
