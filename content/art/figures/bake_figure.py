"""Bakes one figure's atlas: bake_figure.py KEY. With --preview FILE it draws a few poses into that file instead."""
import importlib
import itertools

from PIL import Image

from figures.poses import FRAMES
from figures.rig import Rig
from kit.blender import arguments
from kit.palette import GOLD
from kit.render import FOOT, add, bounds, picture, studio
from kit.shapes import band, lathe
from kit.sheet import Sprite, pivot_at, trim, write_sheet

PIXELS_PER_UNIT = 80
FACINGS = {'D0': 180, 'D2': 128, 'D4': 70, 'D6': 36, 'D8': 0}  # side views cheat toward the viewer
STATUE_SIZE, STATUE_PITCH, STATUE_MARGIN = (240, 300), 14, 7


def frame(rig, pose, facing):
    rig.pose(pose, FACINGS[facing])
    return picture(scale=PIXELS_PER_UNIT)


def statue(rig, pose):
    """The card picture. Take it last: the plinth stays in the scene."""
    rig.pose(pose, 24)
    stone = lathe([(1, -.42), (1, -.3), (.88, -.26), (.88, -.13), (.96, -.1), (.96, -.03), (.92, 0)], 'a9a6c9', 8)
    for shape in stone, band(.86, .045, GOLD).put((0, 0, -.2)):
        add(shape.put(size=(rig.plinth, rig.plinth, .8)))
    width, height = STATUE_SIZE
    left, top, right, bottom = bounds(STATUE_PITCH)
    scale = min((width - 2 * STATUE_MARGIN) / (right - left), (height - 2 * STATUE_MARGIN) / (bottom - top))
    foot = round(width / 2 - (left + right) / 2 * scale), round(height - STATUE_MARGIN - bottom * scale)
    return picture(STATUE_SIZE, foot, STATUE_PITCH, scale, 4)


def bake(key, rig, move, attack, hero):
    sprites = []
    for (clip, poses), facing, i in itertools.product((('Move', move), ('Attack', attack)), FACINGS, range(FRAMES)):
        image = frame(rig, poses(i), facing)
        sprites.append(trim(Sprite(f'{clip}_{facing}_{i}', image, pivot_at(image, *FOOT))))
    write_sheet(f'textures/units/{key}/{key}.png', sprites, PIXELS_PER_UNIT)
    statue(rig, hero).save(f'statues/{key}.png', optimize=True)


def preview(path, rig, move, attack, hero):
    poses = (move(1), 'D0'), (move(2), 'D4'), (move(5), 'D8'), (attack(3), 'D6'), (attack(4), 'D6'), (attack(4), 'D2')
    images = [trim(Sprite('', frame(rig, *pose))).image for pose in poses] + [statue(rig, hero)]
    strip, x = Image.new('RGBA', (sum(image.width + 8 for image in images), max(image.height for image in images))), 0
    for image in images:
        strip.paste(image, (x, strip.height - image.height))
        x += image.width + 8
    strip.save(path)


if __name__ == '__main__':
    name, *options = arguments()
    studio()
    figure = Rig()
    clips = importlib.import_module('figures.units.' + name).build(figure)
    preview(options[1], figure, *clips) if options else bake(name, figure, *clips)
