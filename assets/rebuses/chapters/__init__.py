"""The rebuses themselves. They are played in the order of these imports, and within a chapter from top to bottom."""

from . import first_steps, old_tales, second_look, wit, scholars, masters
