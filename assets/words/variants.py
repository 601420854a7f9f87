"""Other standard forms of our idioms that neither jieba nor the dictionary holds.

A player who fills a level's blanks with one of them has answered rightly, but the game wants the idiom as the level
spells it. So the solver takes these forms for words, and a level whose blanks could spell one has two solutions.
Most pairs need no entry here: jieba knows both 千山万水 and 万水千山. List only a form that standard
dictionaries give, never a mere slip.
"""

# (the idiom in the dictionary, its other form)
OTHER_FORMS = (
    ("恼羞成怒", "羞恼成怒"),
)
