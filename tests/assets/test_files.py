"""Checks that every file the game's code names is in the built assets folder, CIZORA_ASSETS, whether or not a test
happens to open the screen that asks for it."""

import os
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ["CIZORA_ASSETS"])

# A whole name in a string literal; "{}" stands for a number that the code fills in.
NAME = re.compile(r'"([A-Za-z][A-Za-z0-9_/]*(?:\{\}[A-Za-z0-9_]*)?\.(?:png|jpg|mp3|ttf))"')

# Files that the game writes itself at run time, into its own folder.
WRITTEN_BY_THE_GAME = {"share_image.jpg", "user_head_image.jpg"}


def names_in_the_code():
    sources = [path for path in (ROOT / "game").rglob("*") if path.suffix in (".cpp", ".h")]
    return {name for path in sources for name in NAME.findall(path.read_text(encoding="utf-8"))}


class NamedFiles(unittest.TestCase):
    def test_the_code_names_the_files_it_uses(self):
        names = names_in_the_code()
        self.assertGreater(len(names), 250)
        self.assertIn("income/income_code_vesk.png", names)
        self.assertIn("ranking/ranking_num{}.png", names)
        self.assertIn("sound/background.mp3", names)

    def test_every_named_file_is_built(self):
        missing = []
        for name in sorted(names_in_the_code() - WRITTEN_BY_THE_GAME):
            if "{}" in name:
                if not list(ASSETS.glob(name.replace("{}", "[0-9]*"))):
                    missing.append(name)
            elif not (ASSETS / name).is_file():
                missing.append(name)
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main()
