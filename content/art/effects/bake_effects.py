"""Bakes FXSheet and ProjectileSheet."""
from effects import abilities, common
from effects.particles import PARTICLES
from effects.projectiles import PROJECTILES
from effects.vector import document
from kit.sheet import Sprite, trim, write_sheet
from kit.svg import render

REACH = 440  # no drawing goes further from its origin
FX_SCALE = .6  # effects are large, many and brief: full resolution would not fit one sheet
LOOPS = {'Stun', 'Frenzy', 'ChargeTrail', 'Frost', 'Bloodlust'}


def sprite(name, drawing, scale=FX_SCALE):
    return trim(Sprite(name, render(document(drawing, -REACH, -REACH, 2 * REACH, 2 * REACH), scale)))


def frames(name, draw, count):
    """A loop's last frame leads into its first; anything else is sampled short of its two empty ends."""
    times = [i / count if name in LOOPS else (i + .7) / (count + .3) for i in range(count)]
    return [sprite(f'{name}_{i}', draw(t)) for i, t in enumerate(times)]


def main():
    sprites = [sprite(*particle) for particle in PARTICLES.items()]
    for name, (draw, count) in (common.SEQUENCES | abilities.SEQUENCES).items():
        sprites += frames(name, draw, count)
    write_sheet('templates/fx/FXSheet.png', sprites, 100 * FX_SCALE, dither=True)
    write_sheet('templates/projectiles/ProjectileSheet.png', [sprite(*item, 1) for item in PROJECTILES.items()],
                quantise=False)


if __name__ == '__main__':
    main()
