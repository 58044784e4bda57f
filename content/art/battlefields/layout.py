"""What all battlefields share: their size, the road, and ways of choosing places.

Places are (x, v) in world units from the centre of the screen, v pointing up: a battle point lies at v = 0.8 z.
Outlines are signed distances, negative inside, and take numbers and arrays alike.

The middle of a field is what a 9:16 view shows, and the sides are what a window as wide as 3:4 adds. What lies in the
sides draws its random numbers from a stream of its own, so that the middle's come out as they did before it had sides.
"""
import random
from contextlib import contextmanager, nullcontext
from random import uniform

import numpy as np

PIXELS_PER_UNIT = 100
HEIGHT = 27.28  # just over the tallest view that the battle camera takes
MIDDLE_WIDTH = 15.36  # just over a 9:16 view of the widest zoom, half-height 13.6
WIDTH = 20.48  # just over a 3:4 one
SIZE = round(WIDTH * PIXELS_PER_UNIT), round(HEIGHT * PIXELS_PER_UNIT)
MIDDLE_SIZE = round(MIDDLE_WIDTH * PIXELS_PER_UNIT), SIZE[1]
SIDE = (SIZE[0] - MIDDLE_SIZE[0]) // 2  # pixels
ROAD_HALF_WIDTH = 5.4
REACH = 8.6  # how far out the middle's own places lie
OUTER_REACH = 11.2  # and the sides'

_sides = random.Random()
_aside = False
sides = np.random.default_rng()  # grids' values beyond the middle


def seed(number):
    """Starts the middle's draws and the sides' afresh."""
    random.seed(number)
    np.random.seed(number)
    _sides.seed(number + 1)
    global sides
    sides = np.random.default_rng(number + 1)


@contextmanager
def aside():
    """Draws the random numbers from the sides' stream meanwhile."""
    global _aside
    if _aside:
        yield
        return
    middle = random.getstate()
    random.setstate(_sides.getstate())
    _aside = True
    try:
        yield
    finally:
        _aside = False
        _sides.setstate(random.getstate())
        random.setstate(middle)


def drawing_at(x):
    """Where the random numbers for what stands at x come from: the sides' stream beyond the middle's places."""
    return aside() if abs(x) > REACH else nullcontext()


def to_pixels(x, v):
    return (x + WIDTH / 2) * PIXELS_PER_UNIT, (HEIGHT / 2 - v) * PIXELS_PER_UNIT


def arena(x, v):
    """The rounded ground on which troops fight."""
    dx, dv = abs(x) - ROAD_HALF_WIDTH + 3.2, abs(v) - 6.2
    distance = np.hypot(np.maximum(dx, 0), np.maximum(dv, 0)) + np.minimum(np.maximum(dx, dv), 0) - 3.2
    return distance + .07 * np.sin(v * 2.1 + x) + .05 * np.sin(v * 4.7 - x * 3)


def road(x, v):
    """The arena with a trail out of each end."""
    return np.minimum(arena(x, v), abs(x) - 1.1 + .07 * np.sin(v * 2.1 + x))


def river(x, v):
    """A stream behind each nexus."""
    return abs(abs(v) - 10.9 + .02 * x * x + .2 * np.sin(x * .9 + np.sign(v))) - .6 + .06 * np.sin(x * 3.3)


def pool(x, v, centre, radius):
    """A wavy round patch, foreshortened like the ground."""
    dx, dv = x - centre[0], (v - centre[1]) / .65
    return (np.hypot(dx, dv) - radius + .1 * np.sin(dx * 2.6 + 1) + .1 * np.sin(dv * 2.2)) * .8


def paving(x, v):
    """How likely a flagstone is: many at the crystals, a few worn patches between."""
    worn = np.sin(x * .9 + v * .5 + 1) * np.sin(v * .75 - x * .3)
    return .6 * worn + .8 * np.clip((abs(v) - 4.5) / 3.5, 0, 1) - .06 * abs(x)


def anywhere(x, v):
    return True


def clear_of_road(x, v, margin, height=2):
    """Whether something tall can stand here without covering the road behind it."""
    return all(road(x, v + up) > margin for up in (0, height / 2, height))


def spots(tries, keep=anywhere, gap=0):
    """Random places that pass `keep` and lie at least `gap` apart: the middle's first, then the sides'."""
    found = []

    def test(x, v):
        if keep(x, v) and (not gap or all((x - a) ** 2 + (v - b) ** 2 > gap * gap for a, b in found)):
            found.append((x, v))

    for _ in range(tries):
        test(uniform(-REACH, REACH), uniform(-15.5, 14))
    with aside():
        for _ in range(round(tries * (OUTER_REACH - REACH) / REACH)):
            x = uniform(REACH, OUTER_REACH)
            test(x if uniform(0, 1) < .5 else -x, uniform(-15.5, 14))
    return found
