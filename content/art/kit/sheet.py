"""Packs pictures into a sheet: a quantised PNG beside a YAML index of named rectangles."""

import subprocess
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[3]
BAKED = ROOT / "content" / "baked"
SCRATCH = ROOT / "build" / "bake"

MAX_SIDE = 4096
# Rectangles start on multiples of this and keep this far apart, so that a sheet can be halved.
GRID = 4


@dataclass(frozen=True)
class Sprite:
    """A named RGBA picture. `pivot` is a fraction of it, y up; `border` is left, top, right, bottom in pixels."""

    name: str
    image: Image.Image
    pivot: tuple = (0.5, 0.5)
    border: tuple = None


def pivot_at(image, x, y):
    """The pivot for the point that lies x, y pixels from the picture's top left."""
    return x / image.width, 1 - y / image.height


def trim(sprite, faintest=3):
    """Cuts off the margin whose alpha is below `faintest`. The pivot stays on the same point of the drawing."""
    image = sprite.image
    box = image.getchannel("A").point(lambda alpha: 255 * (alpha >= faintest)).getbbox() or (0, 0, 1, 1)
    cut = image.crop(box)
    x, y = sprite.pivot[0] * image.width, (1 - sprite.pivot[1]) * image.height
    return replace(sprite, image=cut, pivot=pivot_at(cut, x - box[0], y - box[1]))


def write_sheet(path, sprites, pixels_per_unit=100, dither=False, quantise=True):
    """Writes `path` (relative to content/baked) and its index. Identical pictures share one rectangle.

    Flat, outlined art is smaller and cleaner without `dither`; wide gradients need it. A sheet of many unrelated
    hues, or of soft glows, does not fit 256 colours at all: pass `quantise=False`.
    """
    sprites = list(sprites)
    names = [sprite.name for sprite in sprites]
    if repeated := {name for name in names if names.count(name) > 1}:
        raise ValueError(f"{path}: more than one sprite named {', '.join(sorted(repeated))}")

    keys = [(sprite.image.size, sprite.image.tobytes()) for sprite in sprites]
    pictures = dict(zip(keys, (sprite.image for sprite in sprites)))
    size, corners = _pack([picture.size for picture in pictures.values()])
    corner_of = dict(zip(pictures, corners))

    sheet = Image.new("RGBA", size)
    for key, picture in pictures.items():
        sheet.paste(picture.convert("RGBA"), corner_of[key])

    path = BAKED / path
    save_png(path, sheet, dither, quantise)
    lines = [f"pixelsPerUnit: {pixels_per_unit:g}", "sprites:"]
    lines += [_index_line(sprite, corner_of[key]) for sprite, key in zip(sprites, keys)]
    path.with_suffix(".yaml").write_text("\n".join(lines) + "\n")
    print(f"{path.name}: {len(sprites)} sprites, {size[0]} x {size[1]}, {path.stat().st_size // 1024} KB")


def save_png(path, image, dither=False, quantise=True):
    """Saves an RGBA picture as small as it will go."""
    pixels = np.array(image)
    pixels[pixels[..., 3] == 0] = 0
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, optimize=not quantise)
    if quantise:
        dithering = "--floyd=0.6" if dither else "--nofs"
        subprocess.run(["pngquant", "--force", "--strip", "--speed=2", dithering, "--output", path, path], check=True)


def read_sheet(path):
    """The sprites of a baked sheet (relative to content/baked), by name."""
    import yaml  # Here, because only reading needs it.

    path = BAKED / path
    sheet = Image.open(path).convert("RGBA")
    sprites = {}
    for entry in yaml.safe_load(path.with_suffix(".yaml").read_text())["sprites"]:
        x, y, width, height = entry["rect"]
        image = sheet.crop((x, y, x + width, y + height))
        sprites[entry["name"]] = Sprite(entry["name"], image, tuple(entry["pivot"]), entry.get("border"))
    return sprites


def _index_line(sprite, corner):
    def listed(numbers):
        return "[" + ", ".join(f"{round(number, 4) + 0:g}" for number in numbers) + "]"

    line = f"name: {sprite.name}, rect: {listed(corner + sprite.image.size)}, pivot: {listed(sprite.pivot)}"
    if sprite.border:
        line += f", border: {listed(sprite.border)}"
    return f"  - {{{line}}}"


def _pack(sizes):
    """The smallest sheet found for these sizes, and each one's top-left corner in it."""
    if len(sizes) == 1 and max(sizes[0]) <= MAX_SIDE:
        return sizes[0], [(0, 0)]

    # Counted in grid cells. Each picture carries a clear cell to its right and below; the sheet adds the other two.
    cells = [(-(-width // GRID) + 1, -(-height // GRID) + 1) for width, height in sizes]
    limit = MAX_SIDE // GRID - 1
    square = sum(width * height for width, height in cells) ** 0.5
    widest = max(width for width, _ in cells)
    widths = {min(limit, max(widest, round(square * stretch))) for stretch in np.linspace(0.8, 1.5, 12)}
    layouts = [(width, *_stack(cells, width)) for width in sorted(widths) if width >= widest]
    layouts = [layout for layout in layouts if layout[1] <= limit]
    if not layouts:
        raise ValueError(f"the pictures do not fit a sheet of {MAX_SIDE} x {MAX_SIDE}")
    width, height, corners = min(layouts, key=lambda layout: layout[0] * layout[1])
    return ((width + 1) * GRID, (height + 1) * GRID), [((x + 1) * GRID, (y + 1) * GRID) for x, y in corners]


def _stack(cells, sheet_width):
    """Sets each box, tallest first, in the topmost gap that holds it. Returns the height and the corners."""
    # Every largest empty rectangle, as left, top, right, bottom. They overlap one another.
    gaps = np.array([[0, 0, sheet_width, sum(height for _, height in cells)]])
    corners = [None] * len(cells)
    for index in sorted(range(len(cells)), key=lambda index: cells[index][::-1], reverse=True):
        roomy = gaps[(gaps[:, 2:] - gaps[:, :2] >= cells[index]).all(axis=1), :2]
        corner = roomy[np.lexsort(roomy.T)[0]]
        corners[index] = tuple(corner.tolist())
        gaps = _without(gaps, np.concatenate([corner, corner + cells[index]]))
    return max(y + height for (_, y), (_, height) in zip(corners, cells)), corners


def _without(gaps, box):
    """The gaps that remain when the box is filled: each one it covers leaves a part on up to four sides."""
    covered = ((gaps[:, :2] < box[2:]) & (gaps[:, 2:] > box[:2])).all(axis=1)
    parts = np.repeat(gaps[None, covered], 4, axis=0)
    for side in range(4):
        parts[side, :, side] = box[side - 2]
    parts = np.unique(parts.reshape(-1, 4), axis=0)
    gaps = np.concatenate([gaps[~covered], parts[(parts[:, 2:] > parts[:, :2]).all(axis=1)]])
    within = ((gaps[:, None, :2] >= gaps[:, :2]) & (gaps[:, None, 2:] <= gaps[:, 2:])).all(axis=2)
    return gaps[within.sum(axis=1) == 1]
