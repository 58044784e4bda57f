"""Shapes and movements that effects are made of. `t` is an effect's progress from 0 to 1."""
from math import pi, sin
from random import Random

from effects.vector import INK, cloud, disc, edged, group, line, oval, path, polar, polygon, sparkle, star

GROUND = .8  # how the battle's projection flattens a circle on the ground

# Outline, shade, body, light.
FIRE = '#8a1c22', '#f4501e', '#ffa324', '#ffec7a'
GOLD = '#9a4a14', '#ffa81e', '#ffd94a', '#fffbe0'
RAGE = '#5e0f2a', '#d81e3c', '#ff5a3c', '#ffc07a'
BLOOD = '#4e0c26', '#a8142f', '#e8283f', '#ff8a8a'
ICE = '#23508f', '#58b4f0', '#a8e8ff', '#ffffff'
SNOW = '#4a6cb0', '#b4d0f4', '#eef7ff', '#ffffff'
LIFE = '#1a5c38', '#36ad48', '#7fe04e', '#e4ffb0'
SPIRIT = '#14566a', '#1fb8b0', '#5cf0d4', '#eafff8'
SMOKE = '#5c5478', '#bcb6d4', '#ece8f6', '#ffffff'
SOOT = '#25142e', '#4a3a54', '#6c5a70', '#8e7a8a'
SHADOW = '#1e1038', '#46287a', '#6f42b0', '#a47ae0'
DUST = '#8a5c3c', '#d4ac7c', '#f2d8ac', '#fff2d4'
WHITE = '#6a6484', '#c4c4d4', '#f0f0f6', '#ffffff'


def phase(t, start, end):
    return min(max((t - start) / (end - start), 0), 1)


def ease_out(t):
    return 1 - (1 - t) ** 2.6


def swell(t, peak=.25):
    """Rises quickly to 1 at `peak`, then dies away."""
    return ease_out(t / peak) if t < peak else 1 - phase(t, peak, 1) ** 1.7


def scattered(count, seed=1):
    """(angle, factor) pairs spread unevenly round a circle, the same in every frame."""
    dice = Random(seed)
    return [((i + dice.uniform(-.28, .28)) * 360 / count + 17 * seed, dice.uniform(.68, 1)) for i in range(count)]


def flame(tones, sway=0):
    """A tongue 100 high that stands on the origin."""
    tongue = f'M0 0C-34 0-36-34-20-54Q-18-42-11-42C-16-64{sway - 6:+.1f}-76{sway:+.1f}-100C10-72 32-58 30-28Q28 0 0 0Z'
    return group(path(tongue, tones[1], **edged(3, tones[0])), group(path(tongue, tones[2]), at=(0, -3), size=.7),
                 group(path(tongue, tones[3]), at=(0, -5), size=.38))


def shard(tones):
    """A splinter 60 long that points along +x."""
    return group(path('M-22 0-6-12 38 0-6 12Z', tones[1], **edged(2.5, tones[0])), path('M-22 0-6-12 38 0Z', tones[2]),
                 path('M-6-12 38 0-2-3Z', tones[3]))


def leaf(tones=LIFE):
    return group(path('M-20 0Q-4-22 22 0Q-2 20-20 0Z', tones[1], **edged(2.5, tones[0])),
                 path('M-20 0Q-4-22 22 0Z', tones[2]), line('M-25 1 10 0', tones[0], 2))


def drop(tones=BLOOD):
    """A drop that flies along +x."""
    return group(path('M-26 0Q-6-11 4-11A11 11 0 0 1 4 11Q-6 11-26 0Z', tones[2], **edged(2.5, tones[0])),
                 oval(5, -4, 5, 3, tones[3]))


def pebble(seed=1):
    corners = [polar(15 * k, angle) for angle, k in scattered(6, seed)]
    return group(polygon(corners, '#8a6a5c', **edged(2.5)), group(polygon(corners, '#c8a480'), at=(2, -3), size=.68))


def cross(tones=LIFE):
    outline = 'M-7-20H7V-7H20V7H7V20H-7V7H-20V-7H-7Z'
    return group(path(outline, tones[2], **edged(3, tones[0])), line('M0-14V14M-14 0H14', tones[3], 5))


def snowflake():
    arms = lambda colour, width: [
        group(line('M0 0V-22M-7-17 0-11 7-17', colour, width), turn=a) for a in range(0, 360, 60)
    ]
    return group(arms(ICE[0], 8), arms('#fff', 4))


def twinkle(tones=GOLD):
    return group(sparkle(24, tones[2], **edged(2, tones[0])), sparkle(14, tones[3]))


def gold_star():
    return group(star(5, 22, 11, GOLD[2], **edged(3)), star(5, 11, 5.5, GOLD[3]))


def chevron(tones):
    return group(path('M0-18 22 2V16L0-2-22 16V2Z', tones[2], **edged(3, tones[0])),
                 line('M-16 4 0-11 16 4', tones[3], 3))


def flash(t, radius, tones, points=9, seed=1):
    """A jagged star that pops and collapses."""
    if not 0 < t < 1:
        return ''
    corners = [
        corner for angle, k in scattered(points, seed)
        for corner in (polar(radius * k, angle), polar(radius * .4, angle + 180 / points))
    ]
    return group(polygon(corners, tones[1], **edged(3, tones[0])), group(polygon(corners, tones[2]), size=.8),
                 group(polygon(corners, tones[3]), size=.55), size=swell(t, .35))


def ring(t, radius, tones, width=22, flatten=GROUND):
    """A shock wave that thins as it spreads."""
    if not 0 < t < 1:
        return ''
    r, w = radius * (.2 + .8 * ease_out(t)), width * (1 - t)
    return group([
        oval(0, 0, r + shift, (r + shift) * flatten, 'none', stroke=colour, stroke_width=thick)
        for colour, thick, shift in ((tones[1], w + 4, 0), (tones[2], w * .8, 1), (tones[3], w * .35, w * .15))
    ], opacity=1 - phase(t, .7, 1.05))


def rays(t, radius, tones, count=8, seed=2):
    """Streaks that shoot outward and shorten."""

    def ray(length):
        head, tail, w = length * ease_out(t), length * (.15 + .85 * t ** 1.3) * ease_out(t), radius * .07 * (1.05 - t)
        middle = (2 * head + tail) / 3
        return polygon([(tail, 0), (middle, -w), (head, 0), (middle, w)], tones[3], **edged(2, tones[1]))

    return group([group(ray(radius * k), turn=angle) for angle, k in scattered(count, seed)]) if 0 < t < 1 else ''


def debris(t, radius, piece, count=8, seed=3, size=1, fall=.35, spin=0):
    """Pieces thrown outward, which sag and shrink."""

    def place(angle, k):
        x, y = polar(radius * k * ease_out(t), angle, GROUND)
        return x, y + radius * fall * (2 * t * t - 1.6 * t)

    return group([
        group(piece, at=place(angle, k), turn=angle + spin * t, size=size * k * swell(t))
        for angle, k in scattered(count, seed)
    ])


def lumpy(puffs):
    """Gives each puff two smaller lobes, so that it still reads as smoke once it has left the others."""

    def lobes(i, x, y, r):
        return [(x + dx, y + dy, r * k) for turn, k in ((0, .62), (150, .5))
                for dx, dy in [polar(r * .85, i * 97 + turn)]]

    return [part for i, (x, y, r) in enumerate(puffs) for part in (*lobes(i, x, y, r), (x, y, r * .9))]


def billow(t, radius, tones, count=8, seed=4, rise=.25):
    """A ball of puffs that bursts, hollows out and drifts up."""
    if not 0 < t < 1:
        return ''
    spread = radius * .72 * ease_out(t)
    outer = [(*polar(spread * k, angle, .85), radius * .4 * k * swell(t)) for angle, k in scattered(count, seed)]
    inner = [(*polar(spread * .4, angle), radius * .46 * k * swell(phase(t, 0, .75), .3))
             for angle, k in scattered(3, seed)]
    return group(cloud(lumpy(outer), tones), cloud(inner, tones, 2), at=(0, -radius * rise * t),
                 opacity=1 - phase(t, .6, 1.1))


def skirt(t, radius, tones, count=14):
    """Low puffs that roll out along the ground."""
    puffs = [(*polar(radius * (.8 + .2 * k) * (.2 + .8 * ease_out(t)), angle, GROUND),
              radius * 3 / count * k * swell(t)) for angle, k in scattered(count, 5)]
    return group(cloud(lumpy(puffs), tones, 2.5), opacity=1 - phase(t, .5, 1.05))


def rising(t, piece, width, height, count=5, seed=6, size=1, spin=0):
    """Pieces that float up one after another; it loops."""

    def one(i, k):
        age = (t + i * .618) % 1
        return group(piece, at=(width * (2 * i / (count - 1) - 1) + 6 * sin(age * 6 + i), -height * age * k),
                     turn=spin * (age + i), size=size * k * sin(pi * age) ** .6)

    return group([one(i, k) for i, (_, k) in enumerate(scattered(count, seed))])


def slash(t, radius, tones):
    """A crescent that sweeps along +x and thins away."""
    if not 0 < t < 1:
        return ''
    reach, belly = radius * (2 * ease_out(phase(t, 0, .4)) - 1), radius * .5 * swell(t, .3)
    start = -radius + radius * 1.3 * phase(t, .5, 1)

    def blade(depth):
        middle = (start + reach) / 2
        return f'M{start} 12Q{middle} {-radius * .25 - depth} {reach} 12Q{middle} {-radius * .25} {start} 12Z'

    return group(path(blade(belly), tones[1], **edged(3, tones[0])), path(blade(belly * .55), '#fff'))


def fissures(radius, colour=INK):

    def fissure(k):
        return group(path('M0-7 30-12 48 2 72-8 100 0 73-2 47 10 28-1 0 8ZM44 4 60 26 80 30 57 30 40 6Z', colour),
                     size=radius * k / 100)

    return group([group(fissure(k), turn=angle) for angle, k in scattered(7, 2)], disc(0, 0, radius * .14, colour),
                 size=(1, GROUND))
