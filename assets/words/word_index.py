"""Four-character words, found by the characters that are known of them."""

from collections import defaultdict


class WordIndex:
    def __init__(self, words):
        self._words_with = defaultdict(list)
        for word in words:
            for position, char in enumerate(word):
                self._words_with[position, char].append(word)

    def matching(self, pattern):
        """The words, in the order given, that fit a pattern of characters and Nones. One character must be known."""
        known = [(position, char) for position, char in enumerate(pattern) if char]
        shortlist = min((self._words_with[key] for key in known), key=len)
        return [word for word in shortlist if all(word[position] == char for position, char in known)]
