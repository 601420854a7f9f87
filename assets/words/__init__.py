"""The game's words: the dictionary, the crosswords and the packaged configuration, and the database made of them."""
