"""Every rebus by its idiom, in the order of play."""

REBUSES = {}


def rebus(idiom):
    """Makes the decorated drawing the next level."""
    def decorate(draw):
        if idiom in REBUSES:
            raise ValueError(f"{idiom} is drawn twice")
        REBUSES[idiom] = draw
        return draw

    return decorate
