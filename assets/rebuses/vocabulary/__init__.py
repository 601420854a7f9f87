"""What rebuses are composed of, on top of the drawing kit.

Things and words are placed by their centre, whatever stands on the ground by its foot. Angles are in degrees,
clockwise from pointing right.
"""

from kit import circle, cloud, ellipse, glow, ingot, lantern, path, waves

from ..catalogue import rebus
from .card import *
from .effects import *
from .figures import *
from .marks import *
from .props import *
from .scenery import *
